/*
 * Indexes the loaded ranks by RankId and instantiates the table template once.
 */
#include "game/data/ConfigLazyEventBossChallengeReward.h"

void ConfigLazyEventBossChallengeReward::OnDataLoaded()
{
    RebuildIndexField("RankId");
}

template class GConfigDataTable<ConfigLazyEventBossChallengeRewardRecord>;
