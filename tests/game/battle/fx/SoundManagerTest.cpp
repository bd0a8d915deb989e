/*
 * Drives the sound manager through simulated time and checks which audio sources it makes, reuses
 * and leaves alone. Effects are pooled by sound path, while the music and the head shot each hold
 * a source taken out of those pools. The tests call the manager directly, let frames pass, then
 * read its dictionaries and the sources' state. Settings are changed on the shared system object
 * before the call that has to notice them.
 */
#include <set>

#include <gtest/gtest.h>

#include "BattleFxWorld.h"
#include "game/battle/fx/SoundProcssBar.h"

namespace {

class SoundManagerTest : public ::testing::Test, public BattleFxWorld
{
protected:
    std::string Path(EffectID id) const { return KUtil::GetPathEffByID(static_cast<int32_t>(id)); }
};

} // namespace

// The pool grows by one source a play up to five, so its last entry is the new source for the
// first five plays only. Later plays leave the last entry as it is, which is why just the first
// five pointers are compared.
TEST_F(SoundManagerTest, ASoundOverlapsItselfFiveTimesThenReusesItsSourcesInTurn)
{
    const std::string click = Path(EffectID::ClickNormal);
    std::vector<engine::AudioSource*> handedOut;
    for (int i = 0; i < 7; ++i) {
        EXPECT_FLOAT_EQ(sound->PlayAudio2D(click), 0.1f);
        handedOut.push_back(sound->dicNameAuPoolAu[click].empty() ? nullptr
                                                                  : sound->dicNameAuPoolAu[click].back().Get());
    }
    // Must stay a reference: dicListAuIndex is keyed by the pool's address, and a copy would have
    // another one. Seven plays less the five that made sources leave the index at 2.
    const auto& pool = sound->dicNameAuPoolAu[click];
    ASSERT_EQ(pool.size(), 5u);
    EXPECT_EQ(std::set<engine::AudioSource*>(handedOut.begin(), handedOut.begin() + 5).size(), 5u);
    EXPECT_EQ(Playing(EffectID::ClickNormal), 5);
    // The sixth and seventh plays restarted the first and the second source.
    EXPECT_EQ(sound->dicListAuIndex[&pool], 2);
    // The container carries the sound's path as its name, under the manager.
    engine::GameObject* container = sound->dicGOContain[click].Get();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->name(), click);
    EXPECT_EQ(container->transform()->parent(), sound->transform());
}

// Unlike the click, a sixth play with all five sources busy is refused with 0 instead of
// restarting one. After 2.1 s the 2 s sounds are over, and the next play reuses a source, so the
// pool stays at five.
TEST_F(SoundManagerTest, TheFlameThrowerIsNotRestartedWhileItRuns)
{
    const std::string flame = "Sound/GunSounds/Guns_FlameThrower_Shoot_0001";
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(sound->PlayAudio2D(flame), 2.0f);
    EXPECT_FLOAT_EQ(sound->PlayAudio2D(flame), 0.0f);
    RunFor(2.1);
    EXPECT_FLOAT_EQ(sound->PlayAudio2D(flame), 2.0f); // the first source is free again
    EXPECT_EQ(sound->dicNameAuPoolAu[flame].size(), 5u);
}

TEST_F(SoundManagerTest, WithEffectsOffNothingPlaysAndNoSourceIsMade)
{
    system->userData.isEnableSoundEffect = false;
    EXPECT_FLOAT_EQ(sound->PlayAudio2D(Path(EffectID::ClickNormal)), 0.0f);
    EXPECT_EQ(sound->PlayAudio2DHaveControl(Path(EffectID::ClickNormal), false), nullptr);
    sound->PlayHeadShotSound();
    sound->UpdateSoundHPPlayer(0.1f);
    // Asks the whole dictionary, so even an empty pool left behind by one of the four calls above
    // would fail.
    EXPECT_TRUE(sound->dicNameAuPoolAu.empty());
    // The music keeps its own switch.
    sound->SetEnableSoundBG();
    ASSERT_TRUE(sound->bgAuSourceSound);
    EXPECT_TRUE(sound->bgAuSourceSound->isPlaying());
    // An id with no row plays nothing either.
    system->userData.isEnableSoundEffect = true;
    EXPECT_FLOAT_EQ(sound->PlayAudio2D(EffectID::Godlike), 0.0f);
}

TEST_F(SoundManagerTest, MusicFollowsTheSceneAndFadesWithItsSwitch)
{
    sound->SetEnableSoundBG();
    engine::AudioSource* music = sound->bgAuSourceSound.Get();
    ASSERT_NE(music, nullptr);
    // Every battle scene plays the train track; the source left its sound's pool for good.
    EXPECT_EQ(music->clip, sound->GetFreeAudioClip(Path(EffectID::s_InBattle_Train)));
    EXPECT_TRUE(music->loop);
    // The music source came from the pool of s_InMap although it now plays the train clip, so that
    // pool is left empty.
    EXPECT_TRUE(sound->dicNameAuPoolAu[Path(EffectID::s_InMap)].empty());
    RunFor(2.1);
    EXPECT_FLOAT_EQ(music->volume, 1.0f);

    system->userData.isEnableSoundBG = false;
    sound->SetEnableSoundBG();
    // The fade takes about 2 s: after 1 s the volume is still between the ends, and after 2.1 s in
    // all it has reached 0.
    RunFor(1.0);
    EXPECT_GT(music->volume, 0.0f);
    EXPECT_LT(music->volume, 1.0f);
    RunFor(1.1);
    EXPECT_FLOAT_EQ(music->volume, 0.0f);
    EXPECT_TRUE(music->isPlaying()); // silent, not stopped

    // Stopped by hand, so that isPlaying further down can only come from SetEnableSoundBG starting
    // the source again.
    music->Stop();
    system->userData.isEnableSoundBG = true;
    system->curSceneID = SceneID::Map;
    sound->SetEnableSoundBG();
    EXPECT_EQ(sound->bgAuSourceSound.Get(), music); // the same source
    EXPECT_EQ(music->clip, sound->GetFreeAudioClip(Path(EffectID::s_InMap)));
    EXPECT_TRUE(music->isPlaying());
    RunFor(2.1);
    EXPECT_FLOAT_EQ(music->volume, 1.0f);
}

TEST_F(SoundManagerTest, BodyHitsNeverPlayTheThirdInjurySoundAndHeadHitsPlayNothing)
{
    // The sound differs from call to call, so many calls are needed before an absent one means
    // anything.
    for (int i = 0; i < 200; ++i)
        sound->ZombieBeHitPart(2, 1); // BodyUpper of a Homeless
    EXPECT_EQ(Sources(EffectID::s_zb_inj_03), 0u);
    EXPECT_GT(Sources(EffectID::s_zb_inj_01), 0u);
    EXPECT_GT(Sources(EffectID::s_zb_inj_06), 0u);
    EXPECT_EQ(Sources(EffectID::s_zb_inj_07), 0u);
    sound->ZombieBeHitPart(1, 1); // the head
    sound->ZombieBeHitPart(256, 1);
    EXPECT_EQ(Sources(EffectID::s_zb_inj_07), 1u);
}

TEST_F(SoundManagerTest, TheLowHealthSoundRepeatsBackToBack)
{
    // Counts changes from silent to playing. The sample is taken after the update and before the
    // clock moves, so each new start needs one sampled frame of silence before it.
    int starts = 0;
    bool wasPlaying = false;
    for (int frame = 0; frame < 90; ++frame) { // three seconds of a one-second heartbeat
        sound->UpdateSoundHPPlayer(0.2f);
        const bool playing = Playing(EffectID::s_player_low_health01) > 0;
        starts += playing && !wasPlaying ? 1 : 0;
        EXPECT_LE(Playing(EffectID::s_player_low_health01), 1);
        wasPlaying = playing;
        clock.AdvanceSeconds(kFrame);
        Frame();
    }
    EXPECT_EQ(starts, 3);
}

TEST_F(SoundManagerTest, AHeadShotWhileItsSoundPlaysAddsNothing)
{
    sound->PlayHeadShotSound();
    engine::AudioSource* headShot = sound->hsAuSourceSound.Get();
    ASSERT_NE(headShot, nullptr);
    EXPECT_FLOAT_EQ(headShot->volume, 0.75f);
    EXPECT_TRUE(sound->dicNameAuPoolAu[Path(EffectID::Headshot)].empty()); // its own source
    Frame();
    sound->PlayHeadShotSound();
    // One round lasts 1.05 s, so silence after 1.2 s shows that the second call queued no further
    // round.
    RunFor(1.2); // 0.25 s delay and 0.8 s of sound
    EXPECT_FALSE(headShot->isPlaying());
    sound->PlayHeadShotSound();
    // No frame has run since the call: the source counts as playing during its delay already.
    EXPECT_TRUE(headShot->isPlaying());
}

TEST_F(SoundManagerTest, TheSliderClicksOnceAfterABurstOfChanges)
{
    SoundProcssBar* bar = world.CreateObject("Slider")->AddComponent<SoundProcssBar>();
    for (int i = 0; i < 5; ++i) {
        bar->gameObject()->SendMessage("OnSliderChange");
        Frame();
    }
    // Each change puts the click off again; it comes only once the slider has rested.
    EXPECT_EQ(Sources(EffectID::ClickNormal), 0u);
    RunFor(0.2);
    EXPECT_EQ(Sources(EffectID::ClickNormal), 1u);
    EXPECT_FALSE(bar->checkSliding);
}
