#pragma once

#include <cstdint>
#include <functional>
#include <string>

class ReviveUI;

namespace app {

// At the second revive of a battle the player hesitates: the revive's countdown runs half-way
// down before the answer (the first revive of a battle is answered at once). True while the
// player still waits; the answer is the session's usual one after that.
bool HesitateAtRevive(const ReviveUI& revive, int32_t battle, const std::function<void(const std::string&)>& report);

} // namespace app
