#pragma once

#include "app/SessionLooks.h"

#include <string_view>

namespace app {

// The player's own settings, tried once after two battles by the seasoned player under the rank
// event's server (the sessions of the other servers keep their seeded paths): the options' music
// and sound turned over and accepted; then the options again, music and sound turned back, the
// account deletion asked for and declined, the games service signed out of, accepted; then the awards
// screen's leaderboard, which signs in again behind a waiting box, its achievements and its share
// of the achievement points on the social network, whose answer is read before its exit button
// closes it; then the options once more, signed out of the games service and in again from there,
// and their gift code row, whose screen takes the next code the player knows.
const MapLook* DueSettingsLook();
// A battle other than the tutorial's starts.
void SettingsBattleStarts();
// A new session on the server scenario named: the settings look is not yet tried. It is tried
// under the rank-event server, and where the services are unreliable (the games service's first
// sign-in is refused: the options sign in again).
void PlanSettingsLooks(std::string_view serverScenario, std::string_view services = "reliable");

} // namespace app
