/*
 * Holds the rewards of the gun-trial event, several of which may belong to one rank. OnDataLoaded
 * indexes them by their own Id, while GetRecordByRank goes through the rows and compares RankId.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// A reward of a gun-trial event rank.
struct ConfigEventGunTrialRewardsRecord
{
    uint16_t Id = 0;
    uint16_t RankId = 0;
    uint16_t RewardId = 0;
    int32_t Number = 0;
    uint16_t percent = 0;
};

template <> struct RecordLayout<ConfigEventGunTrialRewardsRecord>
{
    using R = ConfigEventGunTrialRewardsRecord;
    static constexpr auto columns =
        std::make_tuple(Column("Id", &R::Id), Column("RankId", &R::RankId), Column("RewardId", &R::RewardId),
                        Column("Number", &R::Number), Column("percent", &R::percent));
};
extern template class GConfigDataTable<ConfigEventGunTrialRewardsRecord>;

class ConfigEventGunTrialReward : public GConfigDataTable<ConfigEventGunTrialRewardsRecord>
{
public:
    ConfigEventGunTrialReward() : GConfigDataTable<ConfigEventGunTrialRewardsRecord>("ConfigEventGunTrialReward") {}
    // The vector belongs to the caller but its pointers lead into the table, so they must not be
    // kept across a reload.
    std::vector<const ConfigEventGunTrialRewardsRecord*> GetRecordByRank(int32_t rankId) const;

protected:
    void OnDataLoaded() override;
};
