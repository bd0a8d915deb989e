/*
 * Works out what a gacha box can give: the piece range over all its openings, and the reward list
 * of one opening.
 */
#include "game/data/ConfigForm3GachaReward.h"

#include <algorithm>
#include <limits>

void ConfigForm3GachaReward::GetMinMaxPartReward(int32_t boxid, int32_t& min, int32_t& max) const
{
    // The limits start reversed so that the first matching row replaces both.
    min = std::numeric_limits<int32_t>::max();
    max = std::numeric_limits<int32_t>::min();
    for (const ConfigForm3GachaRewardRecord& row : records) {
        if (row.boxid == boxid && row.rewardid == kSkinPieceReward) {
            min = std::min(min, row.min);
            max = std::max(max, row.max);
        }
    }
}

std::vector<const ConfigForm3GachaRewardRecord*> ConfigForm3GachaReward::GetRewardList(int32_t boxid, int32_t opentype,
                                                                                       int32_t opentime) const
{
    std::vector<const ConfigForm3GachaRewardRecord*> result;
    // The default of each reward: its row of the highest other opening (first in file on a tie),
    // kept in the order the reward ids are first met.
    std::vector<const ConfigForm3GachaRewardRecord*> defaults;
    // Sorts the box's rows of this open type into exact matches and fallbacks in one pass. For
    // opening 2, with reward 7 at openings 1 and 3 and reward 9 at 2, result gets reward 9 and
    // defaults ends with reward 7 of opening 3.
    for (const ConfigForm3GachaRewardRecord& row : records) {
        if (row.boxid != boxid || row.opentype != opentype)
            continue;
        if (row.opentime == opentime) {
            result.push_back(&row);
            continue;
        }
        auto it = std::find_if(defaults.begin(), defaults.end(),
                               [&row](const ConfigForm3GachaRewardRecord* d) { return d->rewardid == row.rewardid; });
        if (it == defaults.end())
            defaults.push_back(&row);
        else if (row.opentime > (*it)->opentime)
            *it = &row;
    }
    // Runs after the full pass because a reward's exact row may come later in the file than its
    // fallback; a reward already in result keeps only its exact rows.
    for (const ConfigForm3GachaRewardRecord* row : defaults) {
        const bool present = std::any_of(result.begin(), result.end(), [row](const ConfigForm3GachaRewardRecord* r) {
            return r->rewardid == row->rewardid;
        });
        if (!present)
            result.push_back(row);
    }
    return result;
}

template class GConfigDataTable<ConfigForm3GachaRewardRecord>;
