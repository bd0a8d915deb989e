#pragma once

// Sources of sound and the mixer that plays them.
//
// Every sound is 2D: no position, no fall-off. A source plays one clip (Play, with an optional
// delay; Pause and UnPause keep its place; Stop rewinds) and any number of one-shot clips on
// top (PlayOneShot). Sources belong to a group, effects or music, whose switch and volume the
// mixer applies, so the player's sound and music options silence what they cover.
//
// Time: sound plays on the unscaled clock (a paused game still hears its music, unless the
// game pauses the source). The mixer runs once per frame, from the first enabled source's
// FrameUpdate, over that frame's unscaled time: it mixes every playing source into a stereo
// buffer at its rate, advances them and hands the buffer to its sink. Headless the sink is a
// null sink that keeps what played; the window's front-end gives one that feeds the sound card.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class FrameClock;

enum class AudioGroup : int32_t
{
    Effects = 0,
    Music = 1,
};

class AudioSource : public Component
{
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f; // 0..1
    float pitch = 1.0f;  // playback speed; 0 or below holds the sound
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    AudioGroup group = AudioGroup::Effects;

    // Starts the clip from the beginning (after `delay` seconds of unscaled time).
    void Play(float delay = 0.0f);
    void PlayDelayed(float delay) { Play(delay); }
    // Plays a clip once over whatever plays, at volume x volumeScale; Stop ends it too.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    // True from Play until the clip ends (or is stopped), delay included, and while a one-shot
    // plays; false while paused.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }

    // Seconds into the clip.
    float time() const;
    void time(float seconds);

    void OnEnabled() override;
    void OnDisabled() override;
    void FrameUpdate() override;

private:
    friend class AudioMixer;
    struct Voice
    {
        std::shared_ptr<const AudioClip> clip;
        double position = 0.0; // frames of the clip
        float volume = 1.0f;
    };

    bool playing_ = false;
    bool paused_ = false;
    double delay_ = 0.0;    // seconds still to wait before the clip starts
    double position_ = 0.0; // frames of the clip
    std::vector<Voice> oneShots_;
};

// Where mixed sound goes.
class IAudioSink
{
public:
    virtual ~IAudioSink() = default;
    // Interleaved stereo frames at `frequency` frames a second.
    virtual void Write(std::span<const float> frames, int32_t frequency) = 0;
};

// Keeps what played (the most recent `capacityFrames` frames) and counts all of it.
class NullAudioSink : public IAudioSink
{
public:
    // Two seconds at the highest rate by default: enough for a look at what just played, and
    // the headless program, which mixes every frame, keeps no more than that.
    explicit NullAudioSink(size_t capacityFrames = 48000 * 2) : capacity_(capacityFrames) {}
    void Write(std::span<const float> frames, int32_t frequency) override;

    // Interleaved stereo, oldest first.
    std::span<const float> kept() const { return std::span<const float>(kept_).subspan(head_); }
    uint64_t framesWritten() const { return framesWritten_; }
    int32_t frequency() const { return frequency_; }
    // The largest absolute sample of the kept frames.
    float PeakLevel() const;
    void Clear();

private:
    size_t capacity_;
    // The kept frames are kept_[head_..]: what falls out of the window is dropped from the front
    // only once it is as long as the window, so a frame's write costs its own length.
    std::vector<float> kept_;
    size_t head_ = 0;
    uint64_t framesWritten_ = 0;
    int32_t frequency_ = 0;
};

class AudioMixer
{
public:
    static AudioMixer& Current();

    static constexpr int32_t kChannels = 2;
    int32_t frequency = 44100;
    float masterVolume = 1.0f;
    // Nothing plays or advances while paused (the whole game's sound on hold).
    bool paused = false;

    void SetGroupEnabled(AudioGroup group, bool enabled) { groups_[Index(group)].enabled = enabled; }
    bool IsGroupEnabled(AudioGroup group) const { return groups_[Index(group)].enabled; }
    void SetGroupVolume(AudioGroup group, float value) { groups_[Index(group)].volume = value; }
    float GetGroupVolume(AudioGroup group) const { return groups_[Index(group)].volume; }

    // The sink that receives the mixed frames; the mixer's own null sink when none is given.
    void SetSink(IAudioSink* sink) { sink_ = sink; }
    NullAudioSink& nullSink() { return nullSink_; }

    // Mixes `seconds` of sound from every playing source, advances them and writes the frames
    // to the sink. Whole frames are written; the rest carries over to the next call.
    void Mix(double seconds);
    // The longest span one call mixes; a longer one mixes this much.
    static constexpr double kLongestMixSeconds = 1.0;
    // Mix over this frame's unscaled time, once per frame however often it is called.
    void UpdateForFrame();

    // Back to the defaults with no sources and an empty null sink (tests).
    void Reset();

private:
    friend class AudioSource;
    struct Group
    {
        bool enabled = true;
        float volume = 1.0f;
    };
    static size_t Index(AudioGroup group) { return group == AudioGroup::Music ? 1 : 0; }
    void Add(AudioSource* source);
    void Remove(AudioSource* source);

    std::vector<Ref<AudioSource>> sources_;
    Group groups_[2];
    IAudioSink* sink_ = nullptr;
    NullAudioSink nullSink_;
    std::vector<float> buffer_;
    double carry_ = 0.0;
    int64_t lastFrame_ = -1;
    const FrameClock* lastClock_ = nullptr;
};

} // namespace engine
