#include "game/data/ConfigLazyEventZombieSkin.h"

void ConfigLazyEventZombieSkin::OnDataLoaded()
{
    RebuildIndexField("ZombieId");
}
