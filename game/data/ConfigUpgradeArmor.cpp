/*
 * Serves armour levels from the table and makes further ones on demand. Loading takes the growth
 * row out of the rows; GetConfig then tries the listed rows, the rows made earlier, and last
 * builds a new one and keeps it.
 */
#include "game/data/ConfigUpgradeArmor.h"

#include <limits>

void ConfigUpgradeArmor::OnDataLoaded()
{
    dicConfigLoop.clear();
    made_.clear();
    hasLoop_ = false;
    // Only the first row of level 0 is the growth row; it leaves the rows.
    for (auto it = records.begin(); it != records.end(); ++it) {
        if (it->level == 0) {
            configLoop_ = *it;
            hasLoop_ = true;
            records.erase(it);
            break;
        }
    }
    // Must follow the erase, which shifts the later rows.
    RebuildIndexField("level");
}

const ConfigUpgradeArmorRecord* ConfigUpgradeArmor::GetConfig(int32_t level) const
{
    if (const ConfigUpgradeArmorRecord* row = FindRecordByIndex("level", level))
        return row;
    auto made = dicConfigLoop.find(level);
    if (made != dicConfigLoop.end())
        return made->second;

    const int32_t n = count();
    // The row count serves as the last level, so the listed levels must run from 1 to n without a
    // gap.
    const ConfigUpgradeArmorRecord* last = FindRecordByIndex("level", n);
    if (!last)
        return nullptr;
    ConfigUpgradeArmorRecord copy = *last;
    copy.level = level;
    if (hasLoop_) {
        // In 64 bits: a far level must not overflow. Past the 32-bit range (or below 0) the
        // value is stored as 2147483647.
        constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
        // With 20 rows, level 23 is 3 steps: armour 100 growing by 5 gives 115.
        const int64_t steps = static_cast<int64_t>(level) - n;
        const int64_t armor = copy.valueArmor + static_cast<int64_t>(configLoop_.valueArmor) * steps;
        const int64_t price = copy.price + static_cast<int64_t>(configLoop_.price) * steps;
        copy.valueArmor = (armor < 0 || armor > kMax) ? static_cast<int32_t>(kMax) : static_cast<int32_t>(armor);
        copy.price = (price < 0 || price > kMax) ? static_cast<int32_t>(kMax) : static_cast<int32_t>(price);
    }
    // A deque keeps its elements in place when it grows at the end, so pointers given out earlier
    // stay valid.
    const ConfigUpgradeArmorRecord* kept = &made_.emplace_back(copy);
    dicConfigLoop.emplace(level, kept);
    return kept;
}

template class GConfigDataTable<ConfigUpgradeArmorRecord>;
