#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

#include <string>

class DialogNotEnough;
class KMessageBox;
class KSystem;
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

// An event screen that stays up once made and shows or hides its content: the screen while its
// content shows, or none.
template <typename Screen> Screen* ContentShown()
{
    Screen* screen = Shown<Screen>();
    return screen && screen->goContent.Get() && screen->goContent->activeInHierarchy() ? screen : nullptr;
}

// The message box while it shows, or none.
KMessageBox* ShownBox();

// The not-enough-money dialog while it is open, or none: one that was closed stays in the scene
// while it shrinks away, and is not the player's to answer.
DialogNotEnough* ShownNotEnough();

// The button is on screen and takes taps.
bool Showing(const engine::Ref<engine::UIButton>& button);

// A tap at the object's middle reaches it: it is on the screen, inside its list's view and uncovered.
bool Reachable(const engine::GameObject* object);

// The object brought within reach as a finger brings it: the list that holds it dragged toward it,
// from a place of the list's view that a drag moves, a stretch at a time. True when a tap at the
// object now reaches it (also when it did already).
bool BringWithinReach(engine::GameObject* object);

// A tap as the player's finger makes it: on the object when a tap at its middle reaches it (the list
// that holds it dragged to it first). False, with no tap, where the object is not up or something
// else takes the taps there (a closing dialog's blocker, another dialog over it), so that the caller
// runs the object's handler instead and no stray tap lands on the cover.
bool FingerTap(engine::GameObject* object);

// The player's cash, gold and diamonds as the session's lines print them.
std::string Wallet();

// Nothing open on the settled map: no screen, box, tutorial, tap guard or offer wall on its way.
bool MapIdle(const KSystem& system);

// The run's time on the world's unscaled clock (0 without a world), the session's clock.
double Now();

} // namespace app
