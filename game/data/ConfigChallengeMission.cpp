#include "game/data/ConfigChallengeMission.h"

void ConfigChallengeMission::OnDataLoaded()
{
    RebuildIndexField("ID");
}
