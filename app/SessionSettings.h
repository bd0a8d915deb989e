#pragma once

#include "app/SessionLooks.h"

#include <string_view>

namespace app {

// The player's own settings, tried once after two battles by the seasoned player under the rank
// event's server (the sessions of the other servers keep their seeded paths): the options' music
// and sound turned over and accepted, then turned back and accepted again; the account deletion
// asked for and declined; the games service signed out of from the options and in again; then the
// awards screen's leaderboard, achievements and its share of the achievement points on the social
// network, closed with its exit button.
const MapLook* DueSettingsLook();
// A battle other than the tutorial's starts.
void SettingsBattleStarts();
// A new session on the server scenario named: the settings look is not yet tried.
void PlanSettingsLooks(std::string_view serverScenario);

} // namespace app
