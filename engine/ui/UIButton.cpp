/*
 * Turns the touch messages an object receives into tints, sprite changes, scale tweens, click
 * handlers and forwarded messages. Each component registers its handlers by message name in its
 * constructor, so control comes in through message delivery and not by direct calls. The colour
 * and sprite buttons end in the virtual SetState, which captures the target's normal colour and
 * sprite before it changes them, since the Normal look is rebuilt from those captures.
 * UIButtonScale likewise captures the resting scale once and works out its tweens from it.
 */
#include "engine/ui/UIButton.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"

namespace engine {

UIButton* UIButton::current = nullptr;

namespace {

bool BoolArg(const MessageArg& arg)
{
    // A message that carries no bool counts as false, so it reads as a release or as the pointer
    // leaving.
    const bool* value = MessageValue<bool>(arg);
    return value && *value;
}

// After a release: the hover look when the mouse is still over the object, else normal.
bool StillHovered(const GameObject* object)
{
    // The current touch is set only while UICamera delivers a message. A finger has no hover, so a
    // button released by touch goes back to its normal look.
    const UICamera::TouchState* touch = UICamera::currentTouch;
    return touch != nullptr && touch->isMouse && UICamera::hoveredObject.Get() == object;
}

} // namespace

// ---- UIButtonColor -----------------------------------------------------------------------

UIButtonColor::UIButtonColor()
{
    RegisterMessage("OnHover", &UIButtonColor::HandleHover);
    RegisterMessage("OnPress", &UIButtonColor::HandlePress);
}

GameObject* UIButtonColor::Target() const
{
    GameObject* target = tweenTarget.Get();
    return target ? target : gameObject();
}

void UIButtonColor::Init()
{
    if (initDone_)
        return;
    // Set even when the target has no widget: the default colour then stays white, and the widget
    // is not looked for again until ResetDefaultColor.
    initDone_ = true;
    if (const UIWidget* widget = Target()->GetComponent<UIWidget>())
        defaultColor_ = widget->color();
}

Color UIButtonColor::defaultColor()
{
    Init();
    return defaultColor_;
}

void UIButtonColor::defaultColor(const Color& value)
{
    // Captures first, so that a later first Init cannot write the widget's colour over the given
    // value. The widget itself is not repainted here.
    Init();
    defaultColor_ = value;
}

void UIButtonColor::ResetDefaultColor()
{
    // Takes the colour the widget has at this moment, a tint or a half-run tween included, so call
    // it while the widget shows its normal colour.
    initDone_ = false;
    Init();
}

void UIButtonColor::SetState(State state, bool instant)
{
    Init();
    // A repeated state would only restart the tween. An instant call goes through all the same,
    // which lets OnEnabled paint the look again though the state has not changed.
    if (state_ == state && !instant)
        return;
    state_ = state;
    Color color = defaultColor_;
    switch (state) {
    case State::Normal:
        break;
    case State::Hover:
        color = hover;
        break;
    case State::Pressed:
        color = pressed;
        break;
    case State::Disabled:
        color = disabledColor;
        break;
    }
    GameObject* target = Target();
    if (target->GetComponent<UIWidget>() == nullptr)
        return;
    TweenColor* tween = TweenColor::Begin(target, instant ? 0.0f : duration, color);
    // The end colour is written now and the tween stopped, so the look is there without waiting
    // for the tween's next update.
    if (tween && instant) {
        tween->value(color);
        tween->enabled(false);
    }
}

void UIButtonColor::OnEnabled()
{
    Init();
    if (!isEnabled())
        SetState(State::Disabled, true);
    else if (UICamera::hoveredObject.Get() == gameObject())
        SetState(State::Hover, true);
    else
        SetState(State::Normal, true);
}

void UIButtonColor::OnDisabled()
{
    // Without Init no default colour was captured, so there is nothing to put back.
    if (!initDone_)
        return;
    // Leaves the target as it was before any look.
    state_ = State::Normal;
    GameObject* target = Target();
    // A tween still running would go on painting over the restored colour, so it is given that
    // colour and stopped.
    if (TweenColor* tween = target->GetComponent<TweenColor>()) {
        tween->value(defaultColor_);
        tween->enabled(false);
    } else if (UIWidget* widget = target->GetComponent<UIWidget>()) {
        widget->color(defaultColor_);
    }
}

void UIButtonColor::HandleHover(const MessageArg& arg)
{
    if (isEnabled())
        SetState(BoolArg(arg) ? State::Hover : State::Normal, false);
}

void UIButtonColor::HandlePress(const MessageArg& arg)
{
    if (!isEnabled())
        return;
    if (BoolArg(arg))
        SetState(State::Pressed, false);
    else
        SetState(StillHovered(gameObject()) ? State::Hover : State::Normal, false);
}

// ---- UIButton ----------------------------------------------------------------------------

UIButton::UIButton()
{
    RegisterMessage("OnClick", &UIButton::HandleClick);
}

bool UIButton::isEnabled() const
{
    if (!enabled())
        return false;
    // A button without a collider counts as disabled even while its component is enabled, since no
    // touch can reach it.
    const UIBoxCollider* box = gameObject()->GetComponent<UIBoxCollider>();
    return box != nullptr && box->enabled();
}

void UIButton::isEnabled(bool value)
{
    if (isEnabled() == value)
        return;
    // Disabling turns off the collider alone and leaves the component on. Enabling also turns the
    // component on, because isEnabled needs both.
    if (UIBoxCollider* box = gameObject()->GetComponent<UIBoxCollider>()) {
        box->enabled(value);
        if (value && !enabled())
            enabled(true);
    } else {
        enabled(value);
    }
    // Asks again instead of trusting `value`: with no collider, enabling the component still
    // leaves the button disabled, and it must look so.
    SetState(isEnabled() ? State::Normal : State::Disabled, false);
}

const std::string& UIButton::normalSprite()
{
    if (!spriteSeen_) {
        spriteSeen_ = true;
        if (const UISprite* sprite = Target()->GetComponent<UISprite>())
            normalSprite_ = sprite->spriteName();
    }
    return normalSprite_;
}

void UIButton::normalSprite(std::string value)
{
    // Marks the name as known, so that the getter does not replace it with the target's current
    // sprite.
    spriteSeen_ = true;
    normalSprite_ = std::move(value);
    if (state() == State::Normal) {
        if (UISprite* sprite = Target()->GetComponent<UISprite>())
            sprite->spriteName(normalSprite_);
    }
}

void UIButton::SetState(State state, bool instant)
{
    // Must come before any sprite change: the first call captures the target's sprite name, which
    // would otherwise be that of the hover or pressed look.
    const std::string& normal = normalSprite();
    UIButtonColor::SetState(state, instant);
    UISprite* sprite = Target()->GetComponent<UISprite>();
    if (sprite == nullptr)
        return;
    // A state without a sprite of its own shows the normal one. When that is empty too, the target
    // keeps the sprite it has.
    const std::string* name = &normal;
    if (state == State::Hover && !hoverSprite.empty())
        name = &hoverSprite;
    else if (state == State::Pressed && !pressedSprite.empty())
        name = &pressedSprite;
    else if (state == State::Disabled && !disabledSprite.empty())
        name = &disabledSprite;
    if (!name->empty())
        sprite->spriteName(*name);
}

void UIButton::OnEnabled()
{
    UIButtonColor::OnEnabled();
}

void UIButton::HandleClick(const MessageArg&)
{
    // A click that arrives while some button's handlers are running is dropped, so `current` names
    // the same button until they are done.
    if (current != nullptr || !isEnabled())
        return;
    current = this;
    UIEvents::Execute(onClick, {}, this);
    current = nullptr;
}

// ---- UIButtonScale -----------------------------------------------------------------------

UIButtonScale::UIButtonScale()
{
    RegisterMessage("OnHover", &UIButtonScale::HandleHover);
    RegisterMessage("OnPress", &UIButtonScale::HandlePress);
}

void UIButtonScale::Start()
{
    // Called by the hover and press handlers, so the resting scale is the one the target has at
    // the first touch and not at creation.
    if (started_)
        return;
    started_ = true;
    if (!tweenTarget)
        tweenTarget = transform();
    scale_ = tweenTarget->localScale();
}

void UIButtonScale::HandleHover(const MessageArg& arg)
{
    if (!enabled())
        return;
    Start();
    if (!tweenTarget)
        return;
    // Worked out from the resting scale, never from the current one, so hovers do not add up: a
    // target at (2, 2, 1) goes to (2.2, 2.2, 1.1) with the default `hover`, however often it is
    // entered.
    const Vector3 to = BoolArg(arg) ? Vector3::Scale(scale_, hover) : scale_;
    if (TweenScale* tween = TweenScale::Begin(tweenTarget->gameObject(), duration, to))
        tween->method = UITweener::Method::EaseInOut;
}

void UIButtonScale::HandlePress(const MessageArg& arg)
{
    if (!enabled())
        return;
    Start();
    if (!tweenTarget)
        return;
    Vector3 to = scale_;
    if (BoolArg(arg))
        to = Vector3::Scale(scale_, pressed);
    else if (StillHovered(gameObject()))
        to = Vector3::Scale(scale_, hover);
    if (TweenScale* tween = TweenScale::Begin(tweenTarget->gameObject(), duration, to))
        tween->method = UITweener::Method::EaseInOut;
}

void UIButtonScale::OnDisabled()
{
    // Before the first hover or press there is no captured scale to restore, and the target may be
    // gone by now.
    if (!started_ || !tweenTarget)
        return;
    if (TweenScale* tween = tweenTarget->gameObject()->GetComponent<TweenScale>()) {
        tween->value(scale_);
        tween->enabled(false);
    }
}

// ---- UIButtonMessage ---------------------------------------------------------------------

UIButtonMessage::UIButtonMessage()
{
    RegisterMessage("OnClick", &UIButtonMessage::HandleClick);
    RegisterMessage("OnDoubleClick", &UIButtonMessage::HandleDoubleClick);
    RegisterMessage("OnHover", &UIButtonMessage::HandleHover);
    RegisterMessage("OnPress", &UIButtonMessage::HandlePress);
}

void UIButtonMessage::Send()
{
    if (functionName.empty())
        return;
    // The buttons whose message is on its way: one whose target passes the message back to it (its
    // own object answering the same message) is not sent it again, which would never end. The
    // handler may destroy this button, so nothing of it is read once the message is sent.
    static std::vector<const UIButtonMessage*> sending;
    if (std::find(sending.begin(), sending.end(), this) != sending.end()) {
        Log::Error("ui: the message {} of the button {} came back to it: not sent again", functionName,
                   gameObject()->name());
        return;
    }
    sending.push_back(this);
    // The argument is this button's own object, also when the message goes elsewhere, so a handler
    // can tell which button sent it.
    GameObject* to = target ? target.Get() : gameObject();
    if (includeChildren)
        to->BroadcastMessage(functionName, gameObject(), false);
    else
        to->SendMessage(functionName, gameObject(), false);
    // `this` is only compared as a key here. Sends nested inside this one have already taken out
    // their own entries.
    sending.erase(std::find(sending.begin(), sending.end(), this));
}

void UIButtonMessage::HandleClick(const MessageArg&)
{
    if (enabled() && trigger == Trigger::OnClick)
        Send();
}

void UIButtonMessage::HandleDoubleClick(const MessageArg&)
{
    if (enabled() && trigger == Trigger::OnDoubleClick)
        Send();
}

void UIButtonMessage::HandleHover(const MessageArg& arg)
{
    if (!enabled())
        return;
    const bool over = BoolArg(arg);
    // One OnHover message serves two triggers: true fires OnMouseOver, false fires OnMouseOut.
    if ((over && trigger == Trigger::OnMouseOver) || (!over && trigger == Trigger::OnMouseOut))
        Send();
}

void UIButtonMessage::HandlePress(const MessageArg& arg)
{
    if (!enabled())
        return;
    const bool down = BoolArg(arg);
    if ((down && trigger == Trigger::OnPress) || (!down && trigger == Trigger::OnRelease))
        Send();
}

} // namespace engine
