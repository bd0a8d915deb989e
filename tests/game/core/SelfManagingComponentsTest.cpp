#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/pool/SpawnPool.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Clock.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/core/AutoDespawn.h"
#include "game/core/AutoDestroyObj.h"
#include "game/core/AutoEnableUIPanel.h"
#include "game/core/DestroyIgnoreTimeScale.h"
#include "game/core/DestroyThisTimed.h"
#include "game/core/DynamicObjectManager.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/core/ParticleEffects.h"
#include "game/core/SceneMarkers.h"
#include "game/ui/GuiController.h"

namespace {

constexpr double kFrame = 0.125; // exact in binary, so sums of frames hit the times exactly

// A world on a manual wall clock that moves with every frame.
class SelfManagingTest : public ::testing::Test
{
protected:
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            clock.AdvanceSeconds(kFrame);
            world.Step(kFrame);
        }
    }
    engine::ManualClockSource clock;
    engine::World world{&clock};
};

} // namespace

TEST_F(SelfManagingTest, AutoDespawnGoesBackToThePoolOneFrameAfterItsTime)
{
    engine::SpawnPool* pool = engine::PoolManager::Create("ShotPopupPool");
    engine::GameObject* original = world.CreateObject("Damage");
    original->AddComponent<AutoDespawn>()->timeAlive = 0.25f;
    original->SetActive(false);

    engine::GameObject* popup = pool->Spawn(*original);
    auto* despawn = popup->GetComponent<AutoDespawn>();
    Step(); // not started: state None, nothing counted
    EXPECT_EQ(despawn->currentState, AutoDespawn::state::None);
    despawn->Init(pool);
    Step();
    EXPECT_EQ(despawn->currentState, AutoDespawn::state::Alive);
    Step(); // 0.25 s: dead, time reset
    EXPECT_EQ(despawn->currentState, AutoDespawn::state::Dead);
    EXPECT_EQ(despawn->time, 0.0f);
    EXPECT_TRUE(pool->IsSpawned(popup));
    Step(); // back to the pool one frame later
    EXPECT_FALSE(pool->IsSpawned(popup));
    EXPECT_EQ(despawn->currentState, AutoDespawn::state::None);

    // Spawned again: the same copy, started again by Init. While the game clock stands still
    // (pause) it waits.
    EXPECT_EQ(pool->Spawn(*original), popup);
    despawn->Init(pool);
    world.clock().SetTimeScale(0.0);
    Step(10);
    EXPECT_EQ(despawn->currentState, AutoDespawn::state::Alive);
    world.clock().SetTimeScale(1.0);
    Step(3);
    EXPECT_FALSE(pool->IsSpawned(popup));
}

TEST_F(SelfManagingTest, DestroyThisTimedOnItsOwn)
{
    // Without the effect pool: destroyed destroyTime seconds of game time after being enabled.
    engine::GameObject* go = world.CreateObject("Spark");
    go->SetActive(false);
    go->AddComponent<DestroyThisTimed>()->destroyTime = 0.5f;
    engine::Ref<engine::GameObject> ref(go);
    Step(2);
    go->SetActive(true); // counted from here
    Step(3);
    EXPECT_TRUE(ref);
    Step(1);
    EXPECT_FALSE(ref);

    // With the effect pool: back to the pool after the time, each time it is spawned.
    engine::SpawnPool* pool = engine::PoolManager::Create(DestroyThisTimed::kEffectPoolName);
    engine::GameObject* original = world.CreateObject("Blood");
    original->SetActive(false);
    original->AddComponent<DestroyThisTimed>()->destroyTime = 0.3f;
    engine::GameObject* blood = pool->Spawn(*original);
    Step(2);
    EXPECT_TRUE(pool->IsSpawned(blood));
    Step(1);
    EXPECT_FALSE(pool->IsSpawned(blood));
    EXPECT_EQ(pool->Spawn(*original), blood);
    Step(3);
    EXPECT_FALSE(pool->IsSpawned(blood));
    EXPECT_TRUE(engine::Ref<engine::GameObject>(blood));
}

TEST_F(SelfManagingTest, DestroyThisTimedUnderItsOwnersControl)
{
    engine::GameObject* bar = world.CreateObject("HealthBar");
    auto* timed = bar->AddComponent<DestroyThisTimed>();
    timed->outControl = true;
    timed->timeDestroy = KUtil::GetNumberOfMiliSecondsFromMilestone() + 2000;
    engine::Ref<engine::GameObject> ref(bar);
    // The owner keeps pushing the moment ahead: the bar stays, also while the game is paused.
    world.clock().SetTimeScale(0.0);
    for (int i = 0; i < 30; ++i) {
        timed->timeDestroy = KUtil::GetNumberOfMiliSecondsFromMilestone() + 2000;
        Step();
    }
    EXPECT_TRUE(ref);
    Step(15); // the wall clock reaches the moment but has not passed it
    EXPECT_TRUE(ref);
    Step(1);
    EXPECT_FALSE(ref);
}

TEST_F(SelfManagingTest, AutoEnableUIPanelSwitchesTheMapPanelsOffAndBack)
{
    // A panel with one sprite drawn through it; `shown` false makes it a closed dialog, whose
    // root (and panel) stays active while what it draws is off.
    auto panel = [this](const char* name, bool shown = true, engine::Transform* parent = nullptr) {
        engine::GameObject* go = world.CreateObject(name, parent);
        auto* p = go->AddComponent<engine::UIPanel>();
        engine::GameObject* content = world.CreateObject("Content", go->transform());
        content->AddComponent<engine::UISprite>();
        content->SetActive(shown);
        return p;
    };
    engine::UIPanel* shop = panel("ShopPanel");
    engine::UIPanel* shot = panel("ShotPopup(Clone)");
    engine::UIPanel* guide = panel("-1NPCGirl");
    engine::UIPanel* dev = panel("UIPanelStatic");
    engine::UIPanel* off = panel("Closed");
    off->enabled(false);
    engine::UIPanel* messageBox = panel("220KMessageBox", false);
    // The battle's HUD, built by a controller of the loaded scene that goes with it, and a
    // screen of a controller that outlives the load.
    engine::UIPanel* hud = panel("MainUI");
    auto* hudController = world.CreateObject("MainUIController")->AddComponent<GuiController>();
    hudController->autoDestroyOnLoad = true;
    hudController->guiObject = hud->gameObject();
    engine::UIPanel* hudPart = panel("Rage", true, hud->transform());
    engine::UIPanel* kept = panel("DailyBonus");
    world.CreateObject("DailyBonusController")->AddComponent<GuiController>()->guiObject = kept->gameObject();
    auto* switcher = world.CreateObject("GuiManager")->AddComponent<AutoEnableUIPanel>();

    switcher->DisableAllUIPanel();
    const struct
    {
        engine::UIPanel* panel;
        bool on;
    } afterLoad[] = {{shop, false}, {shot, true}, {guide, true}, {dev, false},       {off, false},
                     {messageBox, true}, {hud, true}, {hudPart, true}, {kept, false}};
    for (const auto& c : afterLoad)
        EXPECT_EQ(c.panel->enabled(), c.on) << c.panel->gameObject()->name();
    EXPECT_EQ(switcher->disable.size(), 3u);

    switcher->Undo();
    EXPECT_TRUE(shop->enabled());
    EXPECT_TRUE(dev->enabled());
    EXPECT_TRUE(kept->enabled());
    EXPECT_FALSE(off->enabled()); // never remembered, never switched on

    // The message box opened over the battle is drawn: it was never switched off.
    messageBox->transform()->GetChild(0)->gameObject()->SetActive(true);
    switcher->DisableAllUIPanel();
    EXPECT_FALSE(messageBox->enabled()); // but one left open when the load ends goes with the map's
    switcher->Undo();

    KSystem* system = world.CreateObject("KSystem")->AddComponent<KSystem>();
    system->enabled(false);
    system->isUseCheat = true;
    switcher->DisableAllUIPanel();
    EXPECT_TRUE(dev->enabled()); // the developer panel stays in cheat mode
    world.DestroyImmediate(shop->gameObject());
    switcher->Undo(); // a remembered panel that is gone is skipped
    EXPECT_EQ(switcher->disable.size(), 3u);
    EXPECT_TRUE(kept->enabled());
}

TEST_F(SelfManagingTest, DynamicObjectManagerAppliesTheCutSceneEnd)
{
    engine::GameObject* door = world.CreateObject("Door");
    auto* collider = door->AddComponent<engine::BoxCollider>();
    engine::GameObject* truck = world.CreateObject("Truck");
    truck->transform()->localPosition({1, 1, 1});
    auto* manager = DynamicObjectManager::instance();
    ASSERT_NE(manager, nullptr);
    DynamicObjectBehavior hideDoor;
    hideDoor.obj = door;
    hideDoor.isActive = false;
    hideDoor.isEnableCollider = false;
    DynamicObjectBehavior moveTruck;
    moveTruck.obj = truck;
    moveTruck.isUpdatePosition = true;
    moveTruck.Position = {5, 0, 2};
    moveTruck.isUpdateRotation = true;
    moveTruck.Rotation = {0, 90, 0};
    DynamicObjectBehavior gone; // an entry without an object is skipped
    manager->dynamicObjects = {hideDoor, gone, moveTruck};

    manager->UpdateObjectBehavior();
    EXPECT_FALSE(door->activeSelf());
    EXPECT_FALSE(collider->enabled());
    EXPECT_EQ(truck->transform()->localPosition(), engine::Vector3(5, 0, 2));
    EXPECT_NEAR(truck->transform()->localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_TRUE(truck->activeSelf());
}

TEST_F(SelfManagingTest, AutoDestroyObjCountsGameTime)
{
    engine::GameObject* now = world.CreateObject("Flash");
    now->AddComponent<AutoDestroyObj>()->time = 0.0f;
    engine::Ref<engine::GameObject> nowRef(now);
    engine::GameObject* later = world.CreateObject("Smoke");
    later->AddComponent<AutoDestroyObj>()->time = 0.375f;
    engine::Ref<engine::GameObject> laterRef(later);

    Step(); // a time of 0 goes on the first frame; 0.125 s counted of the other
    EXPECT_FALSE(nowRef);
    world.clock().SetTimeScale(0.0); // a paused game holds it
    Step(10);
    EXPECT_TRUE(laterRef);
    world.clock().SetTimeScale(1.0);
    Step();
    EXPECT_TRUE(laterRef);
    Step();
    EXPECT_FALSE(laterRef);
}

TEST_F(SelfManagingTest, DestroyIgnoreTimeScaleFollowsTheWallClock)
{
    // Without SetupTime: ten seconds after creation, also while the game's clock stands still.
    world.clock().SetTimeScale(0.0);
    engine::GameObject* finger = world.CreateObject("Finger");
    finger->AddComponent<DestroyIgnoreTimeScale>();
    engine::Ref<engine::GameObject> fingerRef(finger);
    engine::GameObject* hint = world.CreateObject("Hint");
    auto* timed = hint->AddComponent<DestroyIgnoreTimeScale>();
    engine::Ref<engine::GameObject> hintRef(hint);
    Step(); // created on this frame
    timed->SetupTime(0.5f);
    Step(4); // exactly at the moment: not yet passed
    EXPECT_TRUE(hintRef);
    Step();
    EXPECT_FALSE(hintRef);
    Step(74); // 10 s after creation: the moment reached, not passed
    EXPECT_TRUE(fingerRef);
    Step();
    EXPECT_FALSE(fingerRef);
}

TEST_F(SelfManagingTest, ParticleEffectsKeepsTheFirstSetOfTheScene)
{
    EXPECT_EQ(ParticleEffects::instance(), nullptr);
    auto* first = world.CreateObject("ParticleEffects")->AddComponent<ParticleEffects>();
    Step();
    EXPECT_EQ(ParticleEffects::instance(), first);

    engine::GameObject* second = world.CreateObject("ParticleEffects (2)");
    second->AddComponent<ParticleEffects>();
    engine::Ref<engine::GameObject> secondRef(second);
    Step();
    EXPECT_FALSE(secondRef); // a second set removes its own object
    EXPECT_EQ(ParticleEffects::instance(), first);

    world.DestroyImmediate(first->gameObject());
    EXPECT_EQ(ParticleEffects::instance(), nullptr);
    // The next battle scene's set is found on use.
    auto* next = world.CreateObject("ParticleEffects")->AddComponent<ParticleEffects>();
    EXPECT_EQ(ParticleEffects::instance(), next);
}

TEST(SceneMarkers, ScenesCanNameTheMarkersAndTheirSettings)
{
    const auto& registry = engine::ComponentRegistry::Global();
    const std::vector<std::pair<const char*, std::vector<const char*>>> rows = {
        {"DynamicOBRandom", {"preFlix", "path", "count"}},
        {"AutoCheckSpriteAtlat", {"newAtlat1", "newAtlat6"}},
        {"Explorer", {}},
        {"MyNativeBindings", {}},
        {"EnvHitEff", {}},
        {"AutoDestroyObj", {"time"}},
        {"DestroyIgnoreTimeScale", {"destroyTime"}},
        {"ParticleEffects", {"effBulletTrail", "effBulletHitWall_Metal_Far", "effBeShot_Pumpkin_01"}},
    };
    for (const auto& [name, fields] : rows) {
        const engine::ComponentType* type = registry.Find(name);
        ASSERT_NE(type, nullptr) << name;
        for (const char* field : fields)
            EXPECT_NE(registry.FindField(*type, field), nullptr) << name << "." << field;
    }
    EXPECT_EQ(DynamicOBRandom().preFlix, "Pos");
    const MiniObjStringInt pair("gold", 250);
    EXPECT_EQ(pair.strValue, "gold");
    EXPECT_EQ(pair.intValue, 250);
}
