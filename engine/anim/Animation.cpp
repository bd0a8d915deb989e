/*
 * Plays animation clips on an object's transform hierarchy, blending several at once by weight and
 * layer. Play calls only change the states' flags, weights and fades; Step then advances the live
 * states, starts queued ones whose turn has come, writes the blended pose and sends the clip
 * events last. A queued play works on a copy of a state, which goes to a per-thread stock once it
 * has stopped. Two flags tie this together: liveDirty_ must be set when a state starts, stops or
 * leaves the list, bindingsDirty_ when the clips or their targets change.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace engine {

SP_REGISTER_COMPONENT(Animation, "Animation", Field("clip", &Animation::clipPath),
                      Field("playAutomatically", &Animation::playAutomatically),
                      Field("wrapMode", &Animation::wrapMode), Field("cullingType", &Animation::cullingType));

namespace {

// A copy queued from "Run" answers to "Run - Queued Clone".
constexpr std::string_view kQueuedSuffix = " - Queued Clone";

// Room a player is made with: the states playing or waiting at once (a clip cross-faded in again
// every frame keeps a copy fading for each frame of its fade), and the clip events of one step.
constexpr size_t kLiveRoom = 24;
constexpr size_t kEventsRoom = 8;

// Stock of stopped copies, shared by the players of one thread. DropStopped fills it and
// MakeQueuedCopy takes from it, so a clip queued again and again reuses states instead of
// allocating them.
std::vector<std::unique_ptr<AnimationState>>& StoppedCopies()
{
    thread_local std::vector<std::unique_ptr<AnimationState>> stock;
    return stock;
}

} // namespace

// A queued copy's name is put together only when first asked for, so making a copy costs no text
// building. MakeQueuedCopy clears name_ for this reason: a reused copy would otherwise keep its
// former name.
const std::string& AnimationState::name() const
{
    if (name_.empty() && isQueuedClone())
        name_.assign(queuedFrom_).append(kQueuedSuffix);
    return name_;
}

bool AnimationState::NameIs(std::string_view name) const
{
    if (!isQueuedClone())
        return name_ == name;
    // Compares against the two parts without building the name. The length test comes first so
    // that prefix and suffix cannot overlap in a shorter text.
    return name.size() == queuedFrom_.size() + kQueuedSuffix.size() && name.starts_with(queuedFrom_) &&
           name.ends_with(kQueuedSuffix);
}

void AnimationState::enabled(bool value)
{
    // Only a change from off to on makes an event at exactly the current time due; enabling a
    // running state again must not send it twice.
    if (value && !enabled_)
        eventsFromStart_ = true;
    enabled_ = value;
    // Switching a queued copy off also takes it out of the queue. Being neither enabled nor
    // waiting, it is then dropped as stopped by a later step.
    if (!value)
        waiting_ = false;
    if (owner_)
        owner_->liveDirty_ = true;
}

void AnimationState::time(float value)
{
    time_ = value;
    // An event lying exactly at the new time is sent by the next advance; without this flag the
    // interval would start just after it.
    eventsFromStart_ = true;
}

Animation::Animation(const Animation& other)
    : Component(other), clipPath(other.clipPath), playAutomatically(other.playAutomatically), wrapMode(other.wrapMode),
      cullingType(other.cullingType), defaultClip_(other.defaultClip_)
{
    // Only the clips and their settings are taken over. Queued copies, play positions and weights
    // belong to the other player's run, and its bindings are slot numbers into its own table.
    for (const auto& state : other.states_) {
        if (state->isQueuedClone())
            continue;
        auto copy = std::make_unique<AnimationState>();
        copy->name_ = state->name_;
        copy->clip_ = state->clip_;
        copy->speed = state->speed;
        copy->layer = state->layer;
        copy->wrapMode = state->wrapMode;
        copy->owner_ = this;
        states_.push_back(std::move(copy));
    }
}

Animation::~Animation() = default;

// Sets only the default clip; a state for it is added when Play is called without a name.
void Animation::clip(std::shared_ptr<const AnimationClip> value)
{
    defaultClip_ = std::move(value);
}

bool Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name)
{
    if (!clip)
        return false;
    // A clip of the same name is replaced together with the copies queued from it. This must come
    // before the name is moved into the new state.
    RemoveClip(name);
    auto state = std::make_unique<AnimationState>();
    state->name_ = std::move(name);
    state->clip_ = std::move(clip);
    state->owner_ = this;
    states_.push_back(std::move(state));
    bindingsDirty_ = true;
    liveDirty_ = true;
    return true;
}

// Copies queued from the state go with it, since they may read its bindings through bindingsFrom_.
// Both flags are needed: live_ holds raw pointers to the removed states, and the slots have to be
// assigned anew.
void Animation::RemoveClip(std::string_view name)
{
    const size_t before = states_.size();
    std::erase_if(states_,
                  [&](const std::unique_ptr<AnimationState>& s) { return s->NameIs(name) || s->queuedFrom_ == name; });
    if (states_.size() != before)
        bindingsDirty_ = liveDirty_ = true;
}

void Animation::RemoveClip(const AnimationClip* clip)
{
    // Queued copies share their source's clip pointer, so they are removed in the same pass as the
    // state they read from.
    std::erase_if(states_, [&](const std::unique_ptr<AnimationState>& s) { return s->clip_.get() == clip; });
    bindingsDirty_ = liveDirty_ = true;
}

std::shared_ptr<const AnimationClip> Animation::GetClip(std::string_view name) const
{
    AnimationState* state = Find(name);
    return state ? state->clip_ : nullptr;
}

int Animation::GetClipCount() const
{
    return static_cast<int>(std::count_if(
        states_.begin(), states_.end(), [](const std::unique_ptr<AnimationState>& s) { return !s->isQueuedClone(); }));
}

// Returns the first match in list order. With several copies queued from one state, which all bear
// the same name, that is the oldest one still in the list.
AnimationState* Animation::Find(std::string_view name) const
{
    for (const auto& state : states_)
        if (state->NameIs(name))
            return state.get();
    return nullptr;
}

AnimationState* Animation::GetState(std::string_view name)
{
    return Find(name);
}

std::vector<AnimationState*> Animation::states()
{
    std::vector<AnimationState*> out;
    out.reserve(states_.size());
    for (const auto& state : states_)
        out.push_back(state.get());
    return out;
}

// Resets the state but leaves it in states_, so callers may stop states while looping over that
// list or live_. A stopped copy is only noted in stoppedCopies_; DropStopped removes it later.
// With time_ back at 0, the next play starts from the beginning.
void Animation::StopState(AnimationState& state)
{
    if (state.isQueuedClone())
        stoppedCopies_ = true;
    state.enabled_ = false;
    state.waiting_ = false;
    liveDirty_ = true;
    state.time_ = 0.0f;
    state.weight = 0.0f;
    state.fading_ = false;
    state.stopWhenFaded_ = false;
    state.eventsFromStart_ = true;
}

void Animation::StartFade(AnimationState& state, float target, float fadeLength, bool stopWhenFaded)
{
    // Without a length the target weight applies at once, which also avoids the division below.
    if (fadeLength <= 0.0f) {
        state.weight = target;
        state.fading_ = false;
        if (stopWhenFaded && target <= 0.0f)
            StopState(state);
        return;
    }
    state.fadeTarget_ = target;
    // The rate is fixed at the start and measured from the current weight: from 0.2 to 1 over 0.4
    // s gives 0.8 / 0.4 = 2 per second.
    state.fadeRate_ = std::abs(target - state.weight) / fadeLength;
    state.fading_ = state.fadeRate_ > 0.0f;
    state.stopWhenFaded_ = stopWhenFaded;
    // A state already at its target has rate 0 and is not marked as fading, so Step would never
    // finish it; the stop has to happen here.
    if (!state.fading_ && stopWhenFaded && target <= 0.0f)
        StopState(state);
}

void Animation::StopOthers(const AnimationState& keep, PlayMode mode, float fadeLength)
{
    for (const auto& state : states_) {
        AnimationState& other = *state;
        // Waiting copies are spared, so starting one clip does not empty the queue.
        if (&other == &keep || other.waiting_ || !other.enabled_)
            continue;
        if (mode == PlayMode::StopSameLayer && other.layer != keep.layer)
            continue;
        // For example, a state at weight 0.3 fading by 5 per second, faded again over 0.1 s, keeps
        // its pace because 5 * 0.1 = 0.5 covers the 0.3; a new fade would slow it to 3 per second.
        if (fadeLength > 0.0f) {
            // A state already fading out keeps its pace when that is the quicker: a fade made
            // again before the last one ended (a clip queued every frame) would otherwise slow the
            // others' fade at each call, so that they never reached zero and stayed in the list.
            if (other.fading_ && other.stopWhenFaded_ && other.fadeTarget_ <= 0.0f &&
                other.fadeRate_ * fadeLength >= other.weight)
                continue;
            StartFade(other, 0.0f, fadeLength, true);
        } else {
            StopState(other);
        }
    }
}

bool Animation::Play(PlayMode mode)
{
    if (!defaultClip_)
        return false;
    // Added under the clip's own name on first use. If a state of that name exists, it is the one
    // played, whichever clip it holds.
    if (!Find(defaultClip_->name))
        AddClip(defaultClip_, defaultClip_->name);
    return Play(defaultClip_->name, mode);
}

// Does not touch the time: a state already playing runs on from where it is. An unknown name
// returns false before anything else is stopped.
bool Animation::Play(std::string_view name, PlayMode mode)
{
    AnimationState* state = Find(name);
    if (!state)
        return false;
    StopOthers(*state, mode, 0.0f);
    state->enabled(true);
    state->waiting_ = false;
    liveDirty_ = true;
    state->weight = 1.0f;
    state->fading_ = false;
    state->stopWhenFaded_ = false;
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength, PlayMode mode)
{
    AnimationState* state = Find(name);
    if (!state)
        return;
    if (fadeLength <= 0.0f) {
        Play(name, mode);
        return;
    }
    // A state that is off fades in from 0. One already playing, even one fading out, turns around
    // from its present weight, so the pose does not jump.
    if (!state->enabled_) {
        state->enabled(true);
        state->weight = 0.0f;
    }
    state->waiting_ = false;
    liveDirty_ = true;
    StartFade(*state, 1.0f, fadeLength, false);
    StopOthers(*state, mode, fadeLength);
}

// Leaves the other states alone, unlike CrossFade. A blend down to 0 does not stop the state
// either: it stays enabled and its time and events go on.
void Animation::Blend(std::string_view name, float targetWeight, float fadeLength)
{
    AnimationState* state = Find(name);
    if (!state)
        return;
    if (!state->enabled_) {
        state->enabled(true);
        state->weight = 0.0f;
    }
    state->waiting_ = false;
    liveDirty_ = true;
    StartFade(*state, targetWeight, fadeLength, false);
}

// Gives a queued play its own time, weight and fade, so a clip can follow or overlap itself. The
// source keeps its own play state unless the play started here stops it.
AnimationState* Animation::MakeQueuedCopy(const AnimationState& source, float fadeLength, QueueMode queue,
                                          PlayMode mode)
{
    std::unique_ptr<AnimationState> copy;
    std::vector<std::unique_ptr<AnimationState>>& stopped = StoppedCopies();
    if (stopped.empty()) {
        copy = std::make_unique<AnimationState>();
    } else {
        // A stopped copy, set back to what a new state holds; its texts and bindings keep their room.
        copy = std::move(stopped.back());
        stopped.pop_back();
        copy->weight = 0.0f;
        copy->enabled_ = false;
        copy->time_ = 0.0f;
        copy->eventsFromStart_ = true;
        copy->fadeTarget_ = 0.0f;
        copy->fadeRate_ = 0.0f;
        copy->fading_ = false;
        copy->stopWhenFaded_ = false;
        copy->waiting_ = false;
        copy->appliedWeight_ = 0.0f;
    }
    copy->name_.clear();
    copy->queuedFrom_.assign(source.name());
    copy->clip_ = source.clip_;
    copy->speed = source.speed;
    copy->layer = source.layer;
    copy->wrapMode = source.wrapMode;
    // The state that really holds the slots: a copy made from a lasting state has none of its own
    // and points to that state.
    const AnimationState& bound = source.bindingsFrom_ ? *source.bindingsFrom_ : source;
    // A copy made from another copy takes the slots by value, because its source may be dropped
    // and reused while this one still plays. A lasting state can be pointed to, since RemoveClip
    // takes its copies along.
    if (source.isQueuedClone()) {
        copy->bindingsFrom_ = nullptr;
        copy->bindings_.assign(bound.bindings_.begin(), bound.bindings_.end());
    } else {
        copy->bindingsFrom_ = &source;
        copy->bindings_.clear();
    }
    copy->queueFade_ = fadeLength;
    copy->queuePlayMode_ = mode;
    AnimationState* raw = copy.get();
    copy->owner_ = this;
    states_.push_back(std::move(copy));
    liveDirty_ = true;
    // A slot count that differs from the clip's track count means the source has not been bound
    // yet, so a rebind is due before sampling.
    if (bound.bindings_.size() != (source.clip_ ? source.clip_->tracks.size() : 0))
        bindingsDirty_ = true;
    if (queue == QueueMode::PlayNow) {
        raw->enabled(true);
        raw->weight = 0.0f;
        StartFade(*raw, 1.0f, fadeLength, false);
        StopOthers(*raw, mode, fadeLength);
        if (fadeLength <= 0.0f)
            raw->weight = 1.0f;
    } else {
        // Step starts the copy as soon as OthersDone allows it.
        raw->waiting_ = true;
    }
    // The copies this play stopped give their room to the next one.
    if (stoppedCopies_)
        DropStopped();
    // Still valid after the drop: the new copy is enabled or waiting, and moving list entries
    // moves only the owning pointers, not the states.
    return raw;
}

AnimationState* Animation::CrossFadeQueued(std::string_view name, float fadeLength, QueueMode queue, PlayMode mode)
{
    // The copies that stopped since the last step go first: a player that does not step (switched
    // off) would otherwise keep every copy a queued play stopped, and this one takes the room of one.
    if (stoppedCopies_)
        DropStopped();
    // Looked up after the drop, since the name may be that of a queued copy which has just left
    // the list.
    AnimationState* source = Find(name);
    if (!source)
        return nullptr;
    return MakeQueuedCopy(*source, std::max(fadeLength, 0.0f), queue, mode);
}

AnimationState* Animation::PlayQueued(std::string_view name, QueueMode queue, PlayMode mode)
{
    return CrossFadeQueued(name, 0.0f, queue, mode);
}

void Animation::Stop()
{
    for (const auto& state : states_)
        StopState(*state);
    // Dropping comes after the loop because it moves and erases entries of states_.
    DropStopped();
}

void Animation::Stop(std::string_view name)
{
    // Stopping a name also stops the copies queued from it, waiting ones included.
    for (const auto& state : states_)
        if (state->NameIs(name) || state->queuedFrom_ == name)
            StopState(*state);
    DropStopped();
}

// Moves the time only: playing states keep playing with their weights, and events at time 0 become
// due again.
void Animation::Rewind()
{
    for (const auto& state : states_)
        state->time(0.0f);
}

void Animation::Rewind(std::string_view name)
{
    if (AnimationState* state = Find(name))
        state->time(0.0f);
}

bool Animation::isPlaying() const
{
    // A copy that is still waiting is not enabled and does not count as playing.
    return std::any_of(states_.begin(), states_.end(),
                       [](const std::unique_ptr<AnimationState>& s) { return s->enabled_; });
}

bool Animation::IsPlaying(std::string_view name) const
{
    return std::any_of(states_.begin(), states_.end(), [&](const std::unique_ptr<AnimationState>& s) {
        return s->enabled_ && (s->NameIs(name) || s->queuedFrom_ == name);
    });
}

// The first setting that is not Default wins: the state's, then the clip's, then the player's; if
// all are Default the clip plays once.
WrapMode Animation::EffectiveWrap(const AnimationState& state) const
{
    WrapMode mode = state.wrapMode;
    if (mode == WrapMode::Default && state.clip_)
        mode = state.clip_->wrapMode;
    if (mode == WrapMode::Default)
        mode = wrapMode;
    return mode == WrapMode::Default ? WrapMode::Once : mode;
}

// Maps the running time_, which keeps growing over the passes, to a time inside the clip. With
// length 2, time 5 gives 1 when looping; in ping-pong time 3.5 gives 4 - 3.5 = 0.5, on the way
// back.
float Animation::LocalTime(const AnimationState& state) const
{
    const float length = state.length();
    if (length <= 0.0f || state.time_ <= 0.0f)
        return 0.0f;
    switch (EffectiveWrap(state)) {
    case WrapMode::Loop:
        return std::fmod(state.time_, length);
    case WrapMode::PingPong: {
        const float m = std::fmod(state.time_, 2.0f * length);
        return m <= length ? m : 2.0f * length - m;
    }
    default:
        return std::min(state.time_, length);
    }
}

// Moves the time on and collects the events passed on the way in pending_; Step sends them after
// the pose is written.
void Animation::Advance(AnimationState& state, float deltaTime)
{
    const float delta = deltaTime * state.speed;
    if (delta == 0.0f)
        return;
    const float from = state.time_;
    const float to = from + delta;
    const bool inclusive = state.eventsFromStart_;
    state.time_ = to;
    state.eventsFromStart_ = false;
    // Backward play sends no events. A clip that does not repeat is held at 0.
    if (delta < 0.0f) {
        if (state.time_ < 0.0f && EffectiveWrap(state) != WrapMode::Loop && EffectiveWrap(state) != WrapMode::PingPong)
            state.time_ = 0.0f;
        return;
    }

    const float length = state.length();
    const WrapMode mode = EffectiveWrap(state);
    static const std::vector<AnimationEvent> kNoEvents;
    const std::vector<AnimationEvent>& events = state.clip_ ? state.clip_->events() : kNoEvents;
    // The interval leaves out its start and includes its end, so an event on the border of two
    // steps is sent once. The start counts only right after a start or a set time.
    const auto due = [&](float t) { return (t > from || (inclusive && t == from)) && t <= to; };
    // The entry shares ownership of the clip, so the event can still be read after the state has
    // been dropped or removed.
    const auto queue = [&](size_t index) { pending_.push_back({state.clip_, index}); };

    // The length must be positive, as the pass numbers below come from dividing by it.
    const bool repeats = (mode == WrapMode::Loop || mode == WrapMode::PingPong) && length > 0.0f;
    if (!events.empty()) {
        if (!repeats) {
            // One pass only: a clamped clip that is past its end sends nothing more.
            for (size_t i = 0; i < events.size(); ++i)
                if (due(std::min(events[i].time, length)))
                    queue(i);
        } else {
            // A long step can cross several passes. With length 2 and a step from 1.9 to 4.1,
            // passes 0 to 2 are searched, and a looping event at 0.05 is sent at 2.05 and 4.05.
            const auto firstPass = static_cast<int64_t>(std::floor(std::max(from, 0.0f) / length));
            const auto lastPass = static_cast<int64_t>(std::floor(to / length));
            for (int64_t pass = firstPass; pass <= lastPass; ++pass) {
                const float start = static_cast<float>(pass) * length;
                // Odd ping-pong passes run backward, so events are taken in reverse order with
                // mirrored times: with length 2, an event at 0.5 falls at 2 + 1.5 = 3.5 in pass 1.
                const bool backward = mode == WrapMode::PingPong && (pass % 2) == 1;
                for (size_t n = 0; n < events.size(); ++n) {
                    const size_t i = backward ? events.size() - 1 - n : n;
                    const float local = backward ? length - events[i].time : events[i].time;
                    if (due(start + local))
                        queue(i);
                }
            }
        }
    }
    // Stops after the events are collected, so those at the clip's end are still sent.
    // ClampForever is not stopped here and holds its last pose.
    if ((mode == WrapMode::Once) && to >= length)
        StopState(state);
}

// Tells whether a queued state may start: each playing state it would replace must end within the
// queued fade. With nothing else playing it may start at once.
bool Animation::OthersDone(const AnimationState& queued) const
{
    for (const auto& s : states_) {
        const AnimationState& other = *s;
        if (&other == &queued || !other.enabled_ || other.waiting_)
            continue;
        if (queued.queuePlayMode_ == PlayMode::StopSameLayer && other.layer != queued.layer)
            continue;
        const WrapMode mode = EffectiveWrap(other);
        const float length = other.length();
        // Such a state never reaches an end, so the queued one waits until something else stops
        // it.
        if (mode == WrapMode::ClampForever || other.speed <= 0.0f)
            return false;
        // A repeating state counts as done at the end of its current pass.
        float remaining = length - LocalTime(other);
        // On a ping-pong's way back the local time itself is what is left: length 2 at time 3.5
        // has 0.5 to go.
        if (mode == WrapMode::PingPong && length > 0.0f &&
            static_cast<int64_t>(std::floor(other.time_ / length)) % 2 == 1)
            remaining = LocalTime(other);
        // Starting one fade length early lets the two clips overlap: 0.5 left at speed 2 is 0.25
        // s, which is within a fade of 0.3 s.
        if (remaining / other.speed > queued.queueFade_)
            return false;
    }
    return true;
}

// Moves stopped copies to the thread's stock. The states live on there and serve later queued
// plays, so live_ must be collected again before use.
void Animation::DropStopped()
{
    liveDirty_ = true;
    stoppedCopies_ = false;
    // The stopped copies leave the list (the others keep their order) for the stock of stopped ones.
    std::vector<std::unique_ptr<AnimationState>>& stopped = StoppedCopies();
    auto kept = states_.begin();
    for (auto it = states_.begin(); it != states_.end(); ++it) {
        // States of added clips stay in the list even when stopped; only queued copies leave. The
        // clip is released here so that the stock does not keep it loaded.
        if ((*it)->isQueuedClone() && !(*it)->enabled_ && !(*it)->waiting_) {
            (*it)->clip_.reset();
            (*it)->bindingsFrom_ = nullptr;
            (*it)->owner_ = nullptr;
            stopped.push_back(std::move(*it));
        } else {
            // Until the first copy is taken out both positions are the same and nothing needs
            // moving.
            if (kept != it)
                *kept = std::move(*it);
            ++kept;
        }
    }
    // What remains past the kept entries are emptied pointers.
    states_.erase(kept, states_.end());
}

// Gives each track of the clip a slot in the player's shared table. Tracks with the same path
// share a slot across states, which is what lets their values blend.
void Animation::Bind(AnimationState& state)
{
    state.bindings_.clear();
    if (!state.clip_ || state.bindingsFrom_)
        return;
    Transform* root = transform();
    for (const TransformTrack& track : state.clip_->tracks) {
        size_t slot = 0;
        while (slot < bindingsUsed_ && bindings_[slot].path != track.path)
            ++slot;
        if (slot == bindingsUsed_) {
            // An empty path means the player's own object.
            Transform* target = track.path.empty() ? root : (root ? root->Find(track.path) : nullptr);
            // The entries past the used ones are an earlier binding's: their paths keep their room.
            if (bindingsUsed_ < bindings_.size()) {
                bindings_[slot].path.assign(track.path);
                bindings_[slot].target = Ref<Transform>(target);
            } else {
                bindings_.push_back({track.path, Ref<Transform>(target)});
            }
            ++bindingsUsed_;
        }
        // A path that leads to no transform is kept as -1, so the slots stay in step with the
        // clip's tracks.
        state.bindings_.push_back(bindings_[slot].target ? static_cast<int32_t>(slot) : -1);
    }
}

// Binds all states together, since their slot numbers refer to one table, and sizes the
// accumulators to match. Only the count is reset, so the old entries can be reused.
void Animation::Rebind()
{
    bindingsUsed_ = 0;
    for (const auto& state : states_)
        Bind(*state);
    accumulators_.assign(bindingsUsed_, Accumulator{});
    bindingsDirty_ = false;
}

// Rebuilds the list of enabled or waiting states if something changed, otherwise answers from the
// last pass. Returns whether the list still holds a stopped copy.
bool Animation::CollectLive()
{
    if (!liveDirty_)
        return liveStoppedCopy_;
    live_.clear();
    bool stoppedCopy = false;
    for (const auto& s : states_) {
        if (s->enabled_ || s->waiting_)
            live_.push_back(s.get());
        else if (s->isQueuedClone())
            stoppedCopy = true;
    }
    liveDirty_ = false;
    liveStoppedCopy_ = stoppedCopy;
    return stoppedCopy;
}

// Applies the pose for the current times and weights without advancing anything or sending events.
void Animation::Sample()
{
    CollectLive();
    SampleLive();
}

// Works in three passes: share out the weights by layer, sum the weighted tracks per slot, then
// write each slot to its transform. live_ must be up to date.
void Animation::SampleLive()
{
    if (bindingsDirty_)
        Rebind();
    // Effective weights, layer by layer from the highest.
    int32_t top = INT32_MIN;
    int32_t bottom = INT32_MAX;
    bool any = false;
    for (AnimationState* s : live_) {
        s->appliedWeight_ = 0.0f;
        if (!s->enabled_ || s->weight <= 0.0f)
            continue;
        any = true;
        top = std::max(top, s->layer);
        bottom = std::min(bottom, s->layer);
    }
    // With nothing playing the transforms keep what they have.
    if (!any)
        return;
    // The share that higher layers leave over. A state of weight 0.25 on layer 1 leaves 0.75 for
    // layer 0.
    float remaining = 1.0f;
    for (int32_t layer = top; remaining > 0.0f;) {
        float sum = 0.0f;
        int32_t next = INT32_MIN;
        for (AnimationState* s : live_) {
            if (!s->enabled_ || s->weight <= 0.0f)
                continue;
            if (s->layer == layer)
                sum += s->weight;
            else if (s->layer < layer)
                next = std::max(next, s->layer);
        }
        if (sum > 0.0f) {
            // Weights that add up to more than 1 are scaled down: two states at 1 get 0.5 each and
            // leave nothing to lower layers. Smaller sums are not scaled up.
            const float scale = (sum > 1.0f ? 1.0f / sum : 1.0f) * remaining;
            for (AnimationState* s : live_)
                if (s->enabled_ && s->weight > 0.0f && s->layer == layer)
                    s->appliedWeight_ = s->weight * scale;
            remaining *= 1.0f - std::min(sum, 1.0f);
        }
        if (layer == bottom || next == INT32_MIN)
            break;
        // Jumps straight to the next lower layer in use, so gaps between layer numbers cost
        // nothing.
        layer = next;
    }

    std::fill(accumulators_.begin(), accumulators_.end(),
              Accumulator{0.0f, 0.0f, 0.0f, Vector3::zero(), Vector3::zero(), Quaternion(0.0f, 0.0f, 0.0f, 0.0f)});
    bool touched = false;
    for (AnimationState* s : live_) {
        const float w = s->appliedWeight_;
        if (w <= 0.0f || !s->clip_)
            continue;
        const float t = LocalTime(*s);
        const auto& tracks = s->clip_->tracks;
        // A copy made from a lasting state has no slots of its own and reads its source's.
        const std::vector<int32_t>& slots = s->bindingsFrom_ ? s->bindingsFrom_->bindings_ : s->bindings_;
        for (size_t i = 0; i < tracks.size() && i < slots.size(); ++i) {
            const int32_t slot = slots[i];
            if (slot < 0)
                continue;
            Accumulator& acc = accumulators_[static_cast<size_t>(slot)];
            const TransformTrack& track = tracks[i];
            if (!track.position.empty()) {
                acc.position = acc.position + TransformTrack::Sample(track.position, t) * w;
                acc.positionWeight += w;
            }
            if (!track.rotation.empty()) {
                glm::quat q = detail::BlendRotationKeys(track.rotation, t);
                // q and -q are the same rotation. Without turning the sign to match the sum so
                // far, two nearly equal rotations could cancel out.
                if (glm::dot(static_cast<const glm::quat&>(acc.rotation), q) < 0.0f)
                    q = -q;
                acc.rotation = Quaternion(static_cast<const glm::quat&>(acc.rotation) + q * w);
                acc.rotationWeight += w;
            }
            if (!track.scale.empty()) {
                acc.scale = acc.scale + TransformTrack::Sample(track.scale, t) * w;
                acc.scaleWeight += w;
            }
            touched = true;
        }
    }
    if (!touched)
        return;
    for (size_t b = 0; b < bindingsUsed_; ++b) {
        const Accumulator& acc = accumulators_[b];
        // Slots that received nothing are skipped, so their transforms are not reset to zero.
        if (acc.positionWeight <= 0.0f && acc.rotationWeight <= 0.0f && acc.scaleWeight <= 0.0f)
            continue;
        Transform* target = bindings_[b].target.Get();
        if (!target)
            continue;
        // Dividing by the summed weight gives a full pose even at low weight: a lone state at 0.25
        // with position 4 sums to 1, and 1 / 0.25 is 4 again.
        if (acc.positionWeight > 0.0f)
            target->localPosition(acc.position * (1.0f / acc.positionWeight));
        if (acc.rotationWeight > 0.0f)
            target->localRotation(acc.rotation);
        if (acc.scaleWeight > 0.0f)
            target->localScale(acc.scale * (1.0f / acc.scaleWeight));
    }
}

void Animation::Step(float deltaTime)
{
    pending_.clear();
    bool stoppedCopy = CollectLive();
    // With no time passing, nothing advances or starts, but the pose is still written.
    if (deltaTime > 0.0f) {
        // Nothing here starts a state that neither played nor waited (events are sent after the
        // sample), so the live states are the only ones to advance or start.
        for (AnimationState* s : live_) {
            AnimationState& state = *s;
            if (!state.enabled_ || state.waiting_)
                continue;
            Advance(state, deltaTime);
            // Checked again because Advance may just have stopped the state at its end.
            if (state.fading_ && state.enabled_) {
                const float step = state.fadeRate_ * deltaTime;
                // Lands exactly on the target instead of overshooting: at weight 0.95, a step of
                // 0.07 towards 1 ends the fade at 1.
                if (std::abs(state.fadeTarget_ - state.weight) <= step) {
                    state.weight = state.fadeTarget_;
                    state.fading_ = false;
                    if (state.stopWhenFaded_ && state.fadeTarget_ <= 0.0f)
                        StopState(state);
                } else {
                    state.weight += state.weight < state.fadeTarget_ ? step : -step;
                }
            }
        }
        // Queued states whose turn has come, in the order they were queued.
        for (AnimationState* s : live_) {
            AnimationState& state = *s;
            // A copy started here counts among the others for the next one in the queue, which is
            // then measured against it too.
            if (!state.waiting_ || !OthersDone(state))
                continue;
            state.waiting_ = false;
            liveDirty_ = true;
            state.enabled(true);
            state.time_ = 0.0f;
            state.weight = 0.0f;
            StartFade(state, 1.0f, state.queueFade_, false);
            StopOthers(state, state.queuePlayMode_, state.queueFade_);
        }
        // The first answer covered copies outside live_; this adds those that stopped during this
        // step.
        for (const AnimationState* s : live_)
            stoppedCopy = stoppedCopy || (s->isQueuedClone() && !s->enabled_ && !s->waiting_);
        if (stoppedCopy) {
            DropStopped();
            // Dropped copies have lost their clip and owner, so the list is collected again before
            // sampling.
            CollectLive();
        }
    }
    SampleLive();
    if (pending_.empty())
        return;
    // The handlers may change the player: send from a list of our own.
    // A handler may also destroy this object at once: stop sending then.
    std::vector<PendingEvent> due;
    due.swap(pending_);
    const Ref<GameObject> object(gameObject());
    const Ref<Animation> self(this);
    for (const PendingEvent& e : due) {
        GameObject* target = object.Get();
        // An earlier handler destroyed the object, so the remaining events have no receiver.
        if (!target)
            break;
        const AnimationEvent& event = e.clip->events()[e.index];
        target->SendMessage(event.functionName, MessageRef(event), false);
    }
    // The list's room goes back for the next step's events, while the player is still there.
    if (self.Get() && pending_.empty()) {
        due.clear();
        pending_.swap(due);
    }
}

void Animation::OnCreated()
{
    // Made with its object (a pool's copy as it is made): its first plays and steps find the
    // room of their lists.
    live_.reserve(kLiveRoom);
    pending_.reserve(kEventsRoom);
    if (!clipPath.empty()) {
        if (auto loaded = AnimationClip::Load(clipPath.path)) {
            defaultClip_ = loaded;
            // A player copied from another may already have a state of this name, whose settings
            // are kept.
            if (!Find(loaded->name))
                AddClip(loaded, loaded->name);
        }
    }
    // The paths are looked up at the next sample that has to bind, not here.
    bindingsDirty_ = true;
}

// Runs at each enabling, so switching the player off and on again plays the default clip anew.
void Animation::OnEnabled()
{
    if (playAutomatically && defaultClip_)
        Play();
}

void Animation::LateFrameUpdate()
{
    Step(Time::deltaTime());
}

} // namespace engine
