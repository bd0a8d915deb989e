#pragma once

#include <functional>
#include <string>

namespace app {

// On the splash menu of a profile kept in step with the server's copy (a game restarted on a
// restored copy), the player waits a moment for the games service's sign-in to show the cloud's
// save and load buttons, and then first saves the phone's profile
// to the server from them before pressing Play: the question is answered yes, the dialog that
// puts the phone's profile beside the server's copy is read and its save button pressed, and the
// outcome's OK enters the game. Once a session. Before anything, the game's question to update
// to a newer build is put off. True while it is busy, so that Play waits.
bool TendSplashCloud(const std::function<void(const std::string&)>& report);

// A new session: the splash's cloud buttons not used yet.
void ResetSplashCloud();

} // namespace app
