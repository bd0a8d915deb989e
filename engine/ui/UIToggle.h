#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEventHandler.h"

#include <functional>
#include <vector>

namespace engine {

class UIWidget;

// A check box or one option of a group. A click flips it; in a group (group != 0) turning one on
// turns the others of the group off, and the one that is on cannot be turned off by a click
// unless `optionCanBeNone`. `activeSprite` shows the state (alpha 1 on, 0 off; faded over 0.15 s
// unless `instantTween`). `onChange` runs after every change of the value, and once on the
// first frame with the starting value (on or off), so screens learn the initial state.
class UIToggle : public Component
{
public:
    UIToggle();
    UIToggle(const UIToggle&) = default;
    ~UIToggle() override;

    // The toggle whose change handlers are running (nullptr otherwise).
    static UIToggle* current;
    // The toggle of the group that is on, among enabled toggles of active objects.
    static UIToggle* GetActiveToggle(int group);

    int group = 0;
    Ref<UIWidget> activeSprite;
    bool startsActive = false;
    bool instantTween = false;
    bool optionCanBeNone = false;
    UIEventHandlers onChange;
    // Asked before a change; a false answer keeps the value.
    std::function<bool(bool)> validator;

    bool value() const { return active_; }
    // Follows the click rules: the chosen option of a group cannot be turned off this way.
    // Before the first frame it sets the starting value (handlers run on the first frame).
    void value(bool state);
    bool isColliderEnabled() const;
    // Sets the value (turning the other options of the group off); `notify` runs the change
    // handlers.
    void Set(bool state, bool notify = true);

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;

private:
    void HandleClick(const MessageArg& arg);
    void ShowState(bool instant);

    bool active_ = false;
    bool started_ = false;
};

} // namespace engine
