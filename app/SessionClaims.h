#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "app/SessionLooks.h"

namespace app {

// What the session's player claimed and reached over the run, for its closing lines.
struct ClaimTally
{
    int32_t questsClaimed = 0; // rank quests claimed for their skulls
    int32_t ranksUp = 0;       // rank-ups the skull bar gave
    int32_t tasksClaimed = 0;  // daily tasks claimed
    int32_t bigRewards = 0;    // the daily tasks' big reward
    int32_t awardsClaimed = 0; // achievements claimed
    int32_t eventTasksClaimed = 0;
    int32_t cratesOpened = 0;  // the timed event's crates
    // Battles fought while each timed event ran, by the event's name ("box event 17").
    std::map<std::string, int32_t> eventBattles;
};

// The run's tally (one session per run).
ClaimTally& Claims();
void ResetClaims();

// A look the profile calls for before the visit's own ones: the quest screen while a rank quest is
// complete and unclaimed, a daily task is done or the day's big reward is due; the awards while
// one is reached and unclaimed. At most one of each per stay on the map (`visit` counts them), so
// a claim the game refuses does not hold the map.
const MapLook* DueClaimsLook(int32_t visit);
// Whether DueClaimsLook would give a look now (it leaves the look to be given).
bool ClaimsDue(int32_t visit);

// The timed event running now, named by its form and code ("box event 17"); empty without one.
std::string RunningTimedEvent();

} // namespace app
