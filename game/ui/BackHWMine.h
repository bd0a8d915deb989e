#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// Makes the hardware back key (Escape) click the topmost visible close or back button. While
// enabled, the button's object is on the stack KSystem::listBtnBack (the last element is the
// top): a press clicks only the button whose component was enabled most recently. With
// isNeedBack false the button still takes the key (it blocks the buttons under it) but the
// press does nothing.
class BackHWMine : public engine::Component
{
public:
    BackHWMine() = default;
    BackHWMine(const BackHWMine&) = default;

    bool isNeedBack = true;

    static void AddBack(engine::GameObject* go);
    // Removes the first occurrence, while the central game object still exists.
    static void SubBack(engine::GameObject* go);
    // The top of the stack, or nullptr.
    static engine::GameObject* lastBackActive();

    void OnEnabled() override;
    void OnDisabled() override;
    void FrameUpdate() override;

private:
    // The frame in which this button came up. A press is never taken by a button that came up in
    // the frame of the press: the back key that opened a box (the quit question on the splash
    // menu or the map) must not close that same box again.
    int64_t enabledFrame_ = -1;
    // The frame whose back-key press a button has already taken. A press is taken once: when
    // the top button's click closes its dialog, the button uncovered below it is checked later
    // in the same frame and must not close its own dialog too.
    static inline int64_t takenFrame_ = -1;
    // The world that frame belongs to: a new world's frames count from 1 again.
    static inline uint64_t takenWorld_ = 0;
};
