#pragma once

// Sound clips: samples at a rate, in one or more channels, and the clip's length.
//
// AudioClip::Load("Audio/Click") reads content/Audio/Click.wav (or .ogg, or a bundle's file of
// that name) with libsndfile. When no such file exists, the clip may still be known by its
// length from the manifest of lengths, content/Audio/Lengths.json:
//   {"kind": "AudioLengths", "clips": {"Sounds/Guns/Shot": 0.35, ...}}   seconds, by path
// Such a clip has no samples: it plays silent, for its length, so every rule that waits for a
// sound to end still runs.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip
{
public:
    // The clip at a resource path, cached; nullptr (logged) when neither a file nor the
    // manifest of lengths has it, or the file does not decode.
    static std::shared_ptr<const AudioClip> Load(std::string_view path);
    // Decodes a WAV or OGG file held in memory.
    static std::optional<AudioClip> Decode(std::string_view bytes, std::string name, std::string& error);
    // A clip of `frames` frames of silence (fill `samples` to give it a sound).
    static AudioClip Create(std::string name, int32_t frames, int32_t channels, int32_t frequency);
    // A clip known only by its length (no samples).
    static AudioClip OfLength(std::string name, float seconds);
    static void ClearCache();

    std::string name;
    int32_t frequency = 44100; // frames a second
    int32_t channels = 1;
    // Interleaved, -1..1; empty for a clip known only by its length.
    std::vector<float> samples;

    float length() const { return length_; }
    int32_t frames() const
    {
        return static_cast<int32_t>(channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0);
    }
    bool hasSamples() const { return !samples.empty(); }

private:
    float length_ = 0.0f;
};

} // namespace engine
