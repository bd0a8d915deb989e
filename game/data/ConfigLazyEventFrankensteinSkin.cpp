#include "game/data/ConfigLazyEventFrankensteinSkin.h"

void ConfigLazyEventFrankensteinSkin::OnDataLoaded()
{
    RebuildIndexField("ZombieId");
}
