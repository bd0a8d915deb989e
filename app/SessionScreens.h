#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

#include <string>

class KMessageBox;
namespace engine {
class UIButton;
}

// What the session's player reads off the screens: shared by the looks and the bank's answers.
namespace app {

// The screen of that kind showing now, or none.
template <typename Screen> Screen* Shown()
{
    Screen* screen = engine::FindObjectOfType<Screen>(false);
    return screen && screen->gameObject()->activeInHierarchy() ? screen : nullptr;
}

// The message box while it shows, or none.
KMessageBox* ShownBox();

// The button is on screen and takes taps.
bool Showing(const engine::Ref<engine::UIButton>& button);

// The player's cash, gold and diamonds as the session's lines print them.
std::string Wallet();

} // namespace app
