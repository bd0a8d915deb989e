#pragma once

#include <cstdint>

#include "app/SessionLooks.h"

namespace app {

// A session of fewer than thirty battles: once, when it has fought half its battles, the player puts
// the phone away for the night on a quiet world map, before choosing the next mission (`choiceMade`:
// chosen already, the night waits for a later visit). A longer life plays ten battles a day: after
// each day's but the last, the phone goes away, for a night the first time and for ten days each
// later time, so that the player comes back to the server calendar's next periods. The game goes to
// the background, the time passes on the wall clock (the program moves it before the next frame;
// the game server tells its time by it) and the game comes back, asking the server for its time as
// on every return. What the new day brings comes up on the map when it is free, now or after the
// next battle (the day's login bonus, which TendMapNotices takes), and the session says what came.
// True while the session is to wait on the map: for the quiet map, and the night itself.
bool PutThePhoneAwayOvernight(int32_t fought, int32_t wanted, bool choiceMade, const MapLook::Report& report);

// The seconds the phone is to stay put away before the next frame (0 when none), taken once: the
// program advances its wall clock by them.
double TakeTimeAway();

// A new session: the night is still to come.
void ResetOvernight();

} // namespace app
