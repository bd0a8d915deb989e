#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"

namespace {

using engine::AudioClip;
using engine::AudioGroup;
using engine::AudioMixer;
using engine::AudioSource;

// A clip that holds one level for its whole length (so the mixed level is plain sums).
std::shared_ptr<const AudioClip> Level(float level, float seconds, int rate)
{
    AudioClip clip = AudioClip::Create("Level", static_cast<int32_t>(seconds * rate), 1, rate);
    std::fill(clip.samples.begin(), clip.samples.end(), level);
    return std::make_shared<const AudioClip>(std::move(clip));
}

struct Mixing : ::testing::Test
{
    engine::World world;
    AudioMixer& mixer = AudioMixer::Current();
    Mixing()
    {
        mixer.Reset();
        mixer.frequency = 1000;
    }
    ~Mixing() override
    {
        engine::Time::timeScale(1.0f);
        mixer.Reset();
    }
    AudioSource* Source(const char* name) { return world.CreateObject(name)->AddComponent<AudioSource>(); }
    // The left channel's level at a frame of what the null sink kept.
    float LevelAt(size_t frame) const { return mixer.nullSink().kept()[frame * AudioMixer::kChannels]; }
};

TEST_F(Mixing, TwoSourcesAddUpForAsLongAsEachPlays)
{
    AudioSource* shot = Source("Shot");
    shot->clip = Level(0.25f, 0.5f, 1000);
    AudioSource* music = Source("Music");
    music->clip = Level(0.5f, 1.0f, 1000);
    music->volume = 0.5f;
    music->group = AudioGroup::Music;
    shot->Play();
    music->Play();

    for (int i = 0; i < 3; ++i)
        world.Step(0.25);
    const auto& sink = mixer.nullSink();
    EXPECT_EQ(sink.framesWritten(), 750u);
    EXPECT_EQ(sink.kept().size(), 750u * 2);
    EXPECT_FLOAT_EQ(LevelAt(0), 0.5f); // 0.25 + 0.5 x 0.5
    EXPECT_FLOAT_EQ(LevelAt(499), 0.5f);
    EXPECT_FLOAT_EQ(LevelAt(500), 0.25f);             // the shot has ended
    EXPECT_FLOAT_EQ(sink.kept()[749 * 2 + 1], 0.25f); // a mono clip plays on both sides
    EXPECT_FALSE(shot->isPlaying());
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(music->time(), 0.75f, 1e-6f);

    // The music switch off: the music goes silent but keeps its place; the game is paused
    // (time scale 0) and sound still plays on the unscaled clock.
    mixer.SetGroupEnabled(AudioGroup::Music, false);
    engine::Time::timeScale(0.0f);
    shot->Play();
    mixer.nullSink().Clear();
    world.Step(0.1);
    EXPECT_EQ(mixer.nullSink().framesWritten(), 100u);
    EXPECT_FLOAT_EQ(LevelAt(50), 0.25f);
    EXPECT_NEAR(music->time(), 0.85f, 1e-6f);
}

TEST_F(Mixing, DelayPauseLoopAndOneShots)
{
    AudioSource* source = Source("Gun");
    source->clip = Level(0.5f, 0.2f, 1000);
    source->Play(0.1f);
    EXPECT_TRUE(source->isPlaying()); // waiting counts as playing
    mixer.Mix(0.15);
    EXPECT_FLOAT_EQ(LevelAt(99), 0.0f);
    EXPECT_FLOAT_EQ(LevelAt(100), 0.5f);
    EXPECT_NEAR(source->time(), 0.05f, 1e-6f);

    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    mixer.Mix(1.0);
    EXPECT_NEAR(source->time(), 0.05f, 1e-6f);
    source->UnPause();
    source->loop = true;
    mixer.Mix(0.5); // loops instead of ending
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.15f, 1e-6f);

    source->Stop();
    source->PlayOneShot(Level(0.2f, 0.1f, 1000), 0.5f);
    source->PlayOneShot(Level(0.2f, 0.3f, 1000), 0.5f);
    EXPECT_TRUE(source->isPlaying());
    mixer.nullSink().Clear();
    mixer.Mix(0.2);
    EXPECT_FLOAT_EQ(LevelAt(50), 0.2f);
    EXPECT_FLOAT_EQ(LevelAt(150), 0.1f);
    EXPECT_TRUE(source->isPlaying());
    mixer.Mix(0.2);
    EXPECT_FALSE(source->isPlaying());

    // A clip at another rate plays for its own length; pitch 2 halves it.
    source->clip = Level(0.5f, 0.2f, 500);
    source->loop = false;
    source->pitch = 2.0f;
    source->Play();
    mixer.Mix(0.09);
    EXPECT_TRUE(source->isPlaying());
    mixer.Mix(0.02);
    EXPECT_FALSE(source->isPlaying());
}

// A frame after the game spent a day in the background mixes one second, not a day's worth of
// frames (which once asked for some 30 GB), and the music plays on from there.
TEST_F(Mixing, AFrameAfterADayAwayMixesOneSecond)
{
    AudioSource* music = Source("Music");
    music->clip = Level(0.5f, 3.0f, 1000);
    music->loop = true;
    music->Play();
    mixer.Mix(24.0 * 60.0 * 60.0);
    EXPECT_EQ(mixer.nullSink().framesWritten(), 1000u);
    EXPECT_NEAR(music->time(), 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(LevelAt(999), 0.5f);
    mixer.Mix(0.25);
    EXPECT_EQ(mixer.nullSink().framesWritten(), 1250u);
    EXPECT_NEAR(music->time(), 1.25f, 1e-6f);
}

// The headless program mixes every frame into the mixer's own sink: a session of minutes keeps
// the last two seconds (at the highest rate), not a minute of floats, and still counts it all.
TEST_F(Mixing, TheMixersOwnSinkKeepsTwoSecondsOfALongSession)
{
    mixer.frequency = 44100;
    AudioSource* music = Source("Music");
    music->clip = Level(0.5f, 1.0f, 44100);
    music->loop = true;
    music->Play();
    for (int frame = 0; frame < 90 * 60; ++frame) // ninety seconds at 60 frames a second
        mixer.Mix(1.0 / 60.0);
    EXPECT_NEAR(static_cast<double>(mixer.nullSink().framesWritten()), 90.0 * 44100.0, 1.0);
    EXPECT_EQ(mixer.nullSink().kept().size(), 2u * 48000u * AudioMixer::kChannels);
    EXPECT_FLOAT_EQ(mixer.nullSink().kept().back(), 0.5f);
}

TEST(NullAudioSink, KeepsTheLatestFramesInOrderWhateverTheWritesLengths)
{
    engine::NullAudioSink sink(4); // four stereo frames
    float next = 0.0f;
    std::vector<float> written;
    for (size_t frames : {3u, 3u, 1u, 9u, 2u, 5u, 4u, 1u}) {
        std::vector<float> chunk;
        for (size_t i = 0; i < frames * 2; ++i)
            chunk.push_back(next++);
        written.insert(written.end(), chunk.begin(), chunk.end());
        sink.Write(chunk, 1000);
        const size_t kept = std::min<size_t>(written.size(), 8);
        ASSERT_EQ(sink.kept().size(), kept);
        EXPECT_TRUE(std::equal(sink.kept().begin(), sink.kept().end(), written.end() - static_cast<long>(kept)));
    }
    EXPECT_EQ(sink.framesWritten(), written.size() / 2);
    EXPECT_FLOAT_EQ(sink.PeakLevel(), next - 1.0f);
    sink.Clear();
    EXPECT_TRUE(sink.kept().empty());
}

TEST(AudioClip, ReadsShippedWavFilesAndTheManifestOfLengths)
{
    auto click = AudioClip::Load("Audio/Click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->frequency, 22050);
    EXPECT_EQ(click->channels, 1);
    EXPECT_NEAR(click->length(), 0.1f, 1e-4f);
    const float peak = std::abs(*std::max_element(click->samples.begin(), click->samples.end(),
                                                  [](float a, float b) { return std::abs(a) < std::abs(b); }));
    EXPECT_NEAR(peak, 0.5f, 0.01f);

    auto music = AudioClip::Load("Audio/Music_InMap"); // no file: known by its length only
    ASSERT_NE(music, nullptr);
    EXPECT_FLOAT_EQ(music->length(), 92.0f);
    EXPECT_FALSE(music->hasSamples());
    EXPECT_EQ(AudioClip::Load("Audio/Nothing"), nullptr);

    std::string error;
    EXPECT_FALSE(AudioClip::Decode("RIFF\x10\0\0\0WAVEjunk", "Bad", error));
    EXPECT_FALSE(error.empty());
}

// A downloaded bundle stand-in holding one manifest of lengths.
struct LengthsBundle : engine::IResourceProvider
{
    std::string text;
    explicit LengthsBundle(std::string t) : text(std::move(t)) {}
    std::optional<std::string> Find(std::string_view fileName) override
    {
        return fileName == "Lengths" ? std::optional<std::string>(text) : std::nullopt;
    }
};

TEST(AudioClip, ABundlesManifestOfLengthsReplacesTheOneReadBefore)
{
    ASSERT_NE(AudioClip::Load("Audio/Music_InMap"), nullptr);
    EXPECT_EQ(AudioClip::Load("Audio/Bundle_Only"), nullptr);
    auto bundle = std::make_shared<LengthsBundle>(R"({"kind": "AudioLengths", "clips": {"Audio/Bundle_Only": 2.5}})");
    engine::Resources::AddProvider(bundle);
    auto fromBundle = AudioClip::Load("Audio/Bundle_Only");
    ASSERT_NE(fromBundle, nullptr);
    EXPECT_FLOAT_EQ(fromBundle->length(), 2.5f);
    EXPECT_EQ(AudioClip::Load("Audio/Music_InMap"), nullptr); // the bundle's manifest does not name it
    engine::Resources::RemoveProvider(bundle.get());
    EXPECT_EQ(AudioClip::Load("Audio/Bundle_Only"), nullptr);
    ASSERT_NE(AudioClip::Load("Audio/Music_InMap"), nullptr);
    EXPECT_FLOAT_EQ(AudioClip::Load("Audio/Music_InMap")->length(), 92.0f);
}

// The manifest is read once for a content root; another root's manifest gives its own lengths,
// and a root without one gives none.
TEST(AudioClip, TheManifestOfLengthsIsTheOneOfTheCurrentContentRoot)
{
    namespace fs = std::filesystem;
    const fs::path base = fs::path(::testing::TempDir()) / ("audio-lengths-" + std::to_string(::getpid()));
    const auto root = [&](const std::string& name, const std::string& manifest) {
        const fs::path folder = base / name;
        fs::create_directories(folder / "Audio");
        if (!manifest.empty())
            std::ofstream(folder / "Audio" / "Lengths.json") << manifest;
        return folder;
    };
    const fs::path three = root("three", R"({"kind": "AudioLengths", "clips": {"Audio/Long": 3.0, "Audio/Bad": -1}})");
    const fs::path five = root("five", R"({"kind": "AudioLengths", "clips": {"Audio/Long": 5.0}})");
    const fs::path none = root("none", "");
    {
        engine::ScopedContentRoot content(three);
        auto clip = AudioClip::Load("Audio/Long");
        ASSERT_NE(clip, nullptr);
        EXPECT_FLOAT_EQ(clip->length(), 3.0f);
        EXPECT_EQ(AudioClip::Load("Audio/Bad"), nullptr) << "a negative length is refused";
    }
    {
        engine::ScopedContentRoot content(five);
        auto clip = AudioClip::Load("Audio/Long");
        ASSERT_NE(clip, nullptr);
        EXPECT_FLOAT_EQ(clip->length(), 5.0f);
    }
    {
        engine::ScopedContentRoot content(none);
        EXPECT_EQ(AudioClip::Load("Audio/Long"), nullptr);
    }
    std::error_code ignored;
    fs::remove_all(base, ignored);
}

} // namespace
