/*
 * Turns click, hover, press and enable events into plays of a tween group, then waits for that
 * group to end. The handlers and OnEnabled only match the event against the trigger; Play does the
 * work. It counts the tweens it starts in active_ and gives each a callback, and TweenFinished
 * counts them down before it may deactivate the target and runs onFinished.
 */
#include "engine/ui/UIPlayTween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UITweener.h"

namespace engine {

namespace {

// An argument that holds no bool counts as false, so such a hover or press is handled as a leave
// or release.
bool BoolArg(const MessageArg& arg)
{
    const bool* value = MessageValue<bool>(arg);
    return value && *value;
}

void ActivateTree(GameObject& object)
{
    object.SetActive(true);
    for (Transform* child : object.transform()->children())
        ActivateTree(*child->gameObject());
}

} // namespace

UIPlayTween::UIPlayTween()
{
    RegisterMessage("OnClick", &UIPlayTween::HandleClick);
    RegisterMessage("OnHover", &UIPlayTween::HandleHover);
    RegisterMessage("OnPress", &UIPlayTween::HandlePress);
}

void UIPlayTween::OnEnabled()
{
    if (trigger == Trigger::OnActivate)
        Play(true);
}

void UIPlayTween::HandleClick(const MessageArg&)
{
    if (enabled() && trigger == Trigger::OnClick)
        Play(true);
}

void UIPlayTween::HandleHover(const MessageArg& arg)
{
    if (!enabled())
        return;
    const bool over = BoolArg(arg);
    if (trigger == Trigger::OnHover || (trigger == Trigger::OnHoverTrue && over) ||
        (trigger == Trigger::OnHoverFalse && !over))
        Play(over);
}

void UIPlayTween::HandlePress(const MessageArg& arg)
{
    if (!enabled())
        return;
    const bool down = BoolArg(arg);
    if (trigger == Trigger::OnPress || (trigger == Trigger::OnPressTrue && down) ||
        (trigger == Trigger::OnPressFalse && !down))
        Play(down);
}

void UIPlayTween::Play(bool forward)
{
    GameObject* target = tweenTarget ? tweenTarget.Get() : gameObject();
    if (!target->activeInHierarchy()) {
        if (ifDisabledOnPlay == EnableCondition::DoNothing)
            return;
        if (ifDisabledOnPlay == EnableCondition::EnableThenPlay)
            ActivateTree(*target);
    }
    // Negation swaps Forward (1) and Reverse (-1) and leaves Toggle (0) as it is.
    const Direction direction = forward ? playDirection : static_cast<Direction>(-static_cast<int>(playDirection));
    lastDirection_ = direction;
    std::vector<UITweener*> tweens =
        includeChildren ? target->GetComponentsInChildren<UITweener>(true) : target->GetComponents<UITweener>();
    // Playing or resetting a tween may run code that destroys others, so the loop below holds Refs
    // and tests them again.
    std::vector<Ref<UITweener>> group;
    for (UITweener* t : tweens) {
        if (t->tweenGroup == tweenGroup)
            group.emplace_back(t);
    }
    active_ = 0;
    const Ref<UIPlayTween> self(this);
    for (const Ref<UITweener>& t : group) {
        if (!t)
            continue;
        // The direction is given before the reset; Toggle counts as forward here.
        if (resetOnPlay || (resetIfDisabled && !t->enabled())) {
            t->Play(direction != Direction::Reverse);
            if (t)
                t->ResetToBeginning();
        }
        if (!t)
            continue;
        // Counted before it plays, so a tween that ends at once inside Play is already in the
        // count.
        ++active_;
        t->AddOnFinished(
            [self] {
                if (self)
                    self->TweenFinished();
            },
            true);
        if (direction == Direction::Toggle)
            t->Toggle();
        else
            t->Play(direction == Direction::Forward);
    }
}

void UIPlayTween::TweenFinished()
{
    if (--active_ > 0)
        return;
    active_ = 0;
    const UITweener* finished = UITweener::current;
    // A finishing tween at factor 1 ended forward; with no current tween the last direction
    // decides, and Toggle then counts as forward.
    const bool wentForward = finished ? finished->tweenFactor() >= 1.0f : lastDirection_ != Direction::Reverse;
    GameObject* target = tweenTarget ? tweenTarget.Get() : gameObject();
    // Deactivating the target may destroy this component, so onFinished runs only if it still
    // exists.
    const Ref<UIPlayTween> self(this);
    if ((disableWhenFinished == DisableCondition::DisableAfterForward && wentForward) ||
        (disableWhenFinished == DisableCondition::DisableAfterReverse && !wentForward))
        target->SetActive(false);
    if (self)
        UIEvents::Execute(onFinished, {}, this);
}

} // namespace engine
