#pragma once

#include "engine/core/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

class TweenManager;
class Sequence;

// How a tween with several loops plays them: each loop from the start again, back and forth,
// or each loop continuing from where the previous one ended.
enum class LoopType
{
    Restart,
    Yoyo,
    Incremental,
};

// A running value tween (or sequence of them). Tweens are owned by their manager, which steps
// them in the frame's update step, and are shared with whoever keeps the handle; a handle to
// a killed tween stays valid but the tween no longer moves (`IsActive` is false).
//
// Timing: the delay is counted first; then the start value is read through the getter (the
// value at that moment, not at creation) and the value moves along the ease. The step that
// reaches the end of the last loop sets exactly the end value and then runs the complete
// handlers; with auto-kill (the default) the tween is killed right after.
class Tween : public std::enable_shared_from_this<Tween>
{
public:
    using Callback = std::function<void()>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings. They take effect on later steps; set them right after creating the tween.
    Tween& SetEase(Ease ease, float overshootOrAmplitude = kDefaultOvershoot, float period = 0.0f);
    // A curve over the tween's time: curve time 0..1 is the loop's start and end, its value the
    // fraction of the change (it may leave 0..1 to overshoot, or end away from 1 to return).
    Tween& SetEase(AnimationCurve curve);
    Tween& SetDelay(float seconds);
    // loops: 1 plays once, -1 loops for ever. Values of 0 are taken as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetAutoKill(bool autoKill);
    // true: driven by the unscaled frame delta, so it keeps running while the game is paused.
    Tween& SetUpdate(bool ignoreTimeScale);
    // The end value is taken as an offset from the start value.
    Tween& SetRelative(bool relative = true);
    Tween& SetId(std::string id);
    // Anything the tween animates: lets `TweenManager::KillTarget` find it. Never dereferenced.
    Tween& SetTarget(const void* target);
    // The tween is killed (without completing) on the first step at which `alive` says false:
    // it must not write into an object that is gone.
    Tween& SetLink(std::function<bool()> alive);

    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnStepComplete(Callback callback);
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);

    // Control.
    void Play();
    void Pause();
    void TogglePause();
    // Jumps to the end (the end value is set, complete handlers run). No effect on a tween that
    // loops for ever, on a completed or on a killed one.
    void Complete();
    // Stops the tween for good; with `complete` it is first completed as by `Complete`.
    void Kill(bool complete = false);
    // Back to the start and playing again (the delay too, unless `includeDelay` is false).
    void Restart(bool includeDelay = true);
    // Back to the start (the start value is set if the tween had begun) and paused.
    void Rewind();
    // Jumps to `seconds` after the delay, counting all loops.
    void Goto(float seconds, bool andPlay = false);

    // State.
    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && !paused_ && !complete_; }
    bool IsComplete() const { return complete_; }
    bool IsPaused() const { return paused_; }
    bool IsStarted() const { return started_; }
    bool IgnoresTimeScale() const { return ignoreTimeScale_; }
    float Delay() const { return delay_; }
    // Seconds of one loop, or of all loops (infinity for a tween that loops for ever).
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    int Loops() const { return loops_; }
    int CompletedLoops() const { return completedLoops_; }
    const std::string& Id() const { return id_; }
    const void* Target() const { return target_; }

    // This tween's own speed factor on the frame's delta (1: the frame's pace).
    float timeScale = 1.0f;

protected:
    explicit Tween(float duration);

    // Reads the start values (once, when the delay is over).
    virtual void Startup() = 0;
    // Shows the moment `position` seconds into loop `loop` (0 = first).
    virtual void Render(int loop, float position) = 0;

    // The ease (or curve) at `position` seconds into a loop, as a fraction of the change.
    float EasedAt(float position) const;

    float duration_;
    LoopType loopType_ = LoopType::Restart;
    bool relative_ = false;

private:
    friend class TweenManager;
    friend class Sequence;

    void EnsureStarted();
    // Moves to `total` seconds after the delay; callbacks run when `fire` is set.
    void GotoTotal(float total, bool fire);
    // One frame step; false when the manager can drop the tween.
    bool Advance(float delta);
    void ReleaseCallbacks();

    Ease ease_ = kDefaultEase;
    float overshoot_ = kDefaultOvershoot;
    float period_ = 0.0f;
    std::optional<AnimationCurve> curve_;
    float delay_ = 0.0f;
    float delayElapsed_ = 0.0f;
    int loops_ = 1;
    int completedLoops_ = 0;
    float elapsed_ = 0.0f;
    bool autoKill_ = true;
    bool ignoreTimeScale_ = false;
    bool delayDone_ = false;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool paused_ = false;
    Sequence* owner_ = nullptr;
    std::string id_;
    const void* target_ = nullptr;
    std::function<bool()> link_;
    Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

using TweenPtr = std::shared_ptr<Tween>;

// How a value type is blended. Arithmetic types and glm vectors work out of the box;
// integers round to the nearest whole value; quaternions take the shorter arc.
template <typename T> struct TweenTraits
{
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Add(const T& a, const T& b) { return a + b; }
    static T Sub(const T& a, const T& b) { return a - b; }
    static T Scale(const T& a, float k) { return a * k; }
};

template <> struct TweenTraits<int>
{
    static int Lerp(int a, int b, float t)
    {
        return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * t));
    }
    static int Add(int a, int b) { return a + b; }
    static int Sub(int a, int b) { return a - b; }
    static int Scale(int a, float k) { return static_cast<int>(std::lround(static_cast<double>(a) * k)); }
};

template <> struct TweenTraits<double>
{
    static double Lerp(double a, double b, float t) { return a + (b - a) * static_cast<double>(t); }
    static double Add(double a, double b) { return a + b; }
    static double Sub(double a, double b) { return a - b; }
    static double Scale(double a, float k) { return a * static_cast<double>(k); }
};

template <> struct TweenTraits<glm::quat>
{
    static glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, t); }
    // Relative and incremental rotation tweens compose rotations.
    static glm::quat Add(const glm::quat& a, const glm::quat& b) { return a * b; }
    static glm::quat Sub(const glm::quat& a, const glm::quat& b) { return glm::inverse(b) * a; }
    static glm::quat Scale(const glm::quat& a, float k) { return glm::slerp(glm::quat(1, 0, 0, 0), a, k); }
};

// A tween of one value of type T through a getter and a setter.
template <typename T> class Tweener final : public Tween
{
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    Tweener(Getter getter, Setter setter, T endValue, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue)
    {}

    // Plays from `fromValue` to the value the getter gives now, and shows `fromValue` at once.
    Tweener& From(T fromValue)
    {
        end_ = getter_ ? getter_() : end_;
        start_ = fromValue;
        startFixed_ = true;
        if (setter_)
            setter_(start_);
        return *this;
    }
    // Plays from the given end value (taken as the start) back to the current value.
    Tweener& From() { return From(end_); }

    // Changes the end value; `snapStartValue` reads the start value again now.
    void ChangeEndValue(T endValue, bool snapStartValue = false)
    {
        end_ = endValue;
        if (snapStartValue && getter_)
            start_ = getter_();
    }

    const T& StartValue() const { return start_; }
    const T& EndValue() const { return end_; }

protected:
    void Startup() override
    {
        if (startFixed_)
            return;
        if (getter_)
            start_ = getter_();
        if (relative_)
            end_ = TweenTraits<T>::Add(start_, end_);
    }

    void Render(int loop, float position) override
    {
        const bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
        const float eased = EasedAt(backwards ? duration_ - position : position);
        T from = start_;
        T to = end_;
        if (loopType_ == LoopType::Incremental && loop > 0) {
            const T offset = TweenTraits<T>::Scale(TweenTraits<T>::Sub(end_, start_), static_cast<float>(loop));
            from = TweenTraits<T>::Add(from, offset);
            to = TweenTraits<T>::Add(to, offset);
        }
        // The ends are set exactly: a blend at 1 may differ from the end value in the last bit.
        const T value = eased == 1.0f ? to : eased == 0.0f ? from : TweenTraits<T>::Lerp(from, to, eased);
        if (setter_)
            setter_(value);
    }

private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
    bool startFixed_ = false;
};

// Tweens (and callbacks and pauses) laid out on one time line, played as one tween. A tween
// placed in a sequence is stepped by it only; its own delay moves its place on the line.
class Sequence final : public Tween
{
public:
    Sequence() : Tween(0.0f) {}

    // After everything placed so far.
    Sequence& Append(const TweenPtr& tween);
    // At the same start as the last appended or inserted item.
    Sequence& Join(const TweenPtr& tween);
    Sequence& Insert(float atPosition, const TweenPtr& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float atPosition, Callback callback);

protected:
    void Startup() override {}
    void Render(int loop, float position) override;

private:
    struct Item
    {
        TweenPtr tween;
        Callback callback;
        float start = 0.0f;
        float length = 0.0f;
        bool begun = false;
        float local = 0.0f;
    };
    void Place(float start, const TweenPtr& tween);

    std::vector<Item> items_;
    float lastStart_ = 0.0f;
    float position_ = 0.0f;
    int loop_ = 0;
};

// Owns and steps tweens. `Main()` is the game's manager, stepped once per frame in the update
// step with the frame's scaled and unscaled deltas; tests make their own.
class TweenManager
{
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager& Main();

    // Tweens (with their counts) come from the objects' size-class pools: a battle's screen starts
    // some at every kill, and the pools hand their room back without the heap.
    template <typename T>
    std::shared_ptr<Tweener<T>> To(typename Tweener<T>::Getter getter, typename Tweener<T>::Setter setter, T endValue,
                                   float duration)
    {
        auto tween = std::allocate_shared<Tweener<T>>(detail::PoolAllocator<Tweener<T>>(), std::move(getter),
                                                      std::move(setter), endValue, duration);
        Add(tween);
        return tween;
    }

    // A tween that moves nothing: its handlers run after `seconds` (a delayed call).
    TweenPtr DelayedCall(float seconds, Tween::Callback callback, bool ignoreTimeScale = false);

    std::shared_ptr<Sequence> NewSequence();

    // Steps every tween not paused by the frame's delta (scaled, or unscaled for tweens that
    // ignore the time scale). Tweens created during the step begin on the next one.
    void Update(float deltaTime, float unscaledDeltaTime);

    // Each returns how many tweens it reached.
    int KillAll(bool complete = false);
    // Drops every tween at once without running any handler (the world they animate is gone).
    void Clear();
    int Kill(std::string_view id, bool complete = false);
    int KillTarget(const void* target, bool complete = false);
    int Complete(std::string_view id);
    bool IsTweening(std::string_view id) const;
    // Tweens still alive (killed ones leave at the next step).
    int ActiveCount() const;

private:
    void Add(const TweenPtr& tween);
    template <typename F> int ForEachAlive(F&& f);

    std::vector<TweenPtr> tweens_;
    std::vector<TweenPtr> added_;
    bool updating_ = false;
};

} // namespace engine
