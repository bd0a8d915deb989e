/*
 * Indexes the loaded biases by idItem and instantiates the table template once.
 */
#include "game/data/ConfigLazyEventBossChallengeBiasHealth.h"

void ConfigLazyEventBossChallengeBiasHealth::OnDataLoaded()
{
    RebuildIndexField("idItem");
}

template class GConfigDataTable<ConfigLazyEventBossChallengeBiasHealthRecord>;
