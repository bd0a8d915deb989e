#pragma once

#include <cstdint>
#include <vector>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// A possible reward of a form-4 gacha box slot, with its weights when opened free or paid.
struct ConfigLazyEvent4GachasRecord
{
    int32_t Id = 0;
    int32_t BoxId = 0;
    int32_t Slot = 0; // from 1
    int32_t RewardId = 0;
    int32_t Amount = 0;
    int32_t FreeRate = 0;
    int32_t PaidRate = 0;
};

template <> struct RecordLayout<ConfigLazyEvent4GachasRecord>
{
    using R = ConfigLazyEvent4GachasRecord;
    static constexpr auto columns = std::make_tuple(
        Column("Id", &R::Id), Column("BoxId", &R::BoxId), Column("Slot", &R::Slot), Column("RewardId", &R::RewardId),
        Column("Amount", &R::Amount), Column("FreeRate", &R::FreeRate), Column("PaidRate", &R::PaidRate));
};
extern template class GConfigDataTable<ConfigLazyEvent4GachasRecord>;

class ConfigLazyEvent4Gachas : public GConfigDataTable<ConfigLazyEvent4GachasRecord>
{
public:
    using Rows = std::vector<const ConfigLazyEvent4GachasRecord*>;

    ConfigLazyEvent4Gachas() : GConfigDataTable<ConfigLazyEvent4GachasRecord>("ConfigLazyEvent4Gachas") {}
    const ConfigLazyEvent4GachasRecord* GetRecordByIndex(int32_t id) const { return FindRecordByIndex("Id", id); }
    // The highest slot of the box, at least 1.
    int32_t GetNumOfSlot(int32_t boxid) const;
    Rows GetRecordsBySlot(int32_t boxid, int32_t slot) const;
    // One row by weight: each row in turn is taken by its weight out of what the rows before it
    // left of the sum; the first row when none is taken; nothing for an empty list.
    static const ConfigLazyEvent4GachasRecord* GetRandomReward(const Rows& records, bool isPaid);
    // One drawn row per slot 1 to GetNumOfSlot; a slot without rows gives none.
    Rows GetGachasRandom(int32_t boxid, bool isPaid) const;

protected:
    void OnDataLoaded() override;
};
