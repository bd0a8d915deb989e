/*
 * Looks up endless-mode wave rewards, by exact wave through the index or by a capped wave through
 * a scan.
 */
#include "game/data/ConfigEndlessReward.h"

#include <algorithm>

void ConfigEndlessReward::OnDataLoaded()
{
    RebuildIndexField("Wave");
}

const ConfigEndlessRewardRecord* ConfigEndlessReward::GetConfigByWave(int32_t wave) const
{
    return FindRecordByIndex("Wave", wave);
}

bool ConfigEndlessReward::GetRewardByWave(int32_t wave, int32_t& gold, int32_t& cash) const
{
    // Wave 60 reads the row of wave 45, while GetConfigByWave(60) looks for a row 60 itself.
    const int32_t wanted = std::min(wave, kLastRewardWave);
    for (const ConfigEndlessRewardRecord& row : records) {
        if (row.Wave == wanted) {
            gold = row.FirstRewardGold;
            cash = row.RewardCash;
            return true;
        }
    }
    return false;
}

template class GConfigDataTable<ConfigEndlessRewardRecord>;
