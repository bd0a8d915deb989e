#pragma once

// The legacy clip player: named clip states played, cross-faded, blended and queued on one
// object, sampled onto the transforms below it, with clip events sent to the object by name.
//
// Each clip added under a name gets one AnimationState (time, speed, weight, layer, wrap mode).
// States advance on the scaled frame clock in LateFrameUpdate (after the game's FrameUpdate,
// so a clip played this frame moves this frame), or by Step in tests and tools.
//
// Weights: layers are served from the highest down; a layer takes the sum of its states'
// weights (at most 1, normalised within the layer above 1) of what the layers above left.
// A transform is posed from the states that animate it, in proportion to their weights; a
// property no playing state animates keeps its value. A curve's path is looked up below the
// player's object when clips are added or removed (before the next sample): a child made after
// that is not animated until the clip list changes again.
//
// Events: every event whose time the state's clip time passes during a step is sent once per
// pass, in time order, also when one step crosses several passes of a looping clip (a ping-pong
// clip passes its events backward on the way back). An event at the time a state starts from
// fires on its first step. Nothing fires while the step's time is 0 (a paused game) or for a
// state whose speed is 0 or below. Events are sent after every state has advanced, so a handler
// may play, stop, add or remove clips.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"

namespace engine {

class Animation;

enum class PlayMode : int32_t
{
    StopSameLayer = 0,
    StopAll = 4,
};

enum class QueueMode : int32_t
{
    CompleteOthers = 0, // starts when the other states of its layer end (or come within the fade)
    PlayNow = 2,        // starts at once
};

enum class AnimationCullingType : int32_t
{
    AlwaysAnimate = 0,
    BasedOnRenderers = 1, // headless nothing is culled: the same as AlwaysAnimate
};

class AnimationState
{
public:
    // A queued copy's name is its source's with " - Queued Clone" after it, made when first asked.
    const std::string& name() const;
    const std::shared_ptr<const AnimationClip>& clip() const { return clip_; }
    float length() const { return clip_ ? clip_->length : 0.0f; }

    // Playing: an enabled state advances and is sampled. Enabling one starts it from its time.
    bool enabled() const { return enabled_; }
    void enabled(bool value);

    // Seconds into the clip; grows past the length for looping and clamped clips.
    float time() const { return time_; }
    // Moves the state without sending the events in between; an event at the new time fires
    // on the next step.
    void time(float value);
    float normalizedTime() const { return length() > 0.0f ? time_ / length() : 0.0f; }
    void normalizedTime(float value) { time(value * length()); }

    float speed = 1.0f;
    float weight = 0.0f;
    int32_t layer = 0;
    // Default: the clip's own mode, then the player's.
    WrapMode wrapMode = WrapMode::Default;

    // True for a copy made by a queued play; it goes away when it stops.
    bool isQueuedClone() const { return !queuedFrom_.empty(); }

private:
    friend class Animation;

    // The player that holds the state: starting or stopping it changes the player's live list.
    Animation* owner_ = nullptr;
    // Is the state called `name`? A queued copy answers without making its name.
    bool NameIs(std::string_view name) const;

    mutable std::string name_;
    std::string queuedFrom_; // the state a queued copy was made from
    // A copy of a state that is no copy reads that state's bindings (the two go away together:
    // removing a state removes its copies); any other state has its own.
    const AnimationState* bindingsFrom_ = nullptr;
    std::shared_ptr<const AnimationClip> clip_;
    bool enabled_ = false;
    float time_ = 0.0f;
    // Events at exactly `time_` are still due (the state starts there).
    bool eventsFromStart_ = true;
    // Fading: the weight moves toward `fadeTarget_` at `fadeRate_` per second.
    float fadeTarget_ = 0.0f;
    float fadeRate_ = 0.0f;
    bool fading_ = false;
    bool stopWhenFaded_ = false;
    // Queued: waits for the others of its layer, then fades in over `queueFade_`.
    bool waiting_ = false;
    float queueFade_ = 0.0f;
    PlayMode queuePlayMode_ = PlayMode::StopSameLayer;
    // Effective blend weight of the last sample.
    float appliedWeight_ = 0.0f;
    // For each track of the clip, the slot of the player's binding table (-1: path not found).
    std::vector<int32_t> bindings_;
};

class Animation : public Component
{
public:
    Animation() = default;
    // A copy (Instantiate) has the same clips, rewound and stopped.
    Animation(const Animation& other);
    ~Animation() override;

    // Serialised: the default clip by resource path (added under its own name when the object
    // is created); further clips are added by code.
    AssetRef clipPath;
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;
    AnimationCullingType cullingType = AnimationCullingType::AlwaysAnimate;

    // The default clip (played by Play() without a name); nullptr when none.
    const std::shared_ptr<const AnimationClip>& clip() const { return defaultClip_; }
    void clip(std::shared_ptr<const AnimationClip> value);

    // Adds (or replaces) the state `name` playing `clip`. A null clip is refused.
    bool AddClip(std::shared_ptr<const AnimationClip> clip, std::string name);
    // Removes the state and its queued copies.
    void RemoveClip(std::string_view name);
    // Removes every state that plays this clip.
    void RemoveClip(const AnimationClip* clip);
    std::shared_ptr<const AnimationClip> GetClip(std::string_view name) const;
    int GetClipCount() const;

    // The state of that name (queued copies are found by their own name only); nullptr when
    // absent. A pointer is valid until the state is removed: look it up again each frame.
    AnimationState* GetState(std::string_view name);
    AnimationState* operator[](std::string_view name) { return GetState(name); }
    // The states, queued copies included, in the order they were added.
    std::vector<AnimationState*> states();
    // Visits the same states in the same order without making a list.
    template <typename F> void ForEachState(F&& visit)
    {
        for (const auto& state : states_)
            visit(*state);
    }

    // Plays the default clip, or the named state, from its current time at full weight at once,
    // stopping the other states of its layer (or all). A state that has stopped starts from 0.
    // False when there is no such clip.
    bool Play(PlayMode mode = PlayMode::StopSameLayer);
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    // Fades the state in to weight 1 over `fadeLength` seconds while the other states of its
    // layer (or all) fade out and stop; one already fading out goes on at its own pace when that
    // ends sooner.
    void CrossFade(std::string_view name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
    // Fades the state toward `targetWeight` over `fadeLength`, leaving the others as they are.
    void Blend(std::string_view name, float targetWeight = 1.0f, float fadeLength = 0.3f);
    // A copy of the state that plays (cross-fading in) once the others of its layer are done, or
    // at once; the copy goes away when it stops (at the next step or queued play). nullptr when
    // there is no such clip.
    AnimationState* CrossFadeQueued(std::string_view name, float fadeLength = 0.3f,
                                    QueueMode queue = QueueMode::CompleteOthers,
                                    PlayMode mode = PlayMode::StopSameLayer);
    AnimationState* PlayQueued(std::string_view name, QueueMode queue = QueueMode::CompleteOthers,
                               PlayMode mode = PlayMode::StopSameLayer);

    // Stops (and rewinds) every state, or the named one with its queued copies.
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);

    // True while any state plays; or the named state or one of its queued copies.
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;

    // Poses the transforms from the states as they stand, without advancing time.
    void Sample();
    // Advances every playing state by `deltaTime` seconds, fades, starts queued states, sends
    // the events passed and poses the transforms. LateFrameUpdate calls it with the scaled
    // frame time.
    void Step(float deltaTime);

    void OnCreated() override;
    void OnEnabled() override;
    void LateFrameUpdate() override;

private:
    friend class AnimationState;
    struct Binding
    {
        std::string path;
        Ref<Transform> target;
    };
    struct PendingEvent
    {
        std::shared_ptr<const AnimationClip> clip;
        size_t index;
    };

    AnimationState* Find(std::string_view name) const;
    AnimationState* MakeQueuedCopy(const AnimationState& source, float fadeLength, QueueMode queue, PlayMode mode);
    void StartFade(AnimationState& state, float target, float fadeLength, bool stopWhenFaded);
    void StopOthers(const AnimationState& keep, PlayMode mode, float fadeLength);
    void StopState(AnimationState& state);
    WrapMode EffectiveWrap(const AnimationState& state) const;
    void Advance(AnimationState& state, float deltaTime);
    bool OthersDone(const AnimationState& queued) const;
    void Bind(AnimationState& state);
    void Rebind();
    void DropStopped();
    float LocalTime(const AnimationState& state) const;
    // Lists the states that play or wait (live_), in their order; true when a stopped queued copy
    // is still there to drop. The list is made again only after a state started, stopped, began
    // or ended its wait, or was added or removed.
    bool CollectLive();
    // Sample over the live states only: a state that neither plays nor waits adds nothing.
    void SampleLive();

    std::vector<std::unique_ptr<AnimationState>> states_;
    // (Queued copies that stopped wait, with the room of their names and bindings, in a stock
    // that every player of the thread shares: the next queued play of any player takes one of
    // them instead of making a state, so a player new to the scene makes none while others have
    // stopped copies to give.)
    // A queued copy stopped since the stopped ones were last dropped.
    bool stoppedCopies_ = false;
    // The states that played or waited when last collected: a player holds every clip of its
    // object, few of which play at a time, so a step walks these rather than all of them.
    std::vector<AnimationState*> live_;
    bool liveDirty_ = true;
    bool liveStoppedCopy_ = false;
    std::shared_ptr<const AnimationClip> defaultClip_;
    // The first bindingsUsed_ entries are the current binding table; the rest wait for the next.
    std::vector<Binding> bindings_;
    size_t bindingsUsed_ = 0;
    bool bindingsDirty_ = true;
    std::vector<PendingEvent> pending_;
    // Per binding: accumulated weights and values of one sample.
    struct Accumulator
    {
        float positionWeight, rotationWeight, scaleWeight;
        Vector3 position, scale;
        Quaternion rotation;
    };
    std::vector<Accumulator> accumulators_;
};

} // namespace engine
