#include "game/data/ConfigLazyEventBossChallengeReward.h"

void ConfigLazyEventBossChallengeReward::OnDataLoaded()
{
    RebuildIndexField("RankId");
}
