/*
 * Builds small scenes by hand, one visual effect component in each, and checks its state after
 * measured stretches of simulated time. Most tests set the public fields, run a frame so that the
 * component can start, trigger it, and then look just before and just after a deadline. Effects
 * that come from the shared effect pool are also followed back into it, where being given back has
 * to be told apart from being destroyed.
 */
#include <gtest/gtest.h>

#include "BattleFxWorld.h"
#include "engine/fx/Light.h"
#include "engine/fx/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UITweener.h"
#include "game/battle/fx/EF_GunSoundRing_01.h"
#include "game/battle/fx/Eff_BulletTrail.h"
#include "game/battle/fx/Enviroment_Snow.h"
#include "game/battle/fx/FlashLightColor.h"
#include "game/battle/fx/HoleBulletEff.h"
#include "game/battle/fx/HoleManager.h"
#include "game/battle/fx/LighttingEffect.h"
#include "game/battle/fx/Rope.h"
#include "game/battle/fx/SC_EF_LightAnim_01.h"
#include "game/battle/fx/SC_EF_LoadEF_01.h"
#include "game/battle/fx/SmokeTrail.h"
#include "game/core/AutoDestroyObj.h"
#include "game/battle/fx/StandardShaderControl.h"
#include "game/player/GunController.h"

namespace {

class VisualEffectsTest : public ::testing::Test, public BattleFxWorld
{
protected:
    // Makes a particle system that emits nothing by itself, so that a later particleCount holds
    // only what the component under test emitted. It is stopped before it is cleared, which leaves
    // no particles behind.
    engine::ParticleSystem* System(const char* name, engine::Transform* parent = nullptr)
    {
        engine::ParticleSystem* system = world.CreateObject(name, parent)->AddComponent<engine::ParticleSystem>();
        system->emissionCount = 0;
        system->Stop();
        system->Clear();
        return system;
    }
};

} // namespace

TEST_F(VisualEffectsTest, TheTracerTakesItsSkinColourAndDiesWhereTheBulletEnds)
{
    Eff_BulletTrail* trail = world.CreateObject("Trail")->AddComponent<Eff_BulletTrail>();
    trail->trail = System("Normal", trail->transform());
    trail->minigunTrail = System("Minigun", trail->transform());
    Frame();
    trail->SetColor("255:0:0:255");
    EXPECT_EQ(trail->trail->startColor, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(trail->minigunTrail->startColor, engine::Color(1, 0, 0, 1));
    // The bad texts are commas for colons, nothing at all, three parts, five parts, and a part
    // above 255. Green is set before each of them, so the default colour must come from the bad
    // text itself and not from an earlier round.
    for (const char* bad : {"255,0,0,255", "", "255:0:0", "255:0:0:255:1", "300:0:0:255"}) {
        trail->SetColor("0:255:0:255");
        trail->SetColor(bad);
        EXPECT_EQ(trail->trail->startColor, Eff_BulletTrail::DEFAULT_COLOR) << bad;
    }
    trail->Emit(engine::Vector3(0, 0, 30), 30.0f, 300.0f, 0.01f, true);
    // Lifetime is distance over speed: 30 / 300 = 0.1 s, so the tracer is gone when it has covered
    // the 30 units.
    EXPECT_FLOAT_EQ(trail->trail->startLifetime, 0.1f);
    EXPECT_EQ(trail->trail->particleCount(), 1u);
    EXPECT_TRUE(trail->minigunTrail->isPlaying());
}

TEST_F(VisualEffectsTest, ABeamOfDisplacementEightHasNineVerticesAndFadesInAFifthOfASecond)
{
    LighttingEffect* beam = world.CreateObject("Beam")->AddComponent<LighttingEffect>();
    beam->LightingMesh = beam->gameObject()->AddComponent<engine::LineRenderer>();
    beam->Glow = System("Glow", beam->transform());
    beam->TotalDisplace = 8;
    Frame();
    beam->StartAction(engine::Vector3(0, 0, 0), engine::Vector3(0, 0, 10));
    // Eight displacements make eight segments, hence nine points with the last, index 8, exactly
    // on the target. The glow gets one particle a segment.
    EXPECT_EQ(beam->LightingMesh->positionCount(), 9);
    EXPECT_EQ(beam->LightingMesh->GetPosition(8), engine::Vector3(0, 0, 10));
    EXPECT_EQ(beam->Glow->particleCount(), 8u);
    RunFor(0.1);
    // Halfway through the 0.2 s fade the opacity is near 0.5; the wide tolerance allows for whole
    // frames.
    EXPECT_NEAR(beam->LightingMesh->startColor.a, 0.5f, 0.2f);
    // Started again in mid-fade, the beam must not go on from the half-faded colour.
    beam->StartAction(engine::Vector3(0, 0, 0), engine::Vector3(0, 0, 10)); // again: full opacity
    EXPECT_FLOAT_EQ(beam->BeginColor.a, 1.0f);
    RunFor(0.3);
    EXPECT_LE(beam->LightingMesh->startColor.a, 0.01f);
    beam->TotalDisplace = 1;
    beam->StartAction(engine::Vector3(0, 0, 0), engine::Vector3(0, 0, 10));
    EXPECT_EQ(beam->LightingMesh->positionCount(), 2); // only its ends
}

TEST_F(VisualEffectsTest, TheSoundBreakerBuildsTwentyRingsAfterItsWaitAndGlowsWhiteAtTheEnd)
{
    EF_GunSoundRing_01* rings = world.CreateObject("Rings")->AddComponent<EF_GunSoundRing_01>();
    rings->MainPar = System("Par", rings->transform());
    rings->Poss = {world.CreateObject("P0", rings->transform())->transform()};
    engine::GameObject* glow = world.CreateObject("Energy", rings->transform());
    glow->AddComponent<engine::Renderer>()->material(std::make_shared<engine::Material>("Glow"));
    rings->Enagy = glow;
    Frame();
    // The flag is picked up by the next frame, which sets the counter to -5. The steps from -5 to
    // 0 emit nothing, and each one from 0 to 20 adds a ring.
    rings->testPlay = true;
    Frame();
    EXPECT_EQ(rings->tempCount, -5);
    // One step each time a little over 0.1 s has passed.
    auto untilStep = [&](int32_t count) {
        // The limit of 200 frames ends the loop if the counter stops moving, so the checks after
        // it fail instead of the test hanging.
        for (int frame = 0; frame < 200 && rings->tempCount < count; ++frame)
            Frame();
    };
    untilStep(0); // five idle steps
    EXPECT_EQ(rings->MainPar->particleCount(), 0u);
    untilStep(20);
    EXPECT_EQ(rings->MainPar->particleCount(), 20u);
    EXPECT_FLOAT_EQ(rings->TempEnagyColor.r, 0.5f);
    EXPECT_TRUE(rings->playing);
    // Six frames are about 0.2 s, enough for the one step after the twentieth, which ends the run
    // and turns the glow white.
    for (int frame = 0; frame < 6; ++frame)
        Frame();
    EXPECT_FALSE(rings->playing);
    EXPECT_EQ(glow->GetComponent<engine::Renderer>()->material()->GetColor("_EmisColor"), engine::Color::white());
}

TEST_F(VisualEffectsTest, AHoleStartsFadingSoThatTheFadeEndsWhenItGoes)
{
    engine::GameObject* hole = effects->SpawnEff(EffectPoolManager::kHolePath);
    ASSERT_NE(hole, nullptr);
    engine::TweenAlpha* fade = hole->GetComponentInChildren<engine::TweenAlpha>(true);
    ASSERT_NE(fade, nullptr);
    hole->GetComponent<HoleBulletEff>()->ShowMe(engine::Vector3(0, 0, 0), 0.1f, 0.5f);
    // The fade waits 0.2 s of the 0.5 s passed to ShowMe, which leaves 0.3 s for fading. At 0.6 s
    // the hole is already inactive.
    EXPECT_FLOAT_EQ(fade->delay, 0.2f);
    EXPECT_TRUE(fade->enabled());
    EXPECT_EQ(Sources(static_cast<EffectID>(130)), 1u); // the AK-47 shot
    RunFor(0.6);
    EXPECT_FALSE(hole->activeSelf());
}

TEST_F(VisualEffectsTest, TheHoleMarkersOfASceneAreSortedByKind)
{
    HoleManager* holes = world.CreateObject("Holes")->AddComponent<HoleManager>();
    // Run first without markers: the lists stay empty and getHoleUp returns null. The second Init
    // finds the markers added since.
    holes->Init();
    EXPECT_TRUE(holes->holesDown.empty());
    EXPECT_EQ(holes->getHoleUp(), nullptr);
    // The marker of kind None goes into neither list, so four markers give two and one. With a
    // single upward hole, getHoleUp has just one possible answer.
    for (HoleType type : {HoleType::Down, HoleType::Up, HoleType::Down, HoleType::None})
        world.CreateObject("Hole", holes->transform())->AddComponent<KHole>()->holeType = type;
    holes->Init();
    EXPECT_EQ(holes->holesDown.size(), 2u);
    EXPECT_EQ(holes->holesUp.size(), 1u);
    EXPECT_EQ(holes->getHoleUp(), holes->holesUp[0].Get());
}

TEST_F(VisualEffectsTest, ASequenceRunsEachStepAfterItsDelayFromTheTrigger)
{
    engine::GameObject* boss = world.CreateObject("Boss");
    KProject::SC_EF_LoadEF_01* death = boss->AddComponent<KProject::SC_EF_LoadEF_01>();
    death->Effect1.path = EffectPoolManager::kHolePath;
    death->PosEffect1 = world.CreateObject("At");
    death->DelayEffect1 = 0.5f;
    death->DoiTuongDeactive = world.CreateObject("Gone");
    death->DelayDeactive = 1.0f;
    death->TenAnimation = "x"; // too short for the boss version
    death->batAanim = true;    // saved in the scene: does not fire
    Frame();
    EXPECT_FALSE(death->batAanim);
    // Longer than DelayEffect1, so an effect would be there by now if the saved flag had fired.
    // The first frame only clears it; a flag set afterwards starts the sequence.
    RunFor(0.6);
    EXPECT_EQ(death->PosEffect1->transform()->childCount(), 0);
    death->batAanim = true;
    RunFor(0.6);
    ASSERT_EQ(death->PosEffect1->transform()->childCount(), 1);
    EXPECT_EQ(death->PosEffect1->transform()->GetChild(0)->localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(boss->transform()->localScale().x, 0.0001f); // the model is hidden
    // Both delays count from the trigger, not from each other: at 0.6 s the effect (0.5) has come
    // and the deactivation (1.0) has not. At 1.1 s it has.
    EXPECT_TRUE(death->DoiTuongDeactive->activeSelf());
    RunFor(0.5);
    EXPECT_FALSE(death->DoiTuongDeactive->activeSelf());
}

// A scene's sequence plays its effects again and again: each comes out of the effect pool under
// its place, goes back when its own timer ends, and the next play takes the same copy.
TEST_F(VisualEffectsTest, ASequencesEffectsComeFromTheEffectPoolAndGoBack)
{
    engine::SpawnPool* pool = EffectPoolManager::FindPool();
    ASSERT_NE(pool, nullptr);
    engine::GameObject* generator = world.CreateObject("Generator");
    auto* sequence = generator->AddComponent<SC_EF_LoadEF_01>();
    sequence->Effect2.path = "Prefab/Effect/Eff_BulletHitIron"; // back after 1 s
    sequence->PosEffect2 = world.CreateObject("Top");
    Frame();
    sequence->PlaySequence();
    RunFor(0.1);
    ASSERT_EQ(sequence->PosEffect2->transform()->childCount(), 1);
    // Held as a Ref because it turns false when its object is destroyed. A raw pointer could not
    // show whether the copy was given back or deleted.
    const engine::Ref<engine::GameObject> first(sequence->PosEffect2->transform()->GetChild(0)->gameObject());
    EXPECT_TRUE(pool->IsSpawned(first.Get()));
    RunFor(1.1);
    ASSERT_TRUE(first); // given back, not destroyed
    EXPECT_FALSE(pool->IsSpawned(first.Get()));
    EXPECT_EQ(sequence->PosEffect2->transform()->childCount(), 0);
    sequence->PlaySequence();
    RunFor(0.1);
    ASSERT_EQ(sequence->PosEffect2->transform()->childCount(), 1);
    // The same object as in the first play, switched on again, which shows that the pool reused
    // it.
    EXPECT_EQ(sequence->PosEffect2->transform()->GetChild(0)->gameObject(), first.Get());
    EXPECT_TRUE(first->activeInHierarchy());
}

// A timed effect the pool handed out goes back to it, and counts its time afresh when handed out
// again; one the pool never made is destroyed.
TEST_F(VisualEffectsTest, ATimedEffectGoesBackToTheEffectPool)
{
    engine::SpawnPool* pool = EffectPoolManager::FindPool();
    ASSERT_NE(pool, nullptr);
    engine::GameObject* original = world.CreateObject("Sparks");
    original->AddComponent<AutoDestroyObj>()->time = 0.5f;
    // The original is switched off, so it serves only as the model to copy and its own timer does
    // not run.
    original->SetActive(false);
    const engine::Ref<engine::GameObject> spark(pool->Spawn(*original));
    ASSERT_TRUE(spark);
    RunFor(0.6);
    ASSERT_TRUE(spark);
    EXPECT_FALSE(pool->IsSpawned(spark.Get()));
    EXPECT_EQ(pool->Spawn(*original), spark.Get());
    // The copy had used up its 0.5 s before it went back. Had that time been kept, it would
    // already be gone after this 0.3 s.
    RunFor(0.3);
    EXPECT_TRUE(pool->IsSpawned(spark.Get())); // 0.3 s of its new 0.5
    RunFor(0.3);
    EXPECT_FALSE(pool->IsSpawned(spark.Get()));

    // Made by the world and not by the pool, so its timer destroys it and the Ref turns false.
    const engine::Ref<engine::GameObject> own(world.CreateObject("Own"));
    own->AddComponent<AutoDestroyObj>()->time = 0.2f;
    RunFor(0.3);
    EXPECT_FALSE(own);
}

TEST_F(VisualEffectsTest, TheLightFollowsItsCurveAfterItsDelay)
{
    engine::GameObject* go = world.CreateObject("Light");
    engine::Light* light = go->AddComponent<engine::Light>();
    light->intensity = 7.0f;
    SC_EF_LightAnim_01* anim = go->AddComponent<SC_EF_LightAnim_01>();
    // A straight line from (0, 0) to (10, 10) with slope 1, so the curve's value equals the time
    // at which it is read.
    anim->LightAnimCurve =
        engine::AnimationCurve({engine::Keyframe{0.0f, 0.0f, 1.0f, 1.0f}, engine::Keyframe{10.0f, 10.0f, 1.0f, 1.0f}});
    anim->DelayLight = 1.0f;
    RunFor(1.0);
    EXPECT_FLOAT_EQ(light->intensity, 7.0f);
    RunFor(0.15);
    EXPECT_NEAR(light->intensity, anim->currTime, 0.1f);
    // The curve is read at the time since the start, delay included: at about 1.15 s it gives
    // about 1.15, not 0.15. During the delay the light keeps its own 7.
    EXPECT_GT(light->intensity, 1.0f);
}

TEST_F(VisualEffectsTest, TheGunGlowIsDimmestOnEachThreeSecondsAndBrightestBetween)
{
    engine::GameObject* gun = world.CreateObject("Gun");
    engine::Renderer* renderer = gun->AddComponent<engine::Renderer>();
    StandardShaderControl* glow = gun->AddComponent<StandardShaderControl>();
    glow->meshGun = gun->transform();
    // The glow is written to the renderer's property block, not to its material, so it has to be
    // read back from there.
    auto brightness = [&] {
        engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        return block.GetColor("_EmissionColor").r;
    };
    // The pulse follows the global clock, so the test runs up to an absolute time and subtracts
    // what has already passed. With a period of 3 s, 1.5 is the peak and 3.0 the next low.
    RunFor(1.5 - engine::Time::time());
    EXPECT_NEAR(brightness(), 2.5f, 0.1f);
    RunFor(3.0 - engine::Time::time());
    EXPECT_NEAR(brightness(), 0.5f, 0.1f);
}

TEST_F(VisualEffectsTest, ARopeOfOneLinkSitsAtItsOrigin)
{
    Rope* rope = world.CreateObject("Rope")->AddComponent<Rope>();
    engine::GameObject* head = world.CreateObject("Head", rope->transform());
    head->transform()->localPosition(engine::Vector3(3, 3, 3));
    head->AddComponent<engine::Rigidbody>();
    // Needed before Head() is asked: the rope has found its child body by the end of this frame.
    Frame();
    EXPECT_EQ(rope->Head(), head->GetComponent<engine::Rigidbody>());
    // With one link there is no neighbour to join to; the link is just moved from (3, 3, 3) to the
    // rope's origin.
    rope->CreateJoint();
    EXPECT_EQ(head->transform()->localPosition(), engine::Vector3(0, 0, 0));
}

TEST_F(VisualEffectsTest, AFlashColourTextWinsOverTheIndex)
{
    FlashLightColor* flash = world.CreateObject("Flash")->AddComponent<FlashLightColor>();
    flash->FlashLight = flash->gameObject()->AddComponent<engine::Light>();
    flash->FlashColor = {engine::Color(0, 0, 1, 1), engine::Color(0, 1, 0, 1)};
    flash->SetColor(1);
    EXPECT_EQ(flash->FlashLight->color, engine::Color(0, 1, 0, 1));
    flash->SetColor(5); // past the end: unchanged
    EXPECT_EQ(flash->FlashLight->color, engine::Color(0, 1, 0, 1));
    // Index 0 is blue, so red can only come from the text. When the text cannot be read, the index
    // passed with it decides, and the light turns blue.
    flash->SetColor("255:0:0:255", 0);
    EXPECT_EQ(flash->FlashLight->color, engine::Color(1, 0, 0, 1));
    flash->SetColor("bad", 0);
    EXPECT_EQ(flash->FlashLight->color, engine::Color(0, 0, 1, 1));
}

TEST_F(VisualEffectsTest, ASmokeTrailGoesBackFiveSecondsAfterItStartedWhateverItsFlight)
{
    GunController* gun = world.CreateObject("Gun")->AddComponent<GunController>();
    // A trail of the effect pool, as the gun spawns it, goes back there.
    engine::GameObject* smoke = effects->SpawnEff("Prefab/Effect/Eff_SmokeTrail");
    ASSERT_NE(smoke, nullptr);
    SmokeTrail* trail = smoke->GetComponent<SmokeTrail>();
    ASSERT_NE(trail, nullptr);
    EXPECT_FLOAT_EQ(trail->speed, 50.0f);
    Frame();
    // The target gives the direction only: it lies 10 units away, yet the trail flies on to 50,
    // its speed times the 1 s duration.
    trail->Init(gun, engine::Vector3(0, 0, 10)); // flies 50 units in 1 s
    EXPECT_FLOAT_EQ(trail->duration, 1.0f);
    RunFor(1.1);
    EXPECT_NEAR(trail->transform()->position().z, 50.0f, 0.01f);
    // 4.9 s after the start the trail is still out, long after its flight ended; at 5.1 s it is
    // back in the pool.
    RunFor(3.8);
    EXPECT_TRUE(EffectPoolManager::FindPool()->IsSpawned(smoke));
    RunFor(0.2);
    EXPECT_FALSE(EffectPoolManager::FindPool()->IsSpawned(smoke));
    EXPECT_EQ(trail->currentState, SmokeTrail::eState::None);
}

TEST_F(VisualEffectsTest, SnowBlowsItsFirstGustJustAfterFiveSecondsForThreeSeconds)
{
    Enviroment_Snow* snow = world.CreateObject("Snow")->AddComponent<Enviroment_Snow>();
    snow->SnowParticles = System("Flakes", snow->transform());
    // A single key makes the curve constant at 5, so the gust's strength does not depend on when
    // it is read.
    snow->CurverParAnim = engine::AnimationCurve({engine::Keyframe{0.0f, 5.0f, 0.0f, 0.0f}});
    RunFor(5.0);
    EXPECT_FALSE(snow->IsRandom);
    RunFor(0.1);
    EXPECT_TRUE(snow->IsRandom);
    EXPECT_GE(snow->SnowParticles->rateOverTime, 30.0f);
    // The gust began between 5.0 and 5.1 s and lasts 3 s, so it is still blowing at 8.0 s and over
    // by 8.2 s.
    RunFor(2.9);
    EXPECT_TRUE(snow->IsRandom);
    RunFor(0.2);
    EXPECT_FALSE(snow->IsRandom);
    // After a gust the wait for the next one is a whole number from 5 to 9.
    EXPECT_GE(snow->durationFrequence, 5);
    EXPECT_LT(snow->durationFrequence, 10);
}
