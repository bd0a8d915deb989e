/*
 * Drives timed changes of position, scale, rotation, alpha, colour and size on game objects.
 * Advance turns clock time into a factor between 0 and 1, Sample bends that factor by the easing
 * method and the optional curve, and OnUpdate of the concrete tween blends `from` and `to` with
 * the result and writes it to the transform, widget or panel. Direction is held as the sign of
 * amountPerDelta_, so playing backwards is the same walk with a negative step. The static Begin
 * functions set a tween up from the value the object has now, and apply the end value at once when
 * the duration is not positive.
 */
#include "engine/ui/UITweener.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

// Set only while Advance runs the finish handlers, then put back to its former value, so handlers
// that finish another tween nest properly.
UITweener* UITweener::current = nullptr;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas, each reaching about 1 at its edges, with low points of 0, 0.75, 0.9375 and
// 0.984375, so the dips get shallower towards the end. For 0.5 the second one applies: 0.5 -
// 0.545454 = -0.045454, and 7.5625 * 0.002066 + 0.75 is about 0.766.
float BounceLogic(float val)
{
    if (val < 0.363636f)
        return 7.5685f * val * val;
    if (val < 0.727272f) {
        val -= 0.545454f;
        return 7.5625f * val * val + 0.75f;
    }
    if (val < 0.909090f) {
        val -= 0.818181f;
        return 7.5625f * val * val + 0.9375f;
    }
    val -= 0.9545454f;
    return 7.5625f * val * val + 0.984375f;
}

float Clamp01(float v)
{
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

} // namespace

UITweener::UITweener() = default;

// Signed change of the factor per second: a duration of 0.5 gives 2, or -2 when playing backwards.
// The magnitude is recomputed only when `duration` has changed, and the sign survives that. Call
// it before writing amountPerDelta_, as Play does, or a stale cache would overwrite the magnitude
// on the next call.
float UITweener::amountPerDelta()
{
    // Avoids dividing by zero. Advance does not multiply by this figure; for a zero duration it
    // adds a whole 1 to the factor.
    if (duration == 0.0f)
        return 1000.0f;
    if (cachedDuration_ != duration) {
        cachedDuration_ = duration;
        amountPerDelta_ = std::fabs(1.0f / duration) * (amountPerDelta_ < 0.0f ? -1.0f : 1.0f);
    }
    return amountPerDelta_;
}

// Only stores the position; the object changes when the next Sample runs.
void UITweener::tweenFactor(float value)
{
    factor_ = Clamp01(value);
}

void UITweener::Advance()
{
    // The step and the current time must come from the same clock, because startTime_ is kept in
    // that clock's time and compared with `now` on later steps.
    const FrameClock& clock = FrameClock::Current();
    float delta = static_cast<float>(ignoreTimeScale ? clock.UnscaledDeltaTime() : clock.DeltaTime());
    const double now = ignoreTimeScale ? clock.UnscaledTime() : clock.Time();
    if (!started_) {
        // The first step only starts the clock: the delay counts from here.
        delta = 0.0f;
        started_ = true;
        startTime_ = now + static_cast<double>(delay);
    }
    if (now < startTime_)
        return;
    // The frame in which the delay ends only counts from the end of the delay.
    delta = std::min(delta, static_cast<float>(now - startTime_));
    const float perDelta = amountPerDelta();
    factor_ += duration == 0.0f ? 1.0f : perDelta * delta;
    // Loop keeps the part past the end, so no time is lost at the wrap: 1.25 goes on from 0.25.
    // Exactly 1 is left alone, which lets the end value show.
    if (style == Style::Loop) {
        if (factor_ > 1.0f)
            factor_ -= std::floor(factor_);
    } else if (style == Style::PingPong) {
        // The overshoot is reflected and the direction turned: 1.2 becomes 0.8 heading down, and
        // -0.3 becomes 0.3 heading up.
        if (factor_ > 1.0f) {
            factor_ = 1.0f - (factor_ - std::floor(factor_));
            amountPerDelta_ = -amountPerDelta_;
        } else if (factor_ < 0.0f) {
            factor_ = -factor_;
            factor_ -= std::floor(factor_);
            amountPerDelta_ = -amountPerDelta_;
        }
    }
    // A once-tween finishes on the step that reaches its end (not one step later), so the end
    // value and the on-finished handlers land on the same frame.
    const bool reachedEnd = perDelta > 0.0f ? factor_ >= 1.0f : factor_ <= 0.0f;
    // The starting step has a delta of 0, so a tween whose factor already sits at its end does not
    // finish there. A zero duration is let through, since it is complete in one step whatever the
    // delta.
    if (style == Style::Once && (duration == 0.0f || (delta > 0.0f && reachedEnd))) {
        factor_ = Clamp01(factor_);
        Sample(factor_, true);
        // Disabled before the handlers run, so a handler that plays this tween again is not undone
        // afterwards.
        enabled(false);
        // Keeps the handlers from being entered again if one of them makes this same tween finish
        // while it is current.
        if (current != this) {
            UITweener* before = current;
            current = this;
            // A handler may destroy this tween, so members are read after the call only if the
            // reference still holds. Restoring `current` touches nothing but a static.
            const Ref<UITweener> self(this);
            UIEvents::Execute(onFinished, {}, this);
            if (self && !callWhenFinished.empty()) {
                if (GameObject* receiver = eventReceiver.Get())
                    receiver->SendMessage(callWhenFinished, static_cast<UITweener*>(this), false);
            }
            current = before;
        }
    } else {
        Sample(factor_, false);
    }
}

void UITweener::Play(bool forward)
{
    amountPerDelta_ = std::fabs(amountPerDelta());
    if (!forward)
        amountPerDelta_ = -amountPerDelta_;
    // A tween that was off starts its clock anew, delay included. One that is still running keeps
    // its clock and factor and merely takes the new direction.
    if (!enabled()) {
        enabled(true);
        started_ = false;
    }
    // With no delay, a freshly started tween shows its current value right away, as this first
    // step has a delta of 0. A zero duration without delay can finish here, running the handlers
    // inside Play.
    Advance();
}

void UITweener::Toggle()
{
    // Past the start the direction is reversed; at the start there is nothing to go back to, so it
    // is forced forward. No step is taken here and started_ is kept, so a delay already served is
    // not waited for again.
    if (factor_ > 0.0f)
        amountPerDelta_ = -amountPerDelta();
    else
        amountPerDelta_ = std::fabs(amountPerDelta());
    enabled(true);
}

// The beginning depends on direction: factor 1 when playing backwards, 0 otherwise. The value is
// written at once, and the next Advance counts the delay from scratch; the enabled state is
// untouched.
void UITweener::ResetToBeginning()
{
    started_ = false;
    factor_ = amountPerDelta() < 0.0f ? 1.0f : 0.0f;
    Sample(factor_, false);
}

// Jumps to the end that lies in the current direction. It does not itself run the finish handlers,
// and factor_ stays where it was.
void UITweener::Finish()
{
    if (!enabled())
        return;
    Sample(amountPerDelta() > 0.0f ? 1.0f : 0.0f, true);
    enabled(false);
}

void UITweener::Sample(float factor, bool isFinished)
{
    float val = Clamp01(factor);
    // The ends stay exact whatever the shape.
    if (val > 0.0f && val < 1.0f) {
        switch (method) {
        case Method::Linear:
            break;
        case Method::EaseIn:
            // 0.5 gives about 0.293, and squaring it for the steeper curve gives about 0.086.
            val = 1.0f - std::sin(0.5f * kPi * (1.0f - val));
            if (steeperCurves)
                val *= val;
            break;
        case Method::EaseOut:
            val = std::sin(0.5f * kPi * val);
            if (steeperCurves) {
                // The square is taken on the distance left to 1, mirroring EaseIn: 0.5 gives
                // 0.707, then 1 - 0.293 * 0.293, about 0.914.
                val = 1.0f - val;
                val = 1.0f - val * val;
            }
            break;
        case Method::EaseInOut: {
            const float pi2 = kPi * 2.0f;
            val = val - std::sin(val * pi2) / pi2;
            if (steeperCurves) {
                // Maps to -1..1 so both halves can be steepened symmetrically about the middle,
                // then maps back. An input of 0.25 is 0.091 before this and about 0.017 after it.
                val = val * 2.0f - 1.0f;
                const float sign = val < 0.0f ? -1.0f : 1.0f;
                val = 1.0f - std::fabs(val);
                val = 1.0f - val * val;
                val = sign * val * 0.5f + 0.5f;
            }
            break;
        }
        case Method::BounceIn:
            val = BounceLogic(val);
            break;
        case Method::BounceOut:
            val = 1.0f - BounceLogic(1.0f - val);
            break;
        }
    }
    // The curve gets the already eased value, at the ends too, and its result is not clamped, so a
    // curve decides what the tween finally shows.
    OnUpdate(animationCurve.empty() ? val : animationCurve.Evaluate(val), isFinished);
}

void UITweener::SetOnFinished(std::function<void()> call)
{
    UIEvents::Set(onFinished, std::move(call));
}

void UITweener::AddOnFinished(std::function<void()> call, bool oneShot)
{
    UIEvents::Add(onFinished, std::move(call), oneShot);
}

void UITweener::SetOnFinished(GameObject* target, std::string methodName)
{
    onFinished.clear();
    UIEvents::Add(onFinished, target, std::move(methodName));
}

void UITweener::AddOnFinished(GameObject* target, std::string methodName, bool oneShot)
{
    UIEvents::Add(onFinished, target, std::move(methodName), oneShot);
}

std::vector<UITweener*> UITweener::FindGroup(GameObject& root, int group)
{
    std::vector<UITweener*> tweens = root.GetComponentsInChildren<UITweener>(true);
    std::erase_if(tweens, [group](const UITweener* t) { return t->tweenGroup != group; });
    return tweens;
}

void UITweener::ResetAndPlayGroup(GameObject& root, int group, bool forward)
{
    std::vector<Ref<UITweener>> tweens;
    for (UITweener* t : FindGroup(root, group))
        tweens.emplace_back(t);
    // Play may run handlers that destroy tweens of this group, hence the references and the second
    // check. Play comes first because ResetToBeginning picks its end from the direction Play sets.
    for (const Ref<UITweener>& t : tweens) {
        if (!t)
            continue;
        t->Play(forward);
        if (t)
            t->ResetToBeginning();
    }
}

// ---- TweenPosition -----------------------------------------------------------------------

Vector3 TweenPosition::value() const
{
    return worldSpace ? transform()->position() : transform()->localPosition();
}

void TweenPosition::value(const Vector3& v)
{
    if (worldSpace)
        transform()->position(v);
    else
        transform()->localPosition(v);
}

void TweenPosition::OnUpdate(float factor, bool)
{
    value(from * (1.0f - factor) + to * factor);
}

TweenPosition* TweenPosition::Begin(GameObject* object, float duration, const Vector3& position, bool worldSpace)
{
    TweenPosition* tween = UITweener::Begin<TweenPosition>(object, duration);
    if (tween == nullptr)
        return nullptr;
    // Must precede the read of value(), which chooses world or local position by this flag.
    tween->worldSpace = worldSpace;
    tween->from = tween->value();
    tween->to = position;
    if (duration <= 0.0f) {
        tween->Sample(1.0f, true);
        tween->enabled(false);
    }
    return tween;
}

// ---- TweenScale --------------------------------------------------------------------------

Vector3 TweenScale::value() const
{
    return transform()->localScale();
}

void TweenScale::value(const Vector3& v)
{
    transform()->localScale(v);
}

void TweenScale::OnUpdate(float factor, bool)
{
    value(from * (1.0f - factor) + to * factor);
}

TweenScale* TweenScale::Begin(GameObject* object, float duration, const Vector3& scale)
{
    TweenScale* tween = UITweener::Begin<TweenScale>(object, duration);
    if (tween == nullptr)
        return nullptr;
    tween->from = tween->value();
    tween->to = scale;
    if (duration <= 0.0f) {
        tween->Sample(1.0f, true);
        tween->enabled(false);
    }
    return tween;
}

// ---- TweenRotation -----------------------------------------------------------------------

Quaternion TweenRotation::value() const
{
    return transform()->localRotation();
}

void TweenRotation::value(const Quaternion& v)
{
    transform()->localRotation(v);
}

void TweenRotation::SetStartToCurrentValue()
{
    from = value().eulerAngles();
}

void TweenRotation::SetEndToCurrentValue()
{
    to = value().eulerAngles();
}

void TweenRotation::OnUpdate(float factor, bool)
{
    // Slerp goes between the two orientations, while the other branch blends each angle by itself:
    // from 0 to 350 degrees it passes 175 halfway.
    if (quaternionLerp)
        value(Quaternion::Slerp(Quaternion::Euler(from), Quaternion::Euler(to), factor));
    else
        value(Quaternion::Euler(from * (1.0f - factor) + to * factor));
}

TweenRotation* TweenRotation::Begin(GameObject* object, float duration, const Quaternion& rotation)
{
    TweenRotation* tween = UITweener::Begin<TweenRotation>(object, duration);
    if (tween == nullptr)
        return nullptr;
    tween->from = tween->value().eulerAngles();
    tween->to = rotation.eulerAngles();
    if (duration <= 0.0f) {
        tween->Sample(1.0f, true);
        tween->enabled(false);
    }
    return tween;
}

// ---- TweenAlpha --------------------------------------------------------------------------

float TweenAlpha::value() const
{
    if (const UIWidget* w = gameObject()->GetComponent<UIWidget>())
        return w->alpha();
    if (const UIPanel* p = gameObject()->GetComponent<UIPanel>())
        return p->alpha();
    if (includeChildren) {
        if (const UIWidget* w = gameObject()->GetComponentInChildren<UIWidget>(true))
            return w->alpha();
    }
    return 1.0f;
}

void TweenAlpha::value(float v)
{
    // Every widget found gets the same alpha. The panel is written only when the object has no
    // widget of its own, matching value(), where the widget comes before the panel.
    if (includeChildren) {
        for (UIWidget* w : gameObject()->GetComponentsInChildren<UIWidget>(true))
            w->alpha(v);
        if (UIPanel* p = gameObject()->GetComponent<UIPanel>(); p && !gameObject()->GetComponent<UIWidget>())
            p->alpha(v);
        return;
    }
    if (UIWidget* w = gameObject()->GetComponent<UIWidget>())
        w->alpha(v);
    else if (UIPanel* p = gameObject()->GetComponent<UIPanel>())
        p->alpha(v);
}

void TweenAlpha::OnUpdate(float factor, bool)
{
    value(from * (1.0f - factor) + to * factor);
}

TweenAlpha* TweenAlpha::Begin(GameObject* object, float duration, float alpha, float delay)
{
    TweenAlpha* tween = UITweener::Begin<TweenAlpha>(object, duration, delay);
    if (tween == nullptr)
        return nullptr;
    // Starting from the present alpha lets a fade be turned round midway: UIToggle switched off at
    // 0.4 fades from 0.4, not from 1.
    tween->from = tween->value();
    tween->to = alpha;
    // The alpha is applied here without waiting for `delay`.
    if (duration <= 0.0f) {
        tween->Sample(1.0f, true);
        tween->enabled(false);
    }
    return tween;
}

// ---- TweenColor --------------------------------------------------------------------------

Color TweenColor::value() const
{
    if (const UIWidget* w = gameObject()->GetComponent<UIWidget>())
        return w->color();
    // The object's own widget is preferred; a child's colour stands in only with includeChildren,
    // and white is the answer when no widget is found.
    if (includeChildren) {
        if (const UIWidget* w = gameObject()->GetComponentInChildren<UIWidget>(true))
            return w->color();
    }
    return Color::white();
}

void TweenColor::value(const Color& v)
{
    if (includeChildren) {
        for (UIWidget* w : gameObject()->GetComponentsInChildren<UIWidget>(true))
            w->color(v);
        return;
    }
    if (UIWidget* w = gameObject()->GetComponent<UIWidget>())
        w->color(v);
}

void TweenColor::OnUpdate(float factor, bool)
{
    value(from * (1.0f - factor) + to * factor);
}

TweenColor* TweenColor::Begin(GameObject* object, float duration, const Color& color)
{
    TweenColor* tween = UITweener::Begin<TweenColor>(object, duration);
    if (tween == nullptr)
        return nullptr;
    tween->from = tween->value();
    tween->to = color;
    if (duration <= 0.0f) {
        tween->Sample(1.0f, true);
        tween->enabled(false);
    }
    return tween;
}

// ---- TweenWidth, TweenHeight -------------------------------------------------------------

int TweenWidth::value() const
{
    const UIWidget* w = gameObject()->GetComponent<UIWidget>();
    return w ? w->width() : 0;
}

void TweenWidth::value(int v)
{
    if (UIWidget* w = gameObject()->GetComponent<UIWidget>())
        w->width(v);
}

void TweenWidth::OnUpdate(float factor, bool)
{
    // Rounds to the nearest whole unit, halves away from zero: from 100 to 105 at 0.5 is 102.5,
    // written as 103.
    value(static_cast<int>(std::lround(static_cast<float>(from) * (1.0f - factor) + static_cast<float>(to) * factor)));
}

TweenWidth* TweenWidth::Begin(UIWidget* widget, float duration, int width)
{
    if (widget == nullptr)
        return nullptr;
    TweenWidth* tween = UITweener::Begin<TweenWidth>(widget->gameObject(), duration);
    tween->from = widget->width();
    tween->to = width;
    if (duration <= 0.0f) {
        tween->Sample(1.0f, true);
        tween->enabled(false);
    }
    return tween;
}

int TweenHeight::value() const
{
    // Without a widget the height reads as 0, and the setter below does nothing.
    const UIWidget* w = gameObject()->GetComponent<UIWidget>();
    return w ? w->height() : 0;
}

void TweenHeight::value(int v)
{
    if (UIWidget* w = gameObject()->GetComponent<UIWidget>())
        w->height(v);
}

void TweenHeight::OnUpdate(float factor, bool)
{
    value(static_cast<int>(std::lround(static_cast<float>(from) * (1.0f - factor) + static_cast<float>(to) * factor)));
}

TweenHeight* TweenHeight::Begin(UIWidget* widget, float duration, int height)
{
    if (widget == nullptr)
        return nullptr;
    TweenHeight* tween = UITweener::Begin<TweenHeight>(widget->gameObject(), duration);
    tween->from = widget->height();
    tween->to = height;
    // Applies the final height within this call, so the caller sees it on return.
    if (duration <= 0.0f) {
        tween->Sample(1.0f, true);
        tween->enabled(false);
    }
    return tween;
}

} // namespace engine
