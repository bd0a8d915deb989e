/*
 * Draws a random handful of lucky mission gifts, at most four and no two of the same kind. The
 * kind compared is the enum that loading fills from the Type column.
 */
#include "game/data/ConfigLuckyMissionGift.h"

#include <algorithm>

#include "engine/random/SystemRandom.h"

void ConfigLuckyMissionGift::OnDataLoaded()
{
    for (ConfigLuckyMissionGiftRecord& row : records)
        row.typeGift = static_cast<eTypeLuckyGift>(row.Type);
    RebuildIndexField("ID");
}

std::vector<const ConfigLuckyMissionGiftRecord*> ConfigLuckyMissionGift::GetRandomListLuckyMissionGift() const
{
    constexpr std::size_t kMaxRows = 4;
    std::vector<const ConfigLuckyMissionGiftRecord*> taken;
    engine::SystemRandom& random = engine::SystemRandom::Shared();
    for (const ConfigLuckyMissionGiftRecord& row : records) {
        const int32_t r = random.Next();
        const bool kindTaken = std::any_of(taken.begin(), taken.end(), [&row](const ConfigLuckyMissionGiftRecord* t) {
            return t->typeGift == row.typeGift;
        });
        // A percent of 25 passes for remainders up to 24, and 100 always passes. Rows are tried
        // once in file order, so earlier ones go first and the list may end up short or empty.
        if (row.percent > static_cast<float>(r % 100) && !kindTaken) {
            taken.push_back(&row);
            if (taken.size() == kMaxRows)
                break;
        }
    }
    return taken;
}

template class GConfigDataTable<ConfigLuckyMissionGiftRecord>;
