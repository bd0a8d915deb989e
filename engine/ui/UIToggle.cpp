#include "engine/ui/UIToggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>

namespace engine {

UIToggle* UIToggle::current = nullptr;

namespace {

// The enabled toggles (main thread only); groups are searched here.
std::vector<UIToggle*>& EnabledToggles()
{
    static std::vector<UIToggle*> toggles;
    return toggles;
}

} // namespace

UIToggle::UIToggle()
{
    RegisterMessage("OnClick", &UIToggle::HandleClick);
}

UIToggle::~UIToggle()
{
    std::erase(EnabledToggles(), this);
}

UIToggle* UIToggle::GetActiveToggle(int group)
{
    for (UIToggle* toggle : EnabledToggles()) {
        if (toggle->group == group && toggle->active_)
            return toggle;
    }
    return nullptr;
}

void UIToggle::OnCreated()
{
    // A copy of a live toggle starts over from its starting value, like a new one.
    active_ = startsActive;
    started_ = false;
}

void UIToggle::OnEnabled()
{
    auto& list = EnabledToggles();
    if (std::find(list.begin(), list.end(), this) == list.end())
        list.push_back(this);
}

void UIToggle::OnDisabled()
{
    std::erase(EnabledToggles(), this);
}

void UIToggle::OnFirstFrame()
{
    if (started_)
        return;
    // The first frame applies the starting value like a change: the group is sorted out and
    // the change handlers learn the initial state.
    started_ = true;
    active_ = !startsActive;
    const bool instant = instantTween;
    instantTween = true;
    Set(startsActive, true);
    instantTween = instant;
}

bool UIToggle::isColliderEnabled() const
{
    const UIBoxCollider* box = gameObject()->GetComponent<UIBoxCollider>();
    return box != nullptr && box->enabled();
}

void UIToggle::value(bool state)
{
    if (started_ && !state && group != 0 && !optionCanBeNone)
        return;
    Set(state, true);
}

void UIToggle::HandleClick(const MessageArg&)
{
    if (!enabled() || !isColliderEnabled())
        return;
    const bool next = !active_;
    // The option that is on stays on when clicked: a group always has one chosen.
    if (!next && group != 0 && !optionCanBeNone)
        return;
    Set(next, true);
}

void UIToggle::ShowState(bool instant)
{
    UIWidget* sprite = activeSprite.Get();
    if (sprite == nullptr)
        return;
    const float alpha = active_ ? 1.0f : 0.0f;
    if (instant || instantTween || !sprite->gameObject()->activeInHierarchy()) {
        if (TweenAlpha* tween = sprite->gameObject()->GetComponent<TweenAlpha>())
            tween->enabled(false);
        sprite->alpha(alpha);
    } else {
        TweenAlpha::Begin(sprite->gameObject(), 0.15f, alpha);
    }
}

void UIToggle::Set(bool state, bool notify)
{
    if (validator && !validator(state))
        return;
    if (!started_) {
        // Before the first frame only the starting value is recorded.
        active_ = state;
        startsActive = state;
        ShowState(true);
        return;
    }
    if (active_ == state)
        return;
    const Ref<UIToggle> self(this);
    if (group != 0 && state) {
        // A copy: turning the others off runs their handlers, which may change the list.
        const std::vector<UIToggle*> others = EnabledToggles();
        std::vector<Ref<UIToggle>> refs(others.begin(), others.end());
        for (const Ref<UIToggle>& other : refs) {
            if (other && other.Get() != this && other->group == group && other->active_)
                other->Set(false, notify);
        }
        if (!self)
            return;
    }
    active_ = state;
    ShowState(false);
    if (notify && current == nullptr) {
        UIToggle* before = current;
        current = this;
        UIEvents::Execute(onChange, {}, this);
        current = before;
    }
}

} // namespace engine
