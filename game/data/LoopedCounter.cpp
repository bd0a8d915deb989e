/*
 * Raises a row's target by its per-id loop count, in wide arithmetic clamped at the end.
 */
#include "game/data/LoopedCounter.h"

#include <algorithm>
#include <limits>

int32_t LoopedCounter(int32_t base, int32_t loop, int32_t id, const std::map<int32_t, int32_t>* loopCounts)
{
    // This exit skips the clamp, so a `base` of 0 or below comes back unchanged.
    if (loop == 0)
        return base;
    int64_t loops = 0;
    if (loopCounts) {
        auto it = loopCounts->find(id);
        if (it != loopCounts->end())
            loops = it->second;
    }
    // The 64-bit product cannot overflow before clamping; base 10, loop 5, count 3 gives 25.
    const int64_t value = static_cast<int64_t>(base) + loops * loop;
    return static_cast<int32_t>(std::clamp<int64_t>(value, 1, std::numeric_limits<int32_t>::max()));
}
