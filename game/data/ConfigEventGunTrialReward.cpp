/*
 * Indexes gun-trial rewards by Id and collects those of one rank.
 */
#include "game/data/ConfigEventGunTrialReward.h"

void ConfigEventGunTrialReward::OnDataLoaded()
{
    RebuildIndexField("Id");
}

// Scans the rows because several may share a RankId; an unknown rank gives an empty list.
std::vector<const ConfigEventGunTrialRewardsRecord*> ConfigEventGunTrialReward::GetRecordByRank(int32_t rankId) const
{
    std::vector<const ConfigEventGunTrialRewardsRecord*> rows;
    for (const ConfigEventGunTrialRewardsRecord& row : records) {
        if (row.RankId == rankId)
            rows.push_back(&row);
    }
    return rows;
}

template class GConfigDataTable<ConfigEventGunTrialRewardsRecord>;
