#pragma once

#include "app/SessionLooks.h"

namespace app {

// Every frame on the world map, the notices the popup queue brings up by themselves, answered as
// a player answers them: the reward for coming back after days away, taken with its OK, the day's
// login bonus, accepted and its gift's box closed, and the
// server's picture popup, whose button is tapped on its first showing (it opens the sale its link
// names) and which is closed on any later one; the offer of a video for gold and cash while more
// popups wait behind it, watched the first time and turned down after; and the question to update
// the game, put off.
// Once a session, after half a minute on a quiet map, the player answers a call: the game goes
// to the background and comes back on the next frame.
void TendMapNotices(const MapLook::Report& report);

// The game's question whether to update to the newer build the server names, wherever it shows
// (the splash menu, the world map): the player puts it off. True when it answered.
bool PutOffUpdate(const MapLook::Report& report);

// The game is in the background for the call (until the next frame).
bool AwayOnACall();
// The frame after the call the player is back, whatever the game went on to (a battle's loading
// started by a choice made before the call).
void ComeBackFromACall(const MapLook::Report& report);

// A new session: nothing answered yet.
void ResetMapNotices();

} // namespace app
