/*
 * Mixes the playing sources into one buffer for each frame and hands it to a sink. An enabled
 * source lists itself with the single mixer; every listed source's FrameUpdate calls
 * UpdateForFrame, and the first call in a frame mixes for them all. Mix passes each source's clip
 * and one-shots to Render, which adds samples to the buffer and answers the new position. The
 * mixer writes positions, remaining delay and the end of a clip straight back into the source, so
 * what a source reports changes only as frames are mixed or its own methods are called.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace engine {

SP_REGISTER_COMPONENT(AudioSource, "AudioSource", Field("volume", &AudioSource::volume),
                      Field("pitch", &AudioSource::pitch), Field("loop", &AudioSource::loop),
                      Field("mute", &AudioSource::mute), Field("playOnAwake", &AudioSource::playOnAwake),
                      Field("group", &AudioSource::group));

namespace {

// Adds `gain` x the clip from `position` seconds on, `step` seconds a frame, into stereo `out`;
// answers the position reached. A clip without samples is only timed.
double Render(const AudioClip& clip, double position, double step, float gain, bool loop, std::span<float> out,
              bool& ended)
{
    const size_t frames = out.size() / AudioMixer::kChannels;
    const double length = clip.length();
    ended = false;
    // Without a length there is nothing to step through and fmod would divide by zero: a single
    // play ends at once, a loop stays at 0 and keeps playing.
    if (length <= 0.0) {
        ended = !loop;
        return 0.0;
    }
    const int32_t clipFrames = clip.frames();
    const auto channels = static_cast<size_t>(std::max(clip.channels, 0));
    // Silent (no samples, or no gain): the clip only moves on.
    const bool audible = clip.hasSamples() && gain != 0.0f && clipFrames > 0 && channels > 0;
    const size_t last = audible ? static_cast<size_t>(clipFrames) - 1 : 0;
    const float* samples = clip.samples.data();
    const double frequency = clip.frequency;
    for (size_t i = 0; i < frames; ++i) {
        if (position >= length) {
            if (!loop) {
                ended = true;
                return length;
            }
            // fmod rather than one subtraction, since a high pitch on a very short clip can step
            // over several passes at once.
            position = std::fmod(position, length);
        }
        if (audible) {
            // The position in the clip's own frames, which also converts between rates: a 22050
            // clip in a 44100 mix moves half a frame for each output frame. At 10.25 the result is
            // frame 10 plus a quarter of the way to frame 11.
            const double at = position * frequency;
            const auto a = static_cast<size_t>(at);
            size_t b = a + 1;
            if (b > last) // past the last frame: round to the first when looping, else hold the last
                b = loop ? b % static_cast<size_t>(clipFrames) : last;
            const auto t = static_cast<float>(at - static_cast<double>(a));
            // The length is a rounded float, so a position just below it can still fall past the
            // last frame.
            const size_t ia = std::min(a, last);
            float* frame = &out[i * AudioMixer::kChannels];
            if (channels == 1) {
                const float s0 = samples[ia];
                const float value = gain * (s0 + (samples[b] - s0) * t);
                for (size_t c = 0; c < AudioMixer::kChannels; ++c)
                    frame[c] += value;
            } else {
                for (size_t c = 0; c < AudioMixer::kChannels; ++c) {
                    // Each output channel takes the clip channel of the same number; further
                    // channels of the clip are not heard.
                    const size_t ch = std::min(c, channels - 1);
                    const float s0 = samples[ia * channels + ch];
                    const float s1 = samples[b * channels + ch];
                    frame[c] += gain * (s0 + (s1 - s0) * t);
                }
            }
        }
        position += step;
    }
    // A clip that finishes exactly with the buffer is reported as ended now, not one buffer later.
    if (position >= length && !loop) {
        ended = true;
        return length;
    }
    return loop ? std::fmod(position, length) : position;
}

} // namespace

// Playing state, position, delay and one-shots are left out, so a copy does not begin in the
// middle of a sound.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), clip(other.clip), volume(other.volume), pitch(other.pitch), loop(other.loop), mute(other.mute),
      playOnAwake(other.playOnAwake), group(other.group)
{}

AudioSource::~AudioSource()
{
    AudioMixer::Current().Remove(this);
}

// Restarts from the beginning even when already playing, and leaves running one-shots alone.
// Clearing the pause also lets paused one-shots go on.
void AudioSource::Play(float delay)
{
    playing_ = clip != nullptr;
    paused_ = false;
    delay_ = std::max(0.0f, delay);
    position_ = 0.0;
}

// Each call gets a voice of its own with its own position, so shots overlap and the main clip is
// undisturbed. The voice shares ownership of its clip until it ends.
void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale)
{
    if (oneShot)
        oneShots_.push_back({std::move(oneShot), 0.0, volumeScale});
}

void AudioSource::Stop()
{
    playing_ = false;
    paused_ = false;
    delay_ = 0.0;
    position_ = 0.0;
    oneShots_.clear();
}

void AudioSource::Pause()
{
    // Pausing an idle source does nothing; otherwise the flag would hold back a one-shot started
    // later.
    if (playing_ || !oneShots_.empty())
        paused_ = true;
}

void AudioSource::UnPause()
{
    paused_ = false;
}

bool AudioSource::isPlaying() const
{
    // True during the delay before a clip too, since Play sets the flag at once.
    return !paused_ && (playing_ || !oneShots_.empty());
}

float AudioSource::time() const
{
    return static_cast<float>(position_);
}

void AudioSource::time(float seconds)
{
    const double length = clip ? clip->length() : 0.0;
    // Setting the time to the full length is allowed: the next mix then ends the clip, or wraps a
    // loop to its start.
    position_ = std::clamp(static_cast<double>(seconds), 0.0, length);
}

void AudioSource::OnEnabled()
{
    AudioMixer::Current().Add(this);
    // Runs at every enabling, not just the first; OnDisabled has stopped the source, so the clip
    // starts over.
    if (playOnAwake && clip)
        Play();
}

void AudioSource::OnDisabled()
{
    Stop();
    AudioMixer::Current().Remove(this);
}

void AudioSource::FrameUpdate()
{
    AudioMixer::Current().UpdateForFrame();
}

void NullAudioSink::Write(std::span<const float> frames, int32_t frequency)
{
    frequency_ = frequency;
    framesWritten_ += frames.size() / AudioMixer::kChannels;
    kept_.insert(kept_.end(), frames.begin(), frames.end());
    const size_t limit = capacity_ * AudioMixer::kChannels;
    // Moves the start of the kept window instead of erasing at each write. With a limit of 200
    // samples and writes of 120, the start goes to 40, then 160, then 280; that reaches the limit,
    // so the stale part is erased and 200 samples remain.
    if (kept_.size() - head_ > limit)
        head_ = kept_.size() - limit;
    if (head_ >= std::max<size_t>(limit, 1)) {
        kept_.erase(kept_.begin(), kept_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
    }
}

float NullAudioSink::PeakLevel() const
{
    float peak = 0.0f;
    for (float s : kept())
        peak = std::max(peak, std::abs(s));
    return peak;
}

void NullAudioSink::Clear()
{
    kept_.clear();
    head_ = 0;
    framesWritten_ = 0;
}

AudioMixer& AudioMixer::Current()
{
    static AudioMixer mixer;
    return mixer;
}

void AudioMixer::Add(AudioSource* source)
{
    // A source listed twice would be mixed twice a frame and run at double speed.
    for (const Ref<AudioSource>& s : sources_)
        if (s.Get() == source)
            return;
    sources_.emplace_back(source);
}

void AudioMixer::Remove(AudioSource* source)
{
    // Entries whose source has died are swept out along with the one asked for.
    std::erase_if(sources_, [&](const Ref<AudioSource>& s) { return s.Get() == source || !s; });
    if (sources_.empty()) {
        // The sources' world may be gone; the next one counts its frames anew.
        lastFrame_ = -1;
        lastClock_ = nullptr;
    }
}

void AudioMixer::Reset()
{
    frequency = 44100;
    masterVolume = 1.0f;
    paused = false;
    groups_[0] = Group{};
    groups_[1] = Group{};
    sink_ = nullptr;
    nullSink_.Clear();
    // Sources are forgotten, not stopped: one that is still enabled is mixed again only after
    // another Add.
    sources_.clear();
    carry_ = 0.0;
    lastFrame_ = -1;
    lastClock_ = nullptr;
}

void AudioMixer::UpdateForFrame()
{
    // A frame is told apart by its clock too: each world counts its own frames.
    const FrameClock* clock = &FrameClock::Current();
    const int64_t frame = Time::frameCount();
    if (frame == lastFrame_ && clock == lastClock_)
        return;
    lastFrame_ = frame;
    lastClock_ = clock;
    // Unscaled time, so changing the game's time scale does not change how fast sound plays.
    Mix(Time::unscaledDeltaTime());
}

void AudioMixer::Mix(double seconds)
{
    // Written as a negated comparison so that NaN is turned away too. While paused no time is
    // saved up, so every position holds.
    if (paused || !(seconds > 0.0) || frequency <= 0)
        return;
    // A frame after a long stall (the game away in the background, a machine that slept) mixes
    // one second at most: what it would have played meanwhile is not heard, and the buffer stays
    // a second's size (a day's frame asked for some 30 GB).
    if (seconds > kLongestMixSeconds) {
        seconds = kLongestMixSeconds;
        carry_ = 0.0;
    }
    // The fraction of a frame left over goes into the next mix, so output keeps pace with the
    // clock. Steps of 1/64 second at 44100 ask for 689.0625 frames: 689 are mixed each time, and
    // the sixteenth step gives 690.
    const double exact = seconds * frequency + carry_;
    const auto frames = static_cast<size_t>(std::floor(exact));
    carry_ = exact - static_cast<double>(frames);
    if (frames == 0)
        return;
    // Zeroed because Render only adds. With nothing playing, the sink still gets silence for the
    // time passed.
    buffer_.assign(frames * kChannels, 0.0f);
    const double secondsPerFrame = 1.0 / frequency;
    // Must come before the loop, which dereferences every entry unchecked.
    std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s; });
    for (const Ref<AudioSource>& ref : sources_) {
        AudioSource& source = *ref.Get();
        if (source.paused_)
            continue;
        const Group& group = groups_[Index(source.group)];
        // Muting sets the gain to 0 rather than skipping the source, so its clip still moves on
        // and ends on time.
        const float gain =
            source.mute || !group.enabled ? 0.0f : std::clamp(source.volume, 0.0f, 1.0f) * group.volume * masterVolume;
        // Pitch 2 crosses the clip twice as fast; a pitch of 0 or below holds the position, for
        // one-shots too.
        const double step = source.pitch > 0.0f ? secondsPerFrame * source.pitch : 0.0;
        if (source.playing_ && source.clip) {
            // The delay runs in whole frames of this buffer before the clip starts.
            size_t start = 0;
            if (source.delay_ > 0.0) {
                const double wait = source.delay_ * frequency;
                // (a hair under, so a delay of a whole number of frames is not read as one more)
                start = static_cast<size_t>(std::min(std::ceil(wait - 1e-3), static_cast<double>(frames)));
                // Counted in output time, so pitch does not shorten it. A delay of 0.02 seconds at
                // 44100 is 882 frames: with buffers of 735 the first is all waiting, and the clip
                // starts at frame 147 of the second.
                source.delay_ = std::max(0.0, source.delay_ - static_cast<double>(frames) * secondsPerFrame);
            }
            if (start < frames) {
                bool ended = false;
                source.position_ = Render(*source.clip, source.position_, step, gain, source.loop,
                                          std::span<float>(buffer_).subspan(start * kChannels), ended);
                if (ended) {
                    source.playing_ = false;
                    // Replaces the full length Render answered, so a finished source reads time 0.
                    source.position_ = 0.0;
                }
            }
        }
        for (AudioSource::Voice& voice : source.oneShots_) {
            bool ended = false;
            // One-shots ignore the source's delay and loop setting but share its pitch and gain.
            voice.position = Render(*voice.clip, voice.position, step, gain * voice.volume, false, buffer_, ended);
            // A finished voice is only marked here by dropping its clip; erasing waits until the
            // loop over the voices is done.
            if (ended)
                voice.clip.reset();
        }
        std::erase_if(source.oneShots_, [](const AudioSource::Voice& v) { return !v.clip; });
    }
    (sink_ ? static_cast<IAudioSink&>(*sink_) : nullSink_).Write(buffer_, frequency);
}

} // namespace engine
