/*
 * Draws the contents of a gacha box, one weighted reward for each slot. GetGachasRandom finds the
 * slot count, collects the rows of each slot and passes them to GetRandomReward, which uses the
 * free or the paid weights. The results point into the table's own rows, so they outlive the
 * temporary slot lists but not a reload.
 */
#include "game/data/ConfigLazyEvent4Gachas.h"

#include <algorithm>

#include "engine/random/Random.h"

void ConfigLazyEvent4Gachas::OnDataLoaded()
{
    RebuildIndexField("Id");
}

int32_t ConfigLazyEvent4Gachas::GetNumOfSlot(int32_t boxid) const
{
    // An unknown box also reports one slot; its row list is then empty and nothing is drawn.
    int32_t slots = 1;
    for (const ConfigLazyEvent4GachasRecord& row : records) {
        if (row.BoxId == boxid)
            slots = std::max(slots, row.Slot);
    }
    return slots;
}

ConfigLazyEvent4Gachas::Rows ConfigLazyEvent4Gachas::GetRecordsBySlot(int32_t boxid, int32_t slot) const
{
    Rows rows;
    for (const ConfigLazyEvent4GachasRecord& row : records) {
        if (row.BoxId == boxid && row.Slot == slot)
            rows.push_back(&row);
    }
    return rows;
}

const ConfigLazyEvent4GachasRecord* ConfigLazyEvent4Gachas::GetRandomReward(const Rows& rows, bool isPaid)
{
    if (rows.empty())
        return nullptr;
    // A negative rate counts as 0, so it cannot shrink the sum.
    auto weight = [isPaid](const ConfigLazyEvent4GachasRecord* row) {
        return std::max(0, isPaid ? row->PaidRate : row->FreeRate);
    };
    // Summed in 64 bits because several large int32 weights could overflow 32.
    int64_t remaining = 0;
    for (const ConfigLazyEvent4GachasRecord* row : rows)
        remaining += weight(row);
    // Each row gets a fresh draw. With weights 20, 30 and 50 the upper bounds are 100, 80 and 50.
    for (const ConfigLazyEvent4GachasRecord* row : rows) {
        const int32_t upper = static_cast<int32_t>(std::min<int64_t>(remaining, 2147483647));
        const int32_t draw = upper > 0 ? engine::Random::Range(0, upper) : 0;
        // Subtract only after the draw: the bound must still include this row's own weight.
        remaining -= weight(row);
        if (draw < weight(row))
            return row;
    }
    // Reached when all weights are 0, since a draw of 0 is not below a weight of 0.
    return rows.front();
}

ConfigLazyEvent4Gachas::Rows ConfigLazyEvent4Gachas::GetGachasRandom(int32_t boxid, bool isPaid) const
{
    Rows drawn;
    const int32_t slots = GetNumOfSlot(boxid);
    for (int32_t slot = 1; slot <= slots; ++slot) {
        if (const ConfigLazyEvent4GachasRecord* row = GetRandomReward(GetRecordsBySlot(boxid, slot), isPaid))
            drawn.push_back(row);
    }
    return drawn;
}

template class GConfigDataTable<ConfigLazyEvent4GachasRecord>;
