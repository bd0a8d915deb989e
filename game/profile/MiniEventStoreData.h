#pragma once

#include <cstdint>
#include <map>
#include <vector>

// The player's state in one crossbow mini-event: tokens, tickets, the buy time, whether it was
// played, the ranks whose rewards were claimed and the next free time per box.
struct MiniEventStoreData
{
    int32_t token = 0;
    int32_t ticket = 0;
    int32_t buytime = 0;
    bool haveplayminievent = false;
    std::vector<int32_t> rankclaimed;
    std::map<int32_t, int64_t> timenextfree; // box id -> time
};
