// Grenades, the auto-aim part draw, the sniper's slow-motion sequence, flames, and the safe
// handling of downloaded skin asset names.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/LineRenderer.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Time.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/Gameplay.h"
#include "game/battle/cutscene/CameraAnim.h"
#include "game/battle/fx/LighttingEffect.h"
#include "game/core/GameState.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/player/GunInfos.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/player/FastCollider.h"
#include "game/player/GunController.h"
#include "game/player/MainUIEvent.h"
#include "game/player/abilities/AutoAim.h"
#include "game/player/abilities/GrenadesController.h"
#include "game/player/abilities/InventoryBoostControl.h"
#include "game/player/abilities/Projectiles.h"
#include "game/player/abilities/SkinAssets.h"
#include "game/player/abilities/SniperBullet.h"
#include "game/profile/BoostItems.h"
#include "game/server/ServerConfigManager.h"
#include "tests/game/player/abilities/AbilityWorld.h"

// The grenade is released directly through OnThrowingGrenades, without the gun's hand states, and
// then followed frame by frame until its blast reports itself.
TEST(Grenade, AThrownGrenadeFliesAndExplodesJustOverASecondAfterItsRelease)
{
    AbilityWorld world;
    ZombieWalk* z = world.ZombieAt(30.0f, 30.0f);
    ASSERT_TRUE(z);
    world.system->grenadesCount(2);
    world.player->spAbFire->fireSpABConfig(AbilityWorld::Stats(1, 3));
    world.player->OnThrowingGrenades();
    // The stock drops at the release, from 2 to 1, and does not wait for the explosion.
    EXPECT_EQ(world.system->grenadesCount(), 1);
    std::vector<GrenadesController*> grenades = engine::FindObjectsOfType<GrenadesController>(false);
    ASSERT_EQ(grenades.size(), 1u);
    const engine::Vector3 start = grenades.front()->transform()->position();

    int frames = 0;
    // The limit of 90 frames keeps a grenade that never explodes from hanging the run; the count
    // check below then fails instead.
    while (world.Count("UseGrenade") == 0 && frames < 90) {
        world.Step(1);
        ++frames;
    }
    EXPECT_EQ(world.Count("UseGrenade"), 1) << "the grenade's own blast ran its call-back once";
    // The test world steps 30 frames a second, so 30 to 32 frames is 1.0 to about 1.07 seconds.
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 32);
    // The extra frames give the exploded grenade time to be removed before the scene is searched.
    world.Step(2);
    EXPECT_TRUE(engine::FindObjectsOfType<GrenadesController>(false).empty()) << "the grenade is gone";
    (void)start;
}

// The release checks the stock itself: at zero it creates no grenade and must not take the count
// to -1.
TEST(Grenade, AThrowWithoutGrenadesReleasesNothing)
{
    AbilityWorld world;
    world.system->grenadesCount(0);
    world.player->OnThrowingGrenades();
    EXPECT_TRUE(engine::FindObjectsOfType<GrenadesController>(false).empty());
    EXPECT_EQ(world.system->grenadesCount(), 0);
}

TEST(AutoAim, AZombieWhoseOnlyCapsuleSetIsItsHeadIsHitThereWithoutDrawingForEver)
{
    AbilityWorld world;
    ZombieWalk* z = world.ZombieAt(0.0f, 0.0f);
    ASSERT_TRUE(z && z->headPart && z->bodyPart && z->headCollider);
    engine::GameObject* hudObject = world.tw.world().CreateObject("MainUI");
    MainUIEvent* hud = hudObject->AddComponent<MainUIEvent>();
    AutoAimTargeting* aim = AutoAimTargeting::Of(*hud);

    hud->percentAutoAimHitHead = 0.0f;
    FastCollider* body = z->bodyPart->fastCollider.Get();
    ASSERT_TRUE(body);
    // The head is now the only set to draw from while the head chance is 0. A draw that repeats
    // until it gets something other than the head would never return, so DrawPart has to settle
    // for the head.
    z->fastColliders = {z->headCollider};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(aim->DrawPart(*body), z->headPart.Get());

    // With other sets, a draw without the head chance never lands on the head.
    z->RefreshFastColliders();
    // With a single set the loop below could not avoid the head, so the test first makes sure
    // there is a choice.
    ASSERT_GT(z->fastColliders.size(), 1u);
    // The draw is random, so one lucky result proves little; twenty in a row make a wrong rule
    // likely to show.
    for (int i = 0; i < 20; ++i)
        EXPECT_NE(aim->DrawPart(*body), z->headPart.Get());
    // At the other end of the range, a chance of 100 must give the head on every draw, including
    // the highest roll.
    hud->percentAutoAimHitHead = 100.0f;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(aim->DrawPart(*body), z->headPart.Get());
}

// The AC12 as the shipped table makes it: a zombie a little beside the player's aim, in front of
// it, is taken for the gun's target by the next search, and a shot sends its projectile there.
TEST(AutoAim, TheAC12TakesAZombieJustBesideItsAimForItsTarget)
{
    AbilityWorld world;
    ZombieWalk* z = world.ZombieAt(0.0f, 20.0f);
    ASSERT_TRUE(z && z->bodyPart && z->bodyPart->fastCollider);
    engine::GameObject* hudObject = world.tw.world().CreateObject("MainUI");
    MainUIEvent* hud = hudObject->AddComponent<MainUIEvent>();
    AutoAimTargeting* aim = AutoAimTargeting::Of(*hud);
    // The record comes from the real weapon table, so the test also fails if the table stops
    // giving this gun the auto-aim type.
    const UpgradeWeaponRecord* ac12 = ConfigManager::instance().configUpgradeItem()->GetConfigByIdLevel(12, 0);
    ASSERT_TRUE(ac12);
    ASSERT_EQ(static_cast<GunType>(ac12->gunType), GunType::AutoAim);
    hud->gunConfigCur = ac12;
    hud->lenghtTest = 45.0f;
    world.system->isGameStarted = true;

    // The player looks a hand's breadth beside the middle of the zombie's upper body.
    FastCollider* body = z->bodyPart->fastCollider.Get();
    ASSERT_FALSE(body->colliderNodes.empty());
    // The aim is worked out from where the collider really is, since the zombie's pose moves it
    // away from the position the test asked for.
    const engine::Vector3 middle = body->colliderNodes.front().GetWorldCenter();
    engine::Transform* view = world.player->transform();
    // An offset of 0.15 at about 12 units ahead (z 8 to z 20) is roughly 0.7 degrees beside the
    // middle.
    view->position({middle.x + 0.15f, middle.y, 8.0f});
    view->rotation(engine::Quaternion::LookRotation(engine::Vector3(0.0f, 0.0f, 1.0f), engine::Vector3::up()));
    // The search is called directly and no frames are stepped, so myTime has to be set by hand
    // before each call.
    aim->myTime = 0.1f;
    aim->UpdateAutoAim();
    ASSERT_EQ(aim->listTarget.size(), 1u);
    EXPECT_EQ(aim->listTarget.front().Get(), body);

    // Turned well away, the zombie leaves the search and the target is let go.
    view->rotation(engine::Quaternion::LookRotation(engine::Vector3(1.0f, 0.0f, 1.0f), engine::Vector3::up()));
    aim->myTime = 0.1f;
    aim->UpdateAutoAim();
    // The new view direction (1, 0, 1) puts the zombie about 45 degrees off the aim. The old
    // target must be dropped even though the zombie is alive and has not moved.
    EXPECT_TRUE(aim->listTarget.empty());
}

// The sequence is driven by hand through its steps: the slow flight with its ramp in step 1, a
// short stretch at full speed in step 2, then slow motion in step 3 until the scale returns to 1.
TEST(SniperBullet, TheTimeScaleFollowsTheLastShotOverFrames)
{
    AbilityWorld world;
    world.system->gameCurState(GameState::GAME_STATE_ACTION_PHRASE);
    Gameplay* battle = world.flow;
    // The gun sets this step when it fires the last shot. There is no gun here, so the test sets
    // it.
    battle->playingLastShotSniperStep = 1;
    engine::GameObject* bulletObject = world.tw.world().CreateObject("EF_BulletSniper");
    bulletObject->transform()->position({0.0f, 1.5f, 8.0f});
    SniperBullet* bullet = bulletObject->AddComponent<SniperBullet>();
    bullet->speed = 0.02f;
    bullet->accelerate = 0.02f;
    bullet->Init({0.0f, 1.5f, -40.0f}, nullptr);
    engine::Time::timeScale(0.05f);

    // 0.04 s of game time at 0.05 is 0.8 s of frames: the scale stays until then.
    world.Step(20);
    // Twenty frames are about 0.67 s, which at a scale of 0.05 is 0.033 s of game time, still
    // short of the 0.04 s wait.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.05f);
    float last = 0.05f;
    bool rose = false;
    // The scale may pause but must not fall from one frame to the next. The flag shows that it
    // really climbed, and the frame limit ends the loop if it never gets to 0.15.
    for (int i = 0; i < 200 && engine::Time::timeScale() < 0.15f; ++i) {
        world.Step(1);
        EXPECT_GE(engine::Time::timeScale(), last);
        rose = rose || engine::Time::timeScale() > last;
        last = engine::Time::timeScale();
    }
    EXPECT_TRUE(rose);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.15f) << "the ramp stops at 0.15";
    // The ramp changes only the time scale; the step moves on when the bullet arrives.
    EXPECT_EQ(battle->playingLastShotSniperStep, 1);

    // The arrival is called directly, so the checks do not depend on the bullet's flight or on a
    // zombie being there.
    bullet->OnTouchZombie();
    EXPECT_EQ(battle->playingLastShotSniperStep, 2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // Four frames are 0.133 s, just past the 0.1 s that step 2 lasts at full speed.
    world.Step(4); // 0.1 s at full speed
    EXPECT_EQ(battle->playingLastShotSniperStep, 3);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
    // 150 frames are 5 s, and a quarter of that is 1.25 s of game time.
    world.Step(30 * 5); // 1.25 s of game time
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
    // Another 60 frames add 0.5 s of game time, so normal speed must return somewhere between
    // about 1.25 and 1.75 s.
    world.Step(30 * 2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // A second contact must not set the step back to 2, which would start the slow motion again.
    bullet->OnTouchZombie(); // only the first arrival counts
    EXPECT_EQ(battle->playingLastShotSniperStep, 3);
}

TEST(SkinAssets, DownloadedNamesResolveOnlyInsideTheEventDataIndex)
{
    SkinAssets assets;
    // The index holds names without the "DataEvents/" prefix, while Resolve takes and returns the
    // full name.
    assets.manifest = {"EF_Flame_3", "Skins/MyTrail_AK_2"};
    EXPECT_EQ(assets.Resolve("DataEvents/EF_Flame_3"), "DataEvents/EF_Flame_3");
    EXPECT_EQ(assets.Resolve("DataEvents/Skins/MyTrail_AK_2"), "DataEvents/Skins/MyTrail_AK_2");
    EXPECT_EQ(assets.Resolve("DataEvents/EF_Flame_4"), "") << "not in the index";
    EXPECT_EQ(assets.Resolve("Effects/EF_Flame"), "Effects/EF_Flame") << "built-in content";
    // These names are refused for their form: parent and current folder segments, doubled or
    // leading slashes, a backslash, a scheme, a drive letter, a line break or nothing after the
    // prefix. Several end in a listed name and are refused all the same, and "Effects/../../x"
    // shows that built-in names are held to the rule too.
    for (const char* bad : {"DataEvents/../Config/ConfigWeapon", "DataEvents//etc/passwd", "/etc/passwd",
                            "DataEvents/Skins\\MyTrail", "http://host/EF_Flame_3", "file:EF_Flame_3", "DataEvents/C:/x",
                            "Effects/../../x", "DataEvents/./EF_Flame_3", "", "DataEvents/", "DataEvents/EF\nFlame"})
        EXPECT_EQ(assets.Resolve(bad), "") << bad;
}

// A skin's own trail, dressing effect or cube material is looked for in the built-in content and
// is mostly not there (the gun keeps its own): that is met without an error. One the event data
// lists and the download lacks is an error.
TEST(SkinAssets, ABuiltInEffectTheContentLacksIsMetQuietly)
{
    SkinAssets assets;
    // The same effect name is asked for under both prefixes below, so the prefix alone decides
    // whether its absence is an error.
    assets.manifest = {"MyTrail_Magnum_1"};
    engine::ScopedLogCapture log;
    // Two effects that do exist come first, which shows that the null results after them mean
    // missing content and not a loader that finds nothing.
    EXPECT_NE(assets.LoadGameObject("Effects/MyTrail"), nullptr);
    EXPECT_NE(assets.LoadGameObject("Guns/Magnum/Skins/CifiEffects/0"), nullptr);
    EXPECT_EQ(assets.LoadGameObject("Effects/MyTrail_Magnum_1"), nullptr);
    EXPECT_EQ(assets.LoadGameObject("Guns/Magnum/Skins/CifiEffects/1"), nullptr);
    EXPECT_EQ(assets.LoadMaterial("Effects/Mat_EF_AC13_1"), nullptr);
    // This has to run before the "DataEvents/" request, whose own error would otherwise be among
    // the captured lines.
    for (const engine::ScopedLogCapture::Line& line : log.lines)
        EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
    EXPECT_EQ(assets.LoadGameObject("DataEvents/MyTrail_Magnum_1"), nullptr);
    EXPECT_TRUE(log.Contains("MyTrail_Magnum_1\" not found"));
}

TEST(InventoryBoostControl, TheTrialLabelReadsDaysHoursMinutesAndSeconds)
{
    // After one day is taken off, 11045 seconds remain: 3 hours, 4 minutes and 5 seconds. The day
    // form has no spaces around its colons, unlike the form for less than a day.
    EXPECT_EQ(InventoryBoostControl::FormatTrialTime(86400 + 3 * 3600 + 4 * 60 + 5), "1d 03:04:05");
    // One second short of a day is the largest value that still uses the short form.
    EXPECT_EQ(InventoryBoostControl::FormatTrialTime(86399), "23 : 59 : 59");
    EXPECT_EQ(InventoryBoostControl::FormatTrialTime(59), "00 : 00 : 59");
    EXPECT_EQ(InventoryBoostControl::FormatTrialTime(15 * 60 + 9), "00 : 15 : 09");
    // A trial already past its end reads as zero and not as a negative time.
    EXPECT_EQ(InventoryBoostControl::FormatTrialTime(-5), "00 : 00 : 00");
    EXPECT_TRUE(InventoryBoostControl::IsPermanent(BoostItems::NeverRepair));
    EXPECT_FALSE(InventoryBoostControl::IsPermanent(BoostItems::DoubleXP));
}

namespace {

// This is the collider on the zombie's root object, not one of the body-part sets that auto-aim
// draws from.
engine::Collider* BodyOf(ZombieBase& z)
{
    return z.gameObject()->GetComponent<engine::Collider>();
}

} // namespace

// The contacts are fed to the flame by hand, so their order is fixed and does not depend on the
// physics step.
TEST(Flame, ABurstActsOnAtMostTwoCollidersAndAWallUsesOne)
{
    AbilityWorld world;
    ZombieWalk* first = world.ZombieAt(0.0f, 0.0f);
    ZombieWalk* second = world.ZombieAt(0.0f, -1.0f);
    ASSERT_TRUE(first && second);
    engine::GameObject* wall = world.tw.world().CreateObject("Wall");
    engine::BoxCollider* wallBox = wall->AddComponent<engine::BoxCollider>();
    engine::GameObject* burst = world.tw.world().CreateObject("EF_Flame");
    burst->transform()->position({0.0f, 1.0f, 1.0f});
    Flame* flame = burst->AddComponent<Flame>();
    flame->Init({0.0f, 1.0f, -5.0f}, 4, false, false);
    const int32_t hp1 = first->curTotalHP();
    const int32_t hp2 = second->curTotalHP();
    // The wall has to come before the second zombie. If both zombies were touched first, they
    // would use up the two contacts and the second would lose health.
    flame->OnContactEnter(*wallBox);
    flame->OnContactEnter(*BodyOf(*first));
    flame->OnContactEnter(*BodyOf(*second));
    // A hit is resolved on the zombie's next frame step, so health read straight after the contact
    // would not have changed yet.
    world.Step(2);
    EXPECT_EQ(first->curTotalHP(), hp1 - 4);
    EXPECT_EQ(second->curTotalHP(), hp2) << "the wall used one of the burst's two contacts";
}

// Unlike the hand-driven test above, this one fires through the gun and lets the bullet fly, so
// the gun, bullet, camera mover and battle step have to work together.
TEST(SniperBullet, TheLastShotCarriesTheCameraOnTheBulletAndTurnsItToTheZombie)
{
    AbilityWorld world;
    ZombieWalk* z = world.ZombieAt(0.0f, -4.0f);
    ASSERT_TRUE(z);
    world.system->gameCurState(GameState::GAME_STATE_ACTION_PHRASE);
    Gameplay* battle = world.flow;
    world.tw.world().CreateObject("EffectPoolManager")->AddComponent<EffectPoolManager>();
    engine::GameObject* cameraObject = world.tw.world().CreateObject("MainCamera");
    cameraObject->tag("MainCamera");
    engine::Camera* camera = cameraObject->AddComponent<engine::Camera>();
    // Starting at 20 makes the 45 checked after the shot visible as a change.
    camera->fieldOfView = 20.0f;
    GunController* gun = world.tw.world().CreateObject("Gun", world.player->transform())->AddComponent<GunController>();
    gun->enabled(false);
    gun->strBulletSniper = "Effects/EF_BulletSniper";
    world.player->gun = gun;

    // The target point is 1.2 above the zombie's position, at body height and not at its feet.
    gun->SpawnSniperBullet(z->transform()->position() + engine::Vector3(0.0f, 1.2f, 0.0f), z);
    EXPECT_EQ(battle->playingLastShotSniperStep, 1);
    engine::GameObject* bullet = world.system->sniperBullet.Get();
    ASSERT_TRUE(bullet);
    EXPECT_EQ(cameraObject->transform()->parent(), bullet->transform()) << "the camera rides the bullet";
    EXPECT_FLOAT_EQ(camera->fieldOfView, 45.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.05f);
    CameraMoveLastShot* mover = cameraObject->GetComponent<CameraMoveLastShot>();
    ASSERT_TRUE(mover) << "the last-shot mover is started on the camera";
    EXPECT_FLOAT_EQ(mover->minZ, -225.0f);
    EXPECT_EQ(mover->followstate, CameraMoveLastShot::MoveState::FollowCamera);

    // The bullet reaches the zombie's range and the camera turns to watch it.
    for (int i = 0; i < 3000 && battle->playingLastShotSniperStep == 1; ++i)
        world.Step(1);
    // The loop stops as soon as step 1 is left. Its limit is generous because the bullet flies in
    // slowed time, where a short flight takes many frames.
    EXPECT_GE(battle->playingLastShotSniperStep, 2);
    EXPECT_EQ(mover->followstate, CameraMoveLastShot::MoveState::FollowZombie);
    for (int i = 0; i < 30 && battle->playingLastShotSniperStep == 2; ++i)
        world.Step(1);
    // Step 2 lasts only 0.1 s, so the 30 frames allowed for it, one second, leave plenty of room.
    EXPECT_EQ(battle->playingLastShotSniperStep, 3);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
    for (int i = 0; i < 400 && engine::Time::timeScale() != 1.0f; ++i)
        world.Step(1);
    // The loop waits for exactly 1.0, so the scale must be set to that value and not merely come
    // close to it.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(LightningBeam, TheLightningGunsBeamFromThePoolRunsFromTheMuzzleToWhatItStrikesAndFades)
{
    AbilityWorld world;
    EffectPoolManager* effects = world.tw.world().CreateObject("EffectPoolManager")->AddComponent<EffectPoolManager>();
    // The effect the lightning gun names, pooled as the gun pools it, spawned and started as a
    // shot's beam is.
    effects->InitOneTime("Effects/EF_Lighting", 35);
    engine::GameObject* effect = effects->SpawnEff("Effects/EF_Lighting");
    ASSERT_NE(effect, nullptr);
    LighttingEffect* beam = effect->GetComponent<LighttingEffect>();
    ASSERT_NE(beam, nullptr);
    engine::LineRenderer* line = beam->LightingMesh.Get();
    ASSERT_NE(line, nullptr);
    ASSERT_NE(beam->Glow.Get(), nullptr);
    const engine::Vector3 from(0.0f, 1.5f, 0.0f);
    const engine::Vector3 to(0.0f, 1.0f, 12.0f);
    // The effect is moved to the muzzle before it is started, in the order a shot uses.
    effect->transform()->position(from);
    beam->StartAction(from, to);

    // Three points are the least that leave one between the two ends; with fewer, the search for a
    // bend below would have nothing to look at.
    ASSERT_GE(line->positionCount(), 3);
    EXPECT_EQ(line->GetPosition(0), from);
    EXPECT_EQ(line->GetPosition(line->positionCount() - 1), to);
    bool jagged = false;
    // Both ends have x = 0, so a straight beam would have x = 0 throughout, and any inner point
    // off that plane shows the jagged shape.
    for (int i = 1; i + 1 < line->positionCount(); ++i)
        jagged = jagged || std::abs(line->GetPosition(i).x) > 1e-4f;
    EXPECT_TRUE(jagged);
    // The glow has one particle for each stretch between neighbouring points, which is one fewer
    // than the points.
    EXPECT_EQ(beam->Glow->particleCount(), static_cast<size_t>(line->positionCount() - 1));
    ASSERT_NE(beam->SpaxParticles.Get(), nullptr);
    EXPECT_EQ(beam->SpaxParticles->transform()->position(), to);

    // Nine frames are 0.3 s. The fade is complete by then, but the object returns to the pool
    // later, within 0.7 s of the start.
    world.Step(9);
    EXPECT_LT(line->startColor.a, 0.01f); // faded out
    world.Step(12);
    EXPECT_FALSE(effect->activeSelf()); // back in the pool
}

TEST(BloodColour, ABodyHitsBloodIsRedOrGreenAsTheLiveSettingsSay)
{
    AbilityWorld world;
    // The setting is static and shared with other tests, so its value is kept here and put back at
    // the end.
    const bool alien = ServerConfigManager::IsAlienBlood;
    const auto source = engine::Template::Load("Prefab/Effect/Eff_BeShot_01");
    ASSERT_NE(source, nullptr);
    for (const bool setting : {false, true}) {
        // The setting is changed before the effect is created, and each pass makes a new instance,
        // so a colour from the first pass cannot carry over into the second.
        ServerConfigManager::IsAlienBlood = setting;
        engine::GameObject* hit = engine::Instantiate(source);
        ASSERT_NE(hit, nullptr);
        const engine::Color want = setting ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1);
        int coloured = 0;
        for (const char* name : {"bloodSplatPlacer", "splashyBloodDrops", "splash"}) {
            engine::Transform* child = hit->transform()->Find(name);
            ASSERT_NE(child, nullptr) << name;
            child->gameObject()->SetActive(true); // as the hit plays it
            auto* system = child->gameObject()->GetComponent<engine::ParticleSystem>();
            ASSERT_NE(system, nullptr) << name;
            // All three blood systems must agree; a single one that missed the setting would mix
            // red and green in the same hit.
            EXPECT_EQ(system->startColor, want) << name << " alien " << setting;
            ++coloured;
        }
        EXPECT_EQ(coloured, 3);
    }
    ServerConfigManager::IsAlienBlood = alien;
}
