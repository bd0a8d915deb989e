#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEventHandler.h"

namespace engine {

class GameObject;

// Plays the tweens of one group on a target when its own object is touched, as templates bind
// "open the panel on click": the tweens of `tweenGroup` on `tweenTarget` (its own object when
// none; with `includeChildren` also below it) play in `playDirection`, after a reset to their
// beginning when `resetOnPlay`. When the last of them finishes, the target may be deactivated
// and `onFinished` runs.
class UIPlayTween : public Component
{
public:
    enum class Trigger
    {
        OnClick,
        OnHover,
        OnPress,
        OnHoverTrue,
        OnHoverFalse,
        OnPressTrue,
        OnPressFalse,
        OnActivate, // when this component is enabled
    };
    enum class Direction
    {
        Reverse = -1,
        Toggle = 0,
        Forward = 1,
    };
    enum class EnableCondition
    {
        DoNothing,          // an inactive target is left alone
        EnableThenPlay,     // an inactive target is activated first
        IgnoreDisabledState // its tweens play even while it is inactive
    };
    enum class DisableCondition
    {
        DoNotDisable,
        DisableAfterForward,
        DisableAfterReverse,
    };

    UIPlayTween();
    UIPlayTween(const UIPlayTween&) = default;

    Ref<GameObject> tweenTarget;
    int tweenGroup = 0;
    Trigger trigger = Trigger::OnClick;
    Direction playDirection = Direction::Forward;
    bool resetOnPlay = false;
    // Resets tweens that are not running before playing them.
    bool resetIfDisabled = false;
    EnableCondition ifDisabledOnPlay = EnableCondition::DoNothing;
    DisableCondition disableWhenFinished = DisableCondition::DoNotDisable;
    bool includeChildren = false;
    UIEventHandlers onFinished;

    // Plays the group: forward in `playDirection`, or against it.
    void Play(bool forward);

    void OnEnabled() override;

private:
    void TweenFinished();
    void HandleClick(const MessageArg& arg);
    void HandleHover(const MessageArg& arg);
    void HandlePress(const MessageArg& arg);

    int active_ = 0;
    Direction lastDirection_ = Direction::Forward;
};

} // namespace engine
