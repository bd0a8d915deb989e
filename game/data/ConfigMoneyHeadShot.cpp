/*
 * Finds the cash step for a rank by scanning backwards, which relies on rows sorted by ascending
 * fromRank.
 */
#include "game/data/ConfigMoneyHeadShot.h"

void ConfigMoneyHeadShot::OnDataLoaded()
{
    RebuildIndexField("ID");
}

int32_t ConfigMoneyHeadShot::GetGoldAtCombo(int32_t rank) const
{
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        if (it->fromRank <= rank)
            return it->gold;
    }
    return 1;
}

template class GConfigDataTable<ConfigMoneyHeadShotRecord>;
