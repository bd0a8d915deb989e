#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/UIEventHandler.h"

#include <string>

namespace engine {

class GameObject;
class Transform;

// The hover, press and disabled looks of a button: the widget of `tweenTarget` (its own object
// by default) is tinted towards the state's colour over `duration` seconds.
class UIButtonColor : public Component
{
public:
    enum class State
    {
        Normal,
        Hover,
        Pressed,
        Disabled,
    };

    UIButtonColor();
    UIButtonColor(const UIButtonColor&) = default;

    Ref<GameObject> tweenTarget;
    Color hover = Color(225.0f / 255.0f, 200.0f / 255.0f, 150.0f / 255.0f, 1.0f);
    Color pressed = Color(183.0f / 255.0f, 163.0f / 255.0f, 123.0f / 255.0f, 1.0f);
    Color disabledColor = Color::grey();
    float duration = 0.2f;

    State state() const { return state_; }
    // Shows the state's look (at once, or over `duration`).
    virtual void SetState(State state, bool instant);
    // The colour of the Normal state (the target widget's colour when first seen).
    Color defaultColor();
    void defaultColor(const Color& value);
    void ResetDefaultColor();

    // Whether it answers touches (overridden by buttons: a collider that is enabled).
    virtual bool isEnabled() const { return enabled(); }
    virtual void isEnabled(bool value) { enabled(value); }

    void OnCreated() override { Init(); }
    void OnEnabled() override;
    void OnDisabled() override;

protected:
    void Init();
    GameObject* Target() const;
    virtual void HandleHover(const MessageArg& arg);
    virtual void HandlePress(const MessageArg& arg);

private:
    State state_ = State::Normal;
    Color defaultColor_ = Color::white();
    bool initDone_ = false;
};

// A button: clicks run `onClick` (functions set in code, or messages bound in the template) when
// it is enabled - the component enabled and its collider there and enabled. Sprites of the
// target may change with the state.
class UIButton : public UIButtonColor
{
public:
    UIButton();
    UIButton(const UIButton&) = default;

    // The button whose click handlers are running (nullptr otherwise).
    static UIButton* current;

    UIEventHandlers onClick;
    // Kept for templates: headless, drags over and off a button do not change its look.
    bool dragHighlight = false;
    std::string hoverSprite;
    std::string pressedSprite;
    std::string disabledSprite;
    // The sprite shown in the Normal state (the target sprite's name when first seen).
    const std::string& normalSprite();
    void normalSprite(std::string value);

    bool isEnabled() const override;
    // Enables or disables the collider (the button stays where it is, greyed and deaf).
    void isEnabled(bool value) override;
    void SetState(State state, bool instant) override;

    void OnEnabled() override;

private:
    void HandleClick(const MessageArg& arg);

    std::string normalSprite_;
    bool spriteSeen_ = false;
};

// Scales a button's target on hover and press (a tween of `duration` seconds).
class UIButtonScale : public Component
{
public:
    UIButtonScale();
    UIButtonScale(const UIButtonScale&) = default;

    Ref<Transform> tweenTarget;
    Vector3 hover = Vector3(1.1f, 1.1f, 1.1f);
    Vector3 pressed = Vector3(1.05f, 1.05f, 1.05f);
    float duration = 0.2f;

    void OnDisabled() override;

private:
    void Start();
    void HandleHover(const MessageArg& arg);
    void HandlePress(const MessageArg& arg);

    Vector3 scale_ = Vector3::one();
    bool started_ = false;
};

// Sends a message to a target when its object is touched, as older screens bind their buttons:
// `functionName` goes to `target` (its own object when none) on the chosen trigger.
class UIButtonMessage : public Component
{
public:
    enum class Trigger
    {
        OnClick,
        OnMouseOver,
        OnMouseOut,
        OnPress,
        OnRelease,
        OnDoubleClick,
    };

    UIButtonMessage();
    UIButtonMessage(const UIButtonMessage&) = default;

    Ref<GameObject> target;
    std::string functionName;
    Trigger trigger = Trigger::OnClick;
    // Sends the message to the target's children too.
    bool includeChildren = false;

private:
    void Send();
    void HandleClick(const MessageArg& arg);
    void HandleDoubleClick(const MessageArg& arg);
    void HandleHover(const MessageArg& arg);
    void HandlePress(const MessageArg& arg);
};

} // namespace engine
