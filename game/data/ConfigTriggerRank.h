/*
 * Describes packs tied to a player rank and the table that holds them. The index rebuilt on load
 * is keyed by the index column, so finding the pack for a rank means walking GetListItem and
 * comparing rank.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// A trigger pack offered at a player level, with a backup pack.
struct TriggerRankRecord
{
    uint8_t index = 0;
    std::string namePack;
    int32_t rank = 0;
    int32_t packID = 0;
    int32_t packIDBackup = 0;
};

template <> struct RecordLayout<TriggerRankRecord>
{
    using R = TriggerRankRecord;
    static constexpr auto columns =
        std::make_tuple(Column("index", &R::index), Column("namePack", &R::namePack), Column("rank", &R::rank),
                        Column("packID", &R::packID), Column("packIDBackup", &R::packIDBackup));
};
extern template class GConfigDataTable<TriggerRankRecord>;

class ConfigTriggerRank : public GConfigDataTable<TriggerRankRecord>
{
public:
    ConfigTriggerRank() : GConfigDataTable<TriggerRankRecord>("ConfigTriggerRank") {}
    // Takes the value of the index column, not a rank; null when no row has it.
    const TriggerRankRecord* GetConfigByIndex(int32_t index) const { return FindRecordByIndex("index", index); }
    const std::vector<TriggerRankRecord>& GetListItem() const { return records; }

protected:
    void OnDataLoaded() override;
};
