#include "game/data/ConfigLazyEventBossChallengeBiasHealth.h"

void ConfigLazyEventBossChallengeBiasHealth::OnDataLoaded()
{
    RebuildIndexField("idItem");
}
