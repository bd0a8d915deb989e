#pragma once

#include <cstdint>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// The fixed reward of an endless-mode wave.
struct ConfigEndlessRewardRecord
{
    int32_t Wave = 0;
    int32_t FirstRewardGold = 0;
    int32_t RewardCash = 0;
};

template <> struct RecordLayout<ConfigEndlessRewardRecord>
{
    static constexpr auto columns =
        std::make_tuple(Column("Wave", &ConfigEndlessRewardRecord::Wave),
                        Column("FirstRewardGold", &ConfigEndlessRewardRecord::FirstRewardGold),
                        Column("RewardCash", &ConfigEndlessRewardRecord::RewardCash));
};
extern template class GConfigDataTable<ConfigEndlessRewardRecord>;

class ConfigEndlessReward : public GConfigDataTable<ConfigEndlessRewardRecord>
{
public:
    // Waves past this one pay as this one does.
    static constexpr int32_t kLastRewardWave = 45;

    ConfigEndlessReward() : GConfigDataTable<ConfigEndlessRewardRecord>("ConfigEndlessReward") {}
    const ConfigEndlessRewardRecord* GetConfigByWave(int32_t wave) const;
    // Sets gold and cash from the row of min(wave, 45); false (both untouched) without one.
    bool GetRewardByWave(int32_t wave, int32_t& gold, int32_t& cash) const;

protected:
    void OnDataLoaded() override;
};
