#include "game/data/ConfigTriggerRank.h"

void ConfigTriggerRank::OnDataLoaded()
{
    RebuildIndexField("index");
}
