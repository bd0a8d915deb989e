#pragma once

#include <cstdint>
#include <map>

// The target count of a looping achievement or quest after it has started over as often as
// `loopCounts` says for `id` (absent map or id: never): `base` plus `loop` per start, kept
// within [1, int max]. A row with `loop` 0 does not loop and always asks `base`.
int32_t LoopedCounter(int32_t base, int32_t loop, int32_t id, const std::map<int32_t, int32_t>* loopCounts);
