#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/UIEventHandler.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class UIWidget;
class UIPanel;

// Base of the toolkit's tweens: a component that moves a property of its object from `from`
// to `to` over `duration` seconds, after `delay`, in the frame's update step.
//
// The tween's factor runs 0..1 (forward) or 1..0 (reverse); each step the factor is shaped by
// `method`, then by `animationCurve`, and the property is set to from * (1 - f) + to * f.
// Once: at the step where the factor reaches its end the end value is set exactly, the tween
// disables itself and its on-finished handlers run (one-shot ones are then removed), and
// `callWhenFinished` is sent to `eventReceiver`. Loop starts over; PingPong turns around.
// Neither of those finishes.
//
// Timing: the first step after the tween is enabled (or played) only starts its clock and
// shows the current factor; the delay counts from there, and motion starts exactly when it
// ends, so a tween played at time T finishes on the frame that reaches T + delay + duration.
// `ignoreTimeScale` (the default, as screens animate while the game is paused) runs on the
// unscaled clock.
class UITweener : public Component
{
public:
    enum class Method
    {
        Linear,
        EaseIn,
        EaseOut,
        EaseInOut,
        BounceIn,
        BounceOut,
    };
    enum class Style
    {
        Once,
        Loop,
        PingPong,
    };
    enum class Direction
    {
        Reverse = -1,
        Toggle = 0,
        Forward = 1,
    };

    UITweener();
    UITweener(const UITweener&) = default;

    // The tween whose on-finished handlers are running (nullptr otherwise).
    static UITweener* current;

    Method method = Method::Linear;
    Style style = Style::Once;
    AnimationCurve animationCurve =
        AnimationCurve({Keyframe{0.0f, 0.0f, 0.0f, 1.0f}, Keyframe{1.0f, 1.0f, 1.0f, 0.0f}});
    bool ignoreTimeScale = true;
    float delay = 0.0f;
    float duration = 1.0f;
    // Squares the ease-in and ease-out shapes.
    bool steeperCurves = false;
    // Screens restart the tweens of one group together.
    int tweenGroup = 0;
    UIEventHandlers onFinished;
    Ref<GameObject> eventReceiver;
    std::string callWhenFinished;

    // Progress per second (negative when playing in reverse).
    float amountPerDelta();
    float tweenFactor() const { return factor_; }
    void tweenFactor(float value);
    Direction direction() { return amountPerDelta() < 0.0f ? Direction::Reverse : Direction::Forward; }

    // Enables the tween and plays it in the given direction from where it is.
    void Play(bool forward = true);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Turns the direction around (a finished tween plays back).
    void Toggle();
    // Back to the start of the current direction (factor 0 forward, 1 reverse), shown at once;
    // the delay counts again from the next play.
    void ResetToBeginning();
    // Jumps to the end of the current direction and stops, without the on-finished handlers.
    void Finish();
    // Shows the tween at a factor.
    void Sample(float factor, bool isFinished);

    // Handler helpers: replace all with one, add one (once: removed after it ran), remove.
    void SetOnFinished(std::function<void()> call);
    void AddOnFinished(std::function<void()> call, bool oneShot = false);
    void SetOnFinished(GameObject* target, std::string method);
    void AddOnFinished(GameObject* target, std::string method, bool oneShot = false);

    // Set `from` or `to` to what the object shows now.
    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    // The tweens of a group on the object and below it (inactive ones too).
    static std::vector<UITweener*> FindGroup(GameObject& root, int group);
    // Resets every tween of the group under the object and plays it (enabling it).
    static void ResetAndPlayGroup(GameObject& root, int group, bool forward = true);

    // The first frame only starts the clock (a tween played before it has started already).
    void OnFirstFrame() override
    {
        if (!started_)
            Advance();
    }
    void FrameUpdate() override { Advance(); }
    void OnDisabled() override { started_ = false; }
    // A copy of a running tween starts its clock again.
    void OnCreated() override { started_ = false; }

    // A tween of type T on the object, ready to play once: one of group 0 already there, else a
    // new one. Settings go back to their defaults apart from the duration and delay.
    template <typename T> static T* Begin(GameObject* object, float duration, float delay = 0.0f);

protected:
    // Sets the property for the shaped factor.
    virtual void OnUpdate(float factor, bool isFinished) = 0;

private:
    void Advance();

    bool started_ = false;
    double startTime_ = 0.0;
    float factor_ = 0.0f;
    float amountPerDelta_ = 1000.0f;
    float cachedDuration_ = 0.0f;
};

template <typename T> T* UITweener::Begin(GameObject* object, float duration, float delay)
{
    if (object == nullptr)
        return nullptr;
    T* tween = nullptr;
    for (T* candidate : object->GetComponents<T>()) {
        if (candidate->tweenGroup == 0) {
            tween = candidate;
            break;
        }
    }
    if (tween == nullptr)
        tween = object->AddComponent<T>();
    UITweener& base = *tween;
    base.started_ = false;
    base.factor_ = 0.0f;
    base.duration = duration;
    base.delay = delay;
    base.cachedDuration_ = duration;
    base.amountPerDelta_ = duration > 0.0f ? 1.0f / duration : 1000.0f;
    base.style = Style::Once;
    base.method = Method::Linear;
    base.animationCurve = AnimationCurve({Keyframe{0.0f, 0.0f, 0.0f, 1.0f}, Keyframe{1.0f, 1.0f, 1.0f, 0.0f}});
    base.eventReceiver.Reset();
    base.callWhenFinished.clear();
    base.onFinished.clear();
    tween->enabled(true);
    return tween;
}

// Moves the object's local (or world) position.
class TweenPosition : public UITweener
{
public:
    Vector3 from;
    Vector3 to;
    bool worldSpace = false;

    Vector3 value() const;
    void value(const Vector3& v);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static TweenPosition* Begin(GameObject* object, float duration, const Vector3& position, bool worldSpace = false);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

// Scales the object.
class TweenScale : public UITweener
{
public:
    Vector3 from = Vector3::one();
    Vector3 to = Vector3::one();

    Vector3 value() const;
    void value(const Vector3& v);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static TweenScale* Begin(GameObject* object, float duration, const Vector3& scale);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

// Turns the object (local rotation) between two sets of Euler angles in degrees, angle by
// angle, or along the shorter arc when `quaternionLerp` is set.
class TweenRotation : public UITweener
{
public:
    Vector3 from;
    Vector3 to;
    bool quaternionLerp = false;

    Quaternion value() const;
    void value(const Quaternion& v);
    void SetStartToCurrentValue() override;
    void SetEndToCurrentValue() override;

    static TweenRotation* Begin(GameObject* object, float duration, const Quaternion& rotation);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

// Fades the widget or panel of the object (with `includeChildren`, every widget below too).
class TweenAlpha : public UITweener
{
public:
    float from = 1.0f;
    float to = 1.0f;
    bool includeChildren = false;

    float value() const;
    void value(float v);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static TweenAlpha* Begin(GameObject* object, float duration, float alpha, float delay = 0.0f);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

// Tints the widget of the object (with `includeChildren`, every widget below too).
class TweenColor : public UITweener
{
public:
    Color from = Color::white();
    Color to = Color::white();
    bool includeChildren = false;

    Color value() const;
    void value(const Color& v);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static TweenColor* Begin(GameObject* object, float duration, const Color& color);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

// Resizes the widget of the object (whole pixels).
class TweenWidth : public UITweener
{
public:
    int from = 100;
    int to = 100;

    int value() const;
    void value(int v);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static TweenWidth* Begin(UIWidget* widget, float duration, int width);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

class TweenHeight : public UITweener
{
public:
    int from = 100;
    int to = 100;

    int value() const;
    void value(int v);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static TweenHeight* Begin(UIWidget* widget, float duration, int height);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

} // namespace engine
