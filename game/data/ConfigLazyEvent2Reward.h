/*
 * Describes reward rows that carry two ids: their own, which is indexed, and the rank they belong
 * to, which several rows may share.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// A reward of a form-2 event rank.
struct ConfigLazyEvent2RewardsRecord
{
    uint16_t Id = 0;
    // Not indexed, because a rank may own several rows; GetRecordByRank compares it row by row.
    uint16_t RankId = 0;
    uint16_t RewardId = 0;
    int32_t Number = 0;
};

template <> struct RecordLayout<ConfigLazyEvent2RewardsRecord>
{
    using R = ConfigLazyEvent2RewardsRecord;
    static constexpr auto columns = std::make_tuple(Column("Id", &R::Id), Column("RankId", &R::RankId),
                                                    Column("RewardId", &R::RewardId), Column("Number", &R::Number));
};
extern template class GConfigDataTable<ConfigLazyEvent2RewardsRecord>;

class ConfigLazyEvent2Reward : public GConfigDataTable<ConfigLazyEvent2RewardsRecord>
{
public:
    ConfigLazyEvent2Reward() : GConfigDataTable<ConfigLazyEvent2RewardsRecord>("ConfigLazyEvent2Reward") {}
    // Takes the row's own Id, not a rank or reward id, and gives null when no row has it.
    const ConfigLazyEvent2RewardsRecord* GetRecordById(int32_t key) const { return FindRecordByIndex("Id", key); }
    std::vector<const ConfigLazyEvent2RewardsRecord*> GetRecordByRank(int32_t rankId) const;

protected:
    void OnDataLoaded() override;
};
