/*
 * Moves tweens along their time, lays them out in sequences and steps them from a manager.
 * TweenManager::Update calls Advance, which counts the delay, starts the tween once and hands the
 * new total time to GotoTotal. GotoTotal splits that time into a loop and a position, calls the
 * virtual Render and then runs the handlers. A Sequence renders by driving its nested tweens
 * through the same GotoTotal, so the manager skips tweens that have an owner. Handlers may kill,
 * restart or create tweens, hence the repeated killed_ checks and the copies made before calls.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

namespace engine {

// ---- Tween -------------------------------------------------------------------------------

Tween::Tween(float duration) : duration_(std::max(duration, 0.0f)) {}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period)
{
    ease_ = ease;
    overshoot_ = overshootOrAmplitude;
    period_ = period;
    // EasedAt prefers a curve when one is set, so choosing a named ease has to remove it.
    curve_.reset();
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve)
{
    curve_ = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    delay_ = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type)
{
    // Any negative count becomes -1 and 0 becomes 1, so loops_ is never 0 and a test for below
    // zero means endless.
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill)
{
    autoKill_ = autoKill;
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale)
{
    ignoreTimeScale_ = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetRelative(bool relative)
{
    relative_ = relative;
    return *this;
}

Tween& Tween::SetId(std::string id)
{
    id_ = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const void* target)
{
    target_ = target;
    return *this;
}

Tween& Tween::SetLink(std::function<bool()> alive)
{
    link_ = std::move(alive);
    return *this;
}

Tween& Tween::OnStart(Callback callback)
{
    onStart_ = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(Callback callback)
{
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(Callback callback)
{
    onStepComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback)
{
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(Callback callback)
{
    onKill_ = std::move(callback);
    return *this;
}

void Tween::Play()
{
    paused_ = false;
}

void Tween::Pause()
{
    paused_ = true;
}

void Tween::TogglePause()
{
    paused_ = !paused_;
}

float Tween::Duration(bool includeLoops) const
{
    if (!includeLoops)
        return duration_;
    if (loops_ < 0)
        return std::numeric_limits<float>::infinity();
    return duration_ * static_cast<float>(loops_);
}

float Tween::Elapsed(bool includeLoops) const
{
    if (includeLoops || duration_ <= 0.0f)
        return elapsed_;
    // A completed tween has counted its last loop too, so the subtraction below would give 0
    // instead of the full loop.
    if (complete_)
        return duration_;
    return elapsed_ - static_cast<float>(completedLoops_) * duration_;
}

float Tween::EasedAt(float position) const
{
    // A zero-length tween counts as being at its end, which also avoids dividing by zero.
    const float fraction = duration_ > 0.0f ? std::clamp(position / duration_, 0.0f, 1.0f) : 1.0f;
    if (curve_)
        return curve_->Evaluate(fraction);
    return EaseValue(ease_, fraction, overshoot_, period_);
}

void Tween::EnsureStarted()
{
    if (started_)
        return;
    // Set before Startup and the handler run, so a handler that calls Goto or Complete does not
    // start the tween a second time.
    started_ = true;
    Startup();
    if (onStart_) {
        // A copy: the handler may replace itself.
        Callback callback = onStart_;
        callback();
    }
}

// Sets the tween to an absolute time. With a duration of 2 and 3 loops, a total of 5 gives loop 2
// at position 1; a total of 6 or more gives loop 2 at position 2, so the last loop's end is shown
// and not the start of a fourth.
void Tween::GotoTotal(float total, bool fire)
{
    const bool wasComplete = complete_;
    const float full = Duration(true);
    bool done = false;
    int loop = 0;
    float position = 0.0f;
    if (duration_ <= 0.0f) {
        // Nothing to wait for: a zero-length tween is at its end at once, whatever its loops.
        done = true;
        loop = std::max(loops_, 1) - 1;
        total = 0.0f;
    } else if (loops_ >= 0 && total >= full) {
        done = true;
        loop = loops_ - 1;
        position = duration_;
        total = full;
    } else {
        total = std::max(total, 0.0f);
        loop = static_cast<int>(std::floor(total / duration_));
        position = total - static_cast<float>(loop) * duration_;
        // Rounding in the subtraction can leave a tiny negative position.
        if (position < 0.0f)
            position = 0.0f;
    }
    const int loopsNow = done ? std::max(loops_, 1) : loop;
    // Loops finished since the last call. One long step can cross several, and each is reported
    // below; moving back makes this negative and reports none.
    const int crossed = loopsNow - completedLoops_;
    completedLoops_ = loopsNow;
    elapsed_ = total;
    complete_ = done;
    // The state is updated before this call, so setters and handlers that query the tween see the
    // new time.
    Render(loop, position);
    if (!fire)
        return;
    if (onUpdate_) {
        Callback callback = onUpdate_;
        callback();
    }
    // A handler that kills the tween does not undo what this step reached: a tween that got to
    // its end still reports its loops and its completion.
    for (int i = 0; i < crossed && onStepComplete_; ++i) {
        Callback callback = onStepComplete_;
        callback();
    }
    // wasComplete keeps completion from being reported twice; complete_ is read again because a
    // handler above may have restarted the tween.
    if (done && !wasComplete && complete_ && onComplete_) {
        Callback callback = onComplete_;
        callback();
    }
}

bool Tween::Advance(float delta)
{
    if (killed_)
        return false;
    if (paused_ || complete_)
        return true;
    // Checked before the delay is counted, so a tween whose object has gone is dropped while still
    // waiting as well.
    if (link_ && !link_()) {
        Kill(false);
        return false;
    }
    float remaining = delta;
    if (!delayDone_) {
        delayElapsed_ += delta;
        if (delayElapsed_ < delay_)
            return true;
        // Time beyond the delay is carried into the tween: with a delay of 0.5, 0.4 already
        // counted and a delta of 0.2, the tween starts 0.1 in.
        remaining = delayElapsed_ - delay_;
        delayElapsed_ = delay_;
        delayDone_ = true;
    }
    EnsureStarted();
    // The start handler may have killed the tween.
    if (killed_)
        return false;
    GotoTotal(elapsed_ + remaining, true);
    if (complete_ && autoKill_ && !killed_)
        Kill(false);
    return !killed_;
}

void Tween::Complete()
{
    // An endless tween has no end to jump to, and a nested one takes its time from its sequence.
    if (killed_ || complete_ || loops_ < 0 || owner_ != nullptr)
        return;
    delayDone_ = true;
    paused_ = false;
    EnsureStarted();
    if (killed_)
        return;
    GotoTotal(Duration(true), true);
    if (complete_ && autoKill_ && !killed_)
        Kill(false);
}

void Tween::Kill(bool complete)
{
    if (killed_)
        return;
    // Complete may already kill the tween through auto-kill, in which case the kill handler has
    // run and must not run again.
    if (complete)
        Complete();
    if (killed_)
        return;
    killed_ = true;
    if (onKill_) {
        Callback callback = onKill_;
        callback();
    }
}

void Tween::Restart(bool includeDelay)
{
    if (killed_)
        return;
    paused_ = false;
    delayElapsed_ = 0.0f;
    delayDone_ = !includeDelay || delay_ <= 0.0f;
    completedLoops_ = 0;
    complete_ = false;
    elapsed_ = 0.0f;
    // Shows the start value without this tween's own handlers. Before the first start there is no
    // start value to show.
    if (started_)
        GotoTotal(0.0f, false);
    // GotoTotal marks a zero-length tween complete even at time 0, and Advance would then skip it.
    complete_ = false;
}

void Tween::Rewind()
{
    Restart(true);
    paused_ = true;
}

void Tween::Goto(float seconds, bool andPlay)
{
    if (killed_)
        return;
    delayDone_ = true;
    EnsureStarted();
    if (killed_)
        return;
    // Moving back lowers the loop count to the target's loop, so that GotoTotal reports no loop
    // again. With a duration of 2, going from 5 to 3 sets the count to 1.
    if (seconds < elapsed_)
        completedLoops_ = duration_ > 0.0f ? static_cast<int>(std::floor(std::max(seconds, 0.0f) / duration_)) : 0;
    // Cleared so that a jump to the end reports completion, even if the tween had completed
    // before.
    complete_ = false;
    GotoTotal(seconds, true);
    paused_ = !andPlay;
    if (complete_ && autoKill_ && !killed_)
        Kill(false);
}

void Tween::ReleaseCallbacks()
{
    // Handlers often hold what they animate; a dead tween lets go of them.
    link_ = nullptr;
    onStart_ = onUpdate_ = onStepComplete_ = onComplete_ = onKill_ = nullptr;
}

// ---- Sequence ----------------------------------------------------------------------------

void Sequence::Place(float start, const TweenPtr& tween)
{
    // A tween can have one owner only, and the line is fixed once the sequence has started; such
    // calls are ignored.
    if (!tween || tween.get() == this || tween->owner_ != nullptr || started_)
        return;
    tween->owner_ = this;
    // The delay becomes part of the item's start instead. Auto-kill is turned off because a
    // looping or reversed sequence needs the tween again after its end.
    tween->delayDone_ = true;
    tween->autoKill_ = false;
    Item item;
    item.start = start + tween->delay_;
    // A nested tween that loops for ever takes the place of one loop.
    item.length = tween->loops_ < 0 ? tween->duration_ : tween->Duration(true);
    item.tween = tween;
    lastStart_ = start;
    duration_ = std::max(duration_, item.start + item.length);
    items_.push_back(std::move(item));
}

Sequence& Sequence::Append(const TweenPtr& tween)
{
    Place(duration_, tween);
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween)
{
    Place(lastStart_, tween);
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const TweenPtr& tween)
{
    Place(std::max(atPosition, 0.0f), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    if (!started_)
        duration_ += std::max(seconds, 0.0f);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback)
{
    return InsertCallback(duration_, std::move(callback));
}

Sequence& Sequence::InsertCallback(float atPosition, Callback callback)
{
    if (started_ || !callback)
        return *this;
    Item item;
    item.callback = std::move(callback);
    item.start = std::max(atPosition, 0.0f);
    // Stretches the line so that a callback placed past its end is still reached.
    duration_ = std::max(duration_, item.start);
    items_.push_back(std::move(item));
    return *this;
}

void Sequence::Render(int loop, float position)
{
    // Odd Yoyo loops run the line in reverse: with a duration of 2, position 0.5 of loop 1 is
    // point 1.5 on the line.
    const bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    const float at = backwards ? duration_ - position : position;
    if (loop > loop_ && loopType_ != LoopType::Yoyo) {
        // The loop just left is first played to its end, so that nothing on it is skipped.
        Render(loop_, duration_);
    }
    if (loop != loop_ && loopType_ != LoopType::Yoyo) {
        // A new loop starts again from the beginning of the line.
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
            if (it->tween && it->begun) {
                it->tween->completedLoops_ = 0;
                it->tween->complete_ = false;
                it->tween->GotoTotal(0.0f, false);
                it->local = 0.0f;
            }
            it->begun = false;
        }
        position_ = 0.0f;
    }
    loop_ = loop;
    // Direction comes from the movement on the line, not from the loop type, so jumping back with
    // Goto also counts as backwards. Standing still counts as forward, which lets callbacks at 0
    // run on the first render.
    const bool forward = at >= position_;
    position_ = at;
    auto step = [&](Item& item) {
        if (item.callback) {
            // begun makes a callback run once per forward pass; moving back before its start arms
            // it again.
            if (forward && !item.begun && at >= item.start) {
                item.begun = true;
                Callback callback = item.callback;
                callback();
            } else if (!forward && at < item.start) {
                item.begun = false;
            }
            return;
        }
        if (!item.tween || item.tween->killed_)
            return;
        if (at < item.start && !item.begun)
            return;
        const float local = std::clamp(at - item.start, 0.0f, item.length);
        // A newly reached tween is rendered even at local time 0. After that an unchanged local
        // time is skipped, so a finished tween does not keep overwriting a value that a later item
        // animates.
        if (!item.begun) {
            item.begun = true;
            item.tween->EnsureStarted();
        } else if (local == item.local) {
            return;
        }
        if (local < item.local) {
            // The same correction as in Tween::Goto: loops being replayed must not be counted as
            // already done.
            item.tween->completedLoops_ =
                item.tween->duration_ > 0.0f ? static_cast<int>(std::floor(local / item.tween->duration_)) : 0;
            item.tween->complete_ = false;
        }
        item.local = local;
        item.tween->GotoTotal(local, true);
    };
    if (forward) {
        for (Item& item : items_)
            step(item);
    } else {
        // Going back, later items are undone first, so where several tweens set the same value the
        // earliest one has the last word.
        for (auto it = items_.rbegin(); it != items_.rend(); ++it)
            step(*it);
    }
}

// ---- TweenManager ------------------------------------------------------------------------

TweenManager& TweenManager::Main()
{
    static TweenManager manager;
    return manager;
}

void TweenManager::Add(const TweenPtr& tween)
{
    // tweens_ must not grow while Update walks it; new tweens wait in added_ until the step is
    // over.
    if (updating_)
        added_.push_back(tween);
    else
        tweens_.push_back(tween);
}

TweenPtr TweenManager::DelayedCall(float seconds, Tween::Callback callback, bool ignoreTimeScale)
{
    // Having no length, the tween completes on the step that ends its delay, and the missing
    // getter and setter are skipped.
    auto tween = To<float>(nullptr, nullptr, 0.0f, 0.0f);
    tween->SetDelay(seconds).SetUpdate(ignoreTimeScale).OnComplete(std::move(callback));
    return tween;
}

std::shared_ptr<Sequence> TweenManager::NewSequence()
{
    auto sequence = std::allocate_shared<Sequence>(detail::PoolAllocator<Sequence>());
    sequence->SetEase(Ease::Linear);
    Add(sequence);
    return sequence;
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime)
{
    // A handler that calls Update again is ignored, so no tween is stepped twice within one pass.
    if (updating_)
        return;
    updating_ = true;
    // Index loop: handlers may kill or add tweens while this runs.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        // This copy keeps the tween alive if a handler calls Clear, which empties the list; the
        // loop condition reads the size afresh for the same reason.
        TweenPtr tween = tweens_[i];
        if (tween->owner_ != nullptr)
            continue;
        tween->Advance((tween->ignoreTimeScale_ ? unscaledDeltaTime : deltaTime) * tween->timeScale);
    }
    updating_ = false;
    // Nested tweens leave the list here and live on through their sequence. Killed ones lose their
    // handlers only now, after the stepping is finished.
    std::erase_if(tweens_, [](const TweenPtr& tween) {
        if (tween->owner_ != nullptr)
            return true;
        if (!tween->killed_)
            return false;
        tween->ReleaseCallbacks();
        return true;
    });
    for (TweenPtr& tween : added_)
        tweens_.push_back(std::move(tween));
    added_.clear();
}

template <typename F> int TweenManager::ForEachAlive(F&& f)
{
    // A snapshot: killing runs handlers, which may create tweens.
    std::vector<TweenPtr> all = tweens_;
    all.insert(all.end(), added_.begin(), added_.end());
    int count = 0;
    for (const TweenPtr& tween : all) {
        // Checked as the loop gets there, so a tween killed by an earlier one's handler is not
        // counted. Nested tweens are reached only through their sequence.
        if (tween->killed_ || tween->owner_ != nullptr)
            continue;
        if (f(*tween))
            ++count;
    }
    return count;
}

int TweenManager::KillAll(bool complete)
{
    return ForEachAlive([complete](Tween& tween) {
        tween.Kill(complete);
        return true;
    });
}

void TweenManager::Clear()
{
    // The lists are emptied before any handler is released; the local copy keeps the tweens alive
    // meanwhile.
    std::vector<TweenPtr> all = std::move(tweens_);
    all.insert(all.end(), added_.begin(), added_.end());
    tweens_.clear();
    added_.clear();
    for (const TweenPtr& tween : all) {
        tween->killed_ = true;
        tween->ReleaseCallbacks();
    }
}

int TweenManager::Kill(std::string_view id, bool complete)
{
    return ForEachAlive([&](Tween& tween) {
        if (tween.id_ != id)
            return false;
        tween.Kill(complete);
        return true;
    });
}

int TweenManager::KillTarget(const void* target, bool complete)
{
    // Tweens without a target hold null, so a null argument would otherwise match every one of
    // them.
    if (target == nullptr)
        return 0;
    return ForEachAlive([&](Tween& tween) {
        if (tween.target_ != target)
            return false;
        tween.Kill(complete);
        return true;
    });
}

int TweenManager::Complete(std::string_view id)
{
    return ForEachAlive([&](Tween& tween) {
        // Leaves out tweens that Tween::Complete would refuse, so the count covers only those it
        // acts on.
        if (tween.id_ != id || tween.complete_ || tween.loops_ < 0)
            return false;
        tween.Complete();
        return true;
    });
}

bool TweenManager::IsTweening(std::string_view id) const
{
    // Looks at added_ too, so a tween created during the current step is already found.
    auto match = [&](const TweenPtr& tween) { return !tween->killed_ && tween->owner_ == nullptr && tween->id_ == id; };
    return std::any_of(tweens_.begin(), tweens_.end(), match) || std::any_of(added_.begin(), added_.end(), match);
}

int TweenManager::ActiveCount() const
{
    auto alive = [](const TweenPtr& tween) { return !tween->killed_ && tween->owner_ == nullptr; };
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), alive) +
                            std::count_if(added_.begin(), added_.end(), alive));
}

} // namespace engine
