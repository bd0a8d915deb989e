#pragma once

#include <cstdint>
#include <functional>
#include <string>

class ReviveUI;

namespace app {

// How the player answers a battle's second revive (the first is answered at once, in turn).
enum class SecondRevive
{
    NotSecond, // the first revive of the battle: the session's usual answer
    Wait,      // the player still looks at the countdown
    Video,     // the countdown has run half-way down: a free revive for a video while one is offered
    AsUsual,   // half-way down and no video offered: the usual answer
};

// At the second revive of a battle the player hesitates: the revive's countdown runs half-way
// down before the answer, and then takes the video the dialog offers, if it offers one. A video
// that ends unearned leaves the dialog to its countdown, which runs out.
SecondRevive AtSecondRevive(const ReviveUI& revive, int32_t battle, const std::function<void(const std::string&)>& report);

} // namespace app
