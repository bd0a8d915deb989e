/*
 * Turns a resource path into a shared clip of float samples, or into a silent clip known only by
 * its length. Load asks the cache first, then a sound file, then the manifest of lengths. Decode
 * runs libsndfile over bytes in memory through the callbacks below and fills a clip made by
 * Create. Cached clips and the parsed manifest each carry the resource generation they were read
 * at, so once that number changes the next lookup reads again.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

constexpr std::string_view kSoundEndings[] = {".wav", ".ogg"};
constexpr std::string_view kLengthsPath = "Audio/Lengths";

// libsndfile reads from our memory through these.
struct MemoryFile
{
    // A view, not a copy: the bytes have to outlive the libsndfile handle. Seek and Read keep the
    // position within 0..size.
    std::string_view bytes;
    sf_count_t at = 0;
};

sf_count_t Length(void* user)
{
    return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size());
}

// An offset from the start is taken as it stands; the other two origins are added to it. With 100
// bytes, -10 from the end lands on 90. Landing on the size itself is allowed, as that is the end
// of the file; anything outside answers -1 and leaves the position alone.
sf_count_t Seek(sf_count_t offset, int whence, void* user)
{
    auto* file = static_cast<MemoryFile*>(user);
    const auto size = static_cast<sf_count_t>(file->bytes.size());
    sf_count_t to = offset;
    if (whence == SEEK_CUR)
        to = file->at + offset;
    else if (whence == SEEK_END)
        to = size + offset;
    if (to < 0 || to > size)
        return -1;
    file->at = to;
    return to;
}

sf_count_t Read(void* out, sf_count_t count, void* user)
{
    auto* file = static_cast<MemoryFile*>(user);
    const auto size = static_cast<sf_count_t>(file->bytes.size());
    // Near the end the read comes up short: 20 bytes asked for at position 90 of 100 give 10, and
    // at the end 0.
    const sf_count_t n = std::clamp<sf_count_t>(count, 0, size - file->at);
    std::memcpy(out, file->bytes.data() + file->at, static_cast<size_t>(n));
    file->at += n;
    return n;
}

// Fills the write slot of the callback table; Decode opens for reading only.
sf_count_t Write(const void*, sf_count_t, void*)
{
    return 0;
}

sf_count_t Tell(void* user)
{
    return static_cast<MemoryFile*>(user)->at;
}

struct CacheEntry
{
    uint64_t generation;
    std::shared_ptr<const AudioClip> clip;
};

// The transparent std::less<> lets Load search by string_view without building a string first.
std::map<std::string, CacheEntry, std::less<>>& Cache()
{
    static std::map<std::string, CacheEntry, std::less<>> cache;
    return cache;
}

// The manifest of clip lengths, read and parsed once for each generation of the content (every
// clip without a file of its own looks its length up in it).
struct LengthsManifest
{
    bool read = false;
    uint64_t generation = 0;
    nlohmann::json clips; // null when there is no manifest or it is not one
};

LengthsManifest& Lengths()
{
    static LengthsManifest lengths;
    return lengths;
}

const nlohmann::json& LengthsFor(uint64_t generation)
{
    LengthsManifest& lengths = Lengths();
    if (lengths.read && lengths.generation == generation)
        return lengths.clips;
    // Marked as read before the attempt, so a missing or malformed manifest is remembered as null
    // and is tried and logged once a generation, not once for each clip.
    lengths = LengthsManifest{true, generation, nullptr};
    auto text = Resources::Load(kLengthsPath, Resources::kJsonEndings);
    if (!text)
        return lengths.clips;
    // With exceptions off, text that does not parse gives a discarded value, which then fails the
    // is_object test.
    nlohmann::json manifest = nlohmann::json::parse(*text, nullptr, false);
    if (!manifest.is_object() || manifest.value("kind", "") != "AudioLengths" || !manifest.contains("clips") ||
        !manifest["clips"].is_object()) {
        Log::Error("audio: {} is not a manifest of clip lengths", kLengthsPath);
        return lengths.clips;
    }
    lengths.clips = std::move(manifest["clips"]);
    return lengths.clips;
}

// The length the manifest gives the path, if any.
std::optional<float> ManifestLength(std::string_view path, uint64_t generation)
{
    const nlohmann::json& clips = LengthsFor(generation);
    if (!clips.is_object())
        return std::nullopt;
    auto it = clips.find(std::string(path));
    if (it == clips.end())
        return std::nullopt;
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0.0) {
        Log::Error("audio: {}: the length of {} must be a number of seconds, 0 or more", kLengthsPath, path);
        return std::nullopt;
    }
    return it->get<float>();
}

} // namespace

AudioClip AudioClip::Create(std::string name, int32_t frames, int32_t channels, int32_t frequency)
{
    AudioClip clip;
    clip.name = std::move(name);
    clip.channels = std::max(channels, 1);
    clip.frequency = std::max(frequency, 1);
    clip.samples.assign(static_cast<size_t>(std::max(frames, 0)) * static_cast<size_t>(clip.channels), 0.0f);
    clip.length_ = static_cast<float>(std::max(frames, 0)) / static_cast<float>(clip.frequency);
    return clip;
}

AudioClip AudioClip::OfLength(std::string name, float seconds)
{
    AudioClip clip;
    clip.name = std::move(name);
    clip.length_ = std::max(seconds, 0.0f);
    return clip;
}

std::optional<AudioClip> AudioClip::Decode(std::string_view bytes, std::string name, std::string& error)
{
    // libsndfile gets this object by address, so it has to stay alive until sf_close.
    MemoryFile file{bytes};
    SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
    SF_INFO info{};
    SNDFILE* handle = sf_open_virtual(&io, SFM_READ, &info, &file);
    if (!handle) {
        error = std::string("not a sound file libsndfile reads: ") + sf_strerror(nullptr);
        return std::nullopt;
    }
    // A file claims its own sizes: refuse the absurd before allocating for them.
    constexpr sf_count_t kMaxFrames = sf_count_t(48000) * 60 * 10;
    // The frame limit comes to 28,800,000, which also keeps the cast to int32_t below in range.
    if (info.channels < 1 || info.channels > 8 || info.samplerate < 1 || info.frames < 0 || info.frames > kMaxFrames) {
        sf_close(handle);
        error = "unsupported channel count, rate or length";
        return std::nullopt;
    }
    AudioClip clip = Create(std::move(name), static_cast<int32_t>(info.frames), info.channels, info.samplerate);
    const sf_count_t read = sf_readf_float(handle, clip.samples.data(), info.frames);
    sf_close(handle);
    // The data can end before the frame count in the header. Samples and length are then cut to
    // what was read, so they still agree: 22050 frames read of 44100 at 44100 a second leave 0.5
    // seconds.
    if (read < info.frames) {
        clip.samples.resize(static_cast<size_t>(read) * static_cast<size_t>(clip.channels));
        clip.length_ = static_cast<float>(read) / static_cast<float>(clip.frequency);
    }
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path)
{
    const uint64_t generation = Resources::Generation();
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end() && it->second.generation == generation)
        return it->second.clip;
    std::shared_ptr<const AudioClip> clip;
    const std::string name(Resources::FileName(path));
    // A file that exists but does not decode ends the search here; the manifest is asked only when
    // there is no file.
    if (auto bytes = Resources::Load(path, kSoundEndings)) {
        std::string error;
        auto decoded = Decode(*bytes, name, error);
        if (!decoded) {
            Log::Error("audio: {}: {}", path, error);
            return nullptr;
        }
        clip = std::make_shared<const AudioClip>(std::move(*decoded));
    } else if (auto length = ManifestLength(path, generation)) {
        clip = std::make_shared<const AudioClip>(OfLength(name, *length));
    } else {
        // Failures are not cached, so each call for a missing path searches and logs again.
        Log::Warning("audio: no clip at {}", path);
        return nullptr;
    }
    cache.insert_or_assign(std::string(path), CacheEntry{generation, clip});
    return clip;
}

// Clips still held elsewhere live on through their shared pointers; only later loads read anew.
void AudioClip::ClearCache()
{
    Cache().clear();
    Lengths() = LengthsManifest{};
}

} // namespace engine
