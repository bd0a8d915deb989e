#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace app {

// What a first-time player presses on the start-up road, for runs without an input script: the
// splash menu's Play, then the data-policy notice's accept button. Each press goes through the
// UI as a tap on the button; a button that cannot be tapped (no camera sees it) is pressed
// directly, as the front-end presses the message box's buttons.
class FirstTimePlayer
{
public:
    using Report = std::function<void(const std::string& pressed)>;
    // Presses at most one thing, saying what just before it presses (so that what the press
    // shows comes after it in the output); false when there was nothing to press.
    bool Act(const Report& report);

private:
    // The central object whose splash menu's Play was pressed: a restarted game (a restored
    // server copy) shows the splash menu again with another one.
    engine::Ref<engine::Object> pressedPlay_;
};

} // namespace app
