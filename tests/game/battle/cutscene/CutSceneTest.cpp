// Cut scenes on their own: camera elements, actors, props and the overlay, moving a player of a
// small scene of its own.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/Core.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/spline/Spline.h"
#include "engine/time/Time.h"
#include "engine/ui/UISprite.h"
#include "game/battle/Gameplay.h"
#include "game/battle/cutscene/CameraAnim.h"
#include "game/battle/cutscene/CutSceneLinks.h"
#include "game/battle/cutscene/CutSceneManager.h"
#include "game/battle/cutscene/CutSceneObjAction.h"
#include "game/battle/cutscene/CutSceneUIEvent.h"
#include "game/battle/cutscene/MovingOnKRoute.h"
#include "game/battle/cutscene/ZombieCutscene.h"
#include "game/core/KSystem.h"
#include "game/player/GunController.h"
#include "game/player/MainUIEvent.h"
#include "game/player/PlayerController.h"

namespace {

// One world step in seconds. Ends of tweens and holds fall on a step, so the tests look a tenth of
// a second or more to either side of the expected moment.
constexpr double kFrame = 1.0 / 30.0;

// True when the points are at most eps apart, which is 0.001 units unless the caller gives more.
bool Near(const engine::Vector3& a, const engine::Vector3& b, float eps = 1e-3f)
{
    return engine::Vector3::Distance(a, b) <= eps;
}

// Builds by hand the smallest player a cut scene can move, with a hidden HUD and a manager that
// has no scenarios yet. A test makes elements with Element and Point, hands them over through
// Scenario, calls StartCutScene and then lets time pass with Frames; nothing moves between those
// calls.
class CutSceneFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CutSceneManager::isPlayingCutScene = false;
        // The player as the cut scenes move it: its body, the camera with its rig, the gun object
        // and the model in its hand. Their own frames are not under test.
        system = world.CreateObject("KSystem")->AddComponent<KSystem>();
        system->enabled(false);
        body = world.CreateObject("Player");
        body->transform()->position(engine::Vector3{0.0f, 1.6f, -2.0f});
        PlayerController* player = body->AddComponent<PlayerController>();
        player->enabled(false);
        system->player = player;
        camera = world.CreateObject("Camera");
        camera->transform()->SetParent(body->transform(), false);
        // Local to the body, so the camera starts at (0, 1.7, -2) in the world and the hands below
        // at (0, 1.5, -1.8).
        camera->transform()->localPosition(engine::Vector3{0.0f, 0.1f, 0.0f});
        player->mainCamera = camera->AddComponent<engine::Camera>();
        hands = world.CreateObject("Hands");
        hands->transform()->SetParent(body->transform(), false);
        hands->transform()->localPosition(engine::Vector3{0.0f, -0.1f, 0.2f});
        GunController* gun = hands->AddComponent<GunController>();
        gun->enabled(false);
        player->gun = gun;
        hand = world.CreateObject("Hand");
        hand->transform()->SetParent(hands->transform(), false);
        rig = camera->AddComponent<CameraAnim>();
        player->cameraAnim = rig;
        // The battle HUD, hidden as the battle's loading leaves it until the cut scene ends.
        hud = world.CreateObject("MainUI")->AddComponent<MainUIEvent>();
        hud->enabled(false);
        // The HUD has to start hidden; otherwise HudShown would be true without the cut scene's
        // end having shown it.
        hud->VisibleAll(false);
        cutscenelinks::Install();

        managerGO = world.CreateObject("CutScene");
        manager = managerGO->AddComponent<CutSceneManager>();
        manager->canPlayCutScene = true;
    }

    void TearDown() override
    {
        CutSceneManager::isPlayingCutScene = false;
        // The time scale is global, so a changed value would alter the timing of the tests that
        // follow.
        engine::Time::timeScale(1.0f);
    }

    bool HudShown() const { return hud->transform()->localScale() == engine::Vector3::one(); }

    void Frames(double seconds)
    {
        // Adding a half before the cut rounds to the nearest step: 2.2 s is 66 steps even if the
        // division gives 65.999.
        const int n = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < n; ++i)
            world.Step(kFrame);
    }

    // Makes a bare object to serve as a From or To pose; the angles are in degrees.
    engine::Transform* Point(const char* name, const engine::Vector3& position, const engine::Vector3& angles)
    {
        engine::GameObject* go = world.CreateObject(name);
        go->transform()->SetPositionAndRotation(position, engine::Quaternion::Euler(angles));
        return go->transform();
    }

    template <typename T> T* Element(const char* name)
    {
        engine::GameObject* go = world.CreateObject(name);
        go->transform()->SetParent(managerGO->transform(), false);
        T* elem = go->AddComponent<T>();
        // The fixture has no overlay to darken the screen, so elements are made without the black
        // scene.
        elem->UseBlackScene = false;
        return elem;
    }

    // Appends one scenario whose elements play in the order given. Each test adds just one, so
    // there is no choice between scenarios to make the result vary.
    void Scenario(std::vector<CutSceneElemBase*> elements)
    {
        CutSceneItem item;
        for (CutSceneElemBase* e : elements)
            item.Elements.emplace_back(e);
        manager->Scenarios.push_back(item);
    }

    // The world creates all the objects; the pointers below only refer to them and are not deleted
    // here. Each test gets a fresh fixture and so a fresh world.
    engine::World world;
    KSystem* system = nullptr;
    engine::GameObject* body = nullptr;
    engine::GameObject* camera = nullptr;
    engine::GameObject* hands = nullptr;
    engine::GameObject* hand = nullptr;
    CameraAnim* rig = nullptr;
    engine::GameObject* managerGO = nullptr;
    CutSceneManager* manager = nullptr;
    MainUIEvent* hud = nullptr;
};

TEST_F(CutSceneFixture, ASimpleElementReachesItsEndPoseAndAdvancesWhenTheLaterTweenEndsPlusItsHold)
{
    // 6 units at 3 a second: 2 s of motion; 30 degrees at 10 a second: 3 s of turning; 1 s hold.
    auto* elem = Element<CutSceneElemSimple>("Elem0");
    elem->From = Point("From", {0.0f, 5.0f, 10.0f}, {10.0f, 180.0f, 0.0f});
    elem->To = Point("To", {0.0f, 5.0f, 4.0f}, {10.0f, 150.0f, 0.0f});
    elem->MoveSpeed = 3.0f;
    elem->RotSpeed = 10.0f;
    elem->EndSceneDelay = 1.0f;
    Scenario({elem});
    // The local places before the start, which the end has to bring back exactly.
    const engine::Vector3 camLocal = camera->transform()->localPosition();
    const engine::Vector3 handLocal = hands->transform()->localPosition();
    const engine::Vector3 gunLocal = hand->transform()->localPosition();

    manager->StartCutScene();
    ASSERT_TRUE(CutSceneManager::isPlayingCutScene);
    EXPECT_TRUE(Near(camera->transform()->position(), elem->From->position()));
    // The model in the hand is lowered by 10 units for as long as the cut scene lasts; the end
    // lifts it back to gunLocal.
    EXPECT_TRUE(Near(hand->transform()->localPosition(), gunLocal + engine::Vector3{0.0f, -10.0f, 0.0f}));

    // At 2.2 s the 2 s move is over while the 3 s turn still runs, so the two flags must differ.
    Frames(2.2);
    EXPECT_FALSE(manager->isInMoving);
    EXPECT_TRUE(manager->isInRotate);
    EXPECT_TRUE(Near(camera->transform()->position(), elem->To->position()));
    // At 3.2 s the turn is over too. The hold counts from the later of the two, so the element
    // lasts until 3 + 1 = 4 s.
    Frames(1.0);
    EXPECT_FALSE(manager->isInRotate);
    EXPECT_LT(engine::Quaternion::Angle(camera->transform()->rotation(), elem->To->rotation()), 0.5f);
    EXPECT_TRUE(CutSceneManager::isPlayingCutScene); // the hold
    // Now 4.2 s, past the end of the hold.
    Frames(1.0);
    EXPECT_FALSE(CutSceneManager::isPlayingCutScene);
    EXPECT_EQ(manager->doneCount(), 1);
    EXPECT_TRUE(HudShown());
    EXPECT_TRUE(Near(camera->transform()->localPosition(), camLocal));
    EXPECT_TRUE(Near(hands->transform()->localPosition(), handLocal));
    EXPECT_TRUE(Near(hand->transform()->localPosition(), gunLocal));
    // The body must face as it did at first, although the view was turned during the cut scene.
    EXPECT_LT(engine::Quaternion::Angle(body->transform()->rotation(), engine::Quaternion::identity()), 0.01f);
}

TEST_F(CutSceneFixture, AStillSimpleElementAdvancesAfterItsHoldAlone)
{
    auto* first = Element<CutSceneElemSimple>("Elem0");
    first->From = Point("A", {1.0f, 2.0f, 3.0f}, {0.0f, 90.0f, 0.0f});
    // Only 0.05 units and 0.3 degrees from A: too little to count as motion, so no tween's end is
    // there to advance the element and the hold has to do it alone.
    first->To = Point("B", {1.05f, 2.0f, 3.0f}, {0.0f, 90.3f, 0.0f});
    first->EndSceneDelay = 0.5f;
    auto* second = Element<CutSceneElemSimple>("Elem1");
    second->From = first->From;
    second->To = first->To;
    second->EndSceneDelay = 0.5f;
    Scenario({first, second});
    manager->StartCutScene();
    // The holds end at about 0.5 s and 1.0 s. The checks fall at 0.4 s (first element), 0.6 s
    // (second) and 1.1 s (finished).
    Frames(0.4);
    EXPECT_EQ(manager->CurrentElemt, 0);
    Frames(0.2);
    EXPECT_EQ(manager->CurrentElemt, 1);
    Frames(0.5);
    EXPECT_FALSE(CutSceneManager::isPlayingCutScene);
}

TEST_F(CutSceneFixture, ARouteElementCarriesTheCameraToTheRouteEndAndIgnoresItsHold)
{
    engine::GameObject* route = world.CreateObject("Route");
    auto* spline = route->AddComponent<engine::Spline>();
    // A straight route of 6 units; at 3 units a second it takes 2 s.
    spline->SetPoints(
        {{{0.0f, 2.0f, 10.0f}, engine::Quaternion::identity()}, {{0.0f, 2.0f, 4.0f}, engine::Quaternion::identity()}});
    auto* elem = Element<CutSceneElemRoute>("Elem0");
    elem->Route = route;
    elem->Speed = 3.0f;
    // If this hold counted, the cut scene would last about 7 s; it is over by 2.1 s.
    elem->EndSceneDelay = 5.0f;
    Scenario({elem});
    manager->StartCutScene();
    Frames(1.0);
    ASSERT_NE(manager->moveonroute.Get(), nullptr);
    // Half of the way after 1 s. One step moves the factor by 0.1 / 6, about 0.017, so the
    // tolerance allows for nearly two steps.
    EXPECT_NEAR(manager->moveonroute->RouteFactor, 0.5f, 0.03f);
    Frames(1.1);
    EXPECT_FALSE(CutSceneManager::isPlayingCutScene);
    // The mover has to be off after the end, or it could go on pulling the camera along the route.
    EXPECT_FALSE(manager->moveonroute->enabled());
}

TEST_F(CutSceneFixture, ACameraClipElementLastsItsClipPlusItsHold)
{
    auto* elem = Element<CutSceneElemRouteAnim>("Elem0");
    elem->Anim.path = "Clips/CutScene/Cam_CutScene_Pan_0001"; // 3 s
    // The name under which the rig's animation knows the clip, and by which the check below asks
    // for it.
    elem->Name = "CutScenePan";
    elem->EndSceneDelay = 0.5f;
    Scenario({elem});
    manager->StartCutScene();
    Frames(1.0);
    EXPECT_TRUE(rig->animation()->IsPlaying("CutScenePan"));
    // 3.4 s: the 3 s clip is over but its 0.5 s hold is not. The next 0.2 s go past 3.5 s.
    Frames(2.4);
    EXPECT_TRUE(CutSceneManager::isPlayingCutScene);
    Frames(0.2);
    EXPECT_FALSE(CutSceneManager::isPlayingCutScene);
}

TEST_F(CutSceneFixture, ASkipEndsOnceAndNothingScheduledRunsAfterIt)
{
    auto* first = Element<CutSceneElemSimple>("Elem0");
    first->From = Point("A", {0.0f, 3.0f, 9.0f}, {0.0f, 180.0f, 0.0f});
    first->To = Point("B", {0.0f, 3.0f, 3.0f}, {0.0f, 180.0f, 0.0f});
    first->MoveSpeed = 3.0f;
    auto* second = Element<CutSceneElemSimple>("Elem1");
    second->From = first->To;
    second->To = first->From;
    Scenario({first, second});
    const engine::Vector3 camLocal = camera->transform()->localPosition();
    manager->StartCutScene();
    // The first move takes 6 / 3 = 2 s, so the skip comes halfway, with a tween running and an
    // element still to follow.
    Frames(1.0);
    // The skip button and the automatic player in one frame.
    manager->CutSceneDone();
    manager->CutSceneDone();
    EXPECT_EQ(manager->doneCount(), 1);
    EXPECT_TRUE(HudShown());
    EXPECT_TRUE(Near(camera->transform()->localPosition(), camLocal));
    // Runs on to 4 s, well past the 2 s at which the first element would have handed over to the
    // second.
    Frames(3.0);
    EXPECT_EQ(manager->CurrentElemt, 0); // no further element started
    EXPECT_TRUE(Near(camera->transform()->localPosition(), camLocal));
    EXPECT_TRUE(HudShown());
}

TEST_F(CutSceneFixture, ASkipOnTheFrameTheLastElementEndsRunsTheEndOnce)
{
    auto* elem = Element<CutSceneElemSimple>("Elem0");
    elem->From = Point("A", {0.0f, 3.0f, 9.0f}, {0.0f, 180.0f, 0.0f});
    elem->To = Point("B", {0.0f, 3.0f, 3.0f}, {0.0f, 180.0f, 0.0f});
    elem->MoveSpeed = 3.0f;
    Scenario({elem});
    manager->StartCutScene();
    // Just short of the 2 s move, so the cut scene is still playing when the end is called by
    // hand.
    Frames(1.9);
    manager->FinishedMove(); // the tween's end
    manager->CutSceneDone(); // the skip in the same frame
    // Also lets the moment of the tween's own end at 2 s go by, which must not count a second end.
    Frames(1.0);
    EXPECT_EQ(manager->doneCount(), 1);
    EXPECT_TRUE(HudShown());
}

TEST_F(CutSceneFixture, AManagerThatMayPlayButHasNoScenarioStartsTheBattleAsWithoutOne)
{
    // SetUp hid the HUD, so seeing it afterwards proves that this call took the path without a cut
    // scene; doneCount stays 0 because nothing was played that could end.
    manager->StartCutScene();
    EXPECT_FALSE(CutSceneManager::isPlayingCutScene);
    EXPECT_TRUE(HudShown());
    EXPECT_EQ(manager->doneCount(), 0);
}

TEST_F(CutSceneFixture, ActorsActAtTheirTimesAndASkipBeforeTheirEffectStopsIt)
{
    auto* still = Element<CutSceneElemSimple>("Elem0");
    // Both ends are one object, so the camera stays put and the 10 s hold keeps the cut scene open
    // for the actors.
    still->From = still->To = Point("A", {0.0f, 3.0f, 9.0f}, {0.0f, 180.0f, 0.0f});
    still->EndSceneDelay = 10.0f;
    Scenario({still});

    engine::GameObject* actionGO = world.CreateObject("Action");
    actionGO->transform()->position(engine::Vector3{2.0f, 0.0f, 6.0f});
    auto* attack = actionGO->AddComponent<CutSceneAction>();
    attack->ZombieCutscene = {engine::TemplateRef{"Prefab/Battle/CutScene/ZombieActor"}};
    attack->ActionType = CutSceneAction::eActionType::Attack;
    attack->Anim.path = "Clips/Zombie_Attack";
    // The actor appears at 2 s and its effect follows 0.5 s later, at 2.5 s; both are measured
    // from the start of the cut scene.
    attack->StartTime = 2.0f;
    attack->StartActionTime = 0.5f;
    attack->EndTime = 6.0f;
    engine::GameObject* hiddenGO = world.CreateObject("Hidden");
    auto* hidden = hiddenGO->AddComponent<CutSceneAction>();
    hidden->ZombieCutscene = attack->ZombieCutscene;
    hidden->StartTime = 3.0f;
    // The end lies before the start at 3 s, so this actor is put away without having appeared.
    hidden->EndTime = 1.0f;
    manager->ZombieActions = {attack, hidden};
    // Makes the actors in the order of ZombieActions, which is why index 0 below is the attacker
    // and 1 the early one. They wait at the hidden place until their time.
    manager->InitZombieAction();
    ASSERT_EQ(manager->ZombieInCutscene.size(), 2u);
    ZombieCutscene* actor = manager->ZombieInCutscene[0].Get();
    ZombieCutscene* early = manager->ZombieInCutscene[1].Get();
    EXPECT_TRUE(Near(actor->transform()->position(), Gameplay::ZOMBIE_HIDDEN_PLACE));

    manager->StartCutScene();
    // The clip that the attack's effect plays on the camera rig; its playing is the sign that the
    // effect ran.
    const std::string shake = "Z_Boss_0001_Attack_LHand_0001";
    Frames(1.5);
    EXPECT_FALSE(early->gameObject()->activeSelf()); // gone before it ever acted
    // 2.1 s: the actor stands at its action's place, but the effect is still 0.4 s away.
    Frames(0.6);
    EXPECT_TRUE(Near(actor->transform()->position(), actionGO->transform()->position()));
    EXPECT_FALSE(rig->animation()->IsPlaying(shake));
    Frames(0.5);
    EXPECT_TRUE(rig->animation()->IsPlaying(shake)); // 2.5 s after the start

    // A second run, skipped before the effect: no shake.
    rig->animation()->Stop();
    CutSceneManager::isPlayingCutScene = false;
    engine::GameObject* secondGO = world.CreateObject("Second");
    auto* second = secondGO->AddComponent<CutSceneManager>();
    second->ZombieActions = {attack};
    second->Scenarios = manager->Scenarios;
    second->InitZombieAction();
    second->canPlayCutScene = true;
    manager->CutSceneDone();
    second->StartCutScene();
    // Skipped at 1 s, before the actor's start at 2 s. The 3 s after it reach 4 s, beyond the 2.5
    // s at which the shake would have come.
    Frames(1.0);
    second->CutSceneDone();
    Frames(3.0);
    EXPECT_FALSE(rig->animation()->IsPlaying(shake));
    EXPECT_FALSE(second->ZombieInCutscene.size() > 0);
}

TEST_F(CutSceneFixture, PropsActAndArePutBackWhenTheCutSceneEnds)
{
    auto* still = Element<CutSceneElemSimple>("Elem0");
    still->From = still->To = Point("A", {0.0f, 3.0f, 9.0f}, {0.0f, 180.0f, 0.0f});
    still->EndSceneDelay = 4.0f;
    Scenario({still});
    engine::GameObject* door = world.CreateObject("Door");
    // The angle the end has to restore; the action turns the door to 60 degrees in the meantime.
    door->transform()->localEulerAngles(engine::Vector3{0.0f, 20.0f, 0.0f});
    engine::GameObject* snapGO = world.CreateObject("Snap");
    auto* snap = snapGO->AddComponent<CutSceneObjActionRotate>();
    snap->Obj = door;
    // With equal ends there is nothing to turn through, so the door jumps to 60 degrees at once.
    snap->from = snap->to = engine::Vector3{0.0f, 60.0f, 0.0f};
    engine::GameObject* window = world.CreateObject("Window");
    engine::GameObject* shards = world.CreateObject("Shards");
    shards->AddComponent<engine::ParticleSystem>();
    // Inactive from the start, so finding the shards active means that the window broke.
    shards->SetActive(false);
    engine::GameObject* breakGO = world.CreateObject("Break");
    auto* breaker = breakGO->AddComponent<CutSceneWindowBreak>();
    breaker->Obj = window;
    breaker->BrokenEffect = shards;
    breaker->StartTime = 2.0f;
    manager->ObjectAction = {snap, breaker};

    manager->StartCutScene();
    EXPECT_NEAR(door->transform()->localEulerAngles().y, 60.0f, 0.01f); // at once: StartTime 0
    Frames(1.0);
    manager->CutSceneDone(); // before the window's time
    EXPECT_NEAR(door->transform()->localEulerAngles().y, 20.0f, 0.01f);
    // 3 s in all, past the break planned for 2 s: the end at 1 s must have called it off.
    Frames(2.0);
    EXPECT_TRUE(window->activeSelf());
    EXPECT_FALSE(shards->activeSelf());
    EXPECT_FALSE(breakGO->activeSelf());
}

TEST_F(CutSceneFixture, AWindowBreakThatKeepsItsStateStaysBroken)
{
    auto* still = Element<CutSceneElemSimple>("Elem0");
    still->From = still->To = Point("A", {0.0f, 3.0f, 9.0f}, {0.0f, 180.0f, 0.0f});
    still->EndSceneDelay = 2.0f;
    Scenario({still});
    engine::GameObject* window = world.CreateObject("Window");
    engine::GameObject* shards = world.CreateObject("Shards");
    shards->AddComponent<engine::ParticleSystem>();
    shards->SetActive(false);
    engine::GameObject* breakGO = world.CreateObject("Break");
    auto* breaker = breakGO->AddComponent<CutSceneWindowBreak>();
    breaker->Obj = window;
    breaker->BrokenEffect = shards;
    // With this off, the end of the cut scene does not bring the window back.
    breaker->isStoreOriginal = false;
    breaker->StartTime = 0.5f;
    manager->ObjectAction = {breaker};
    manager->StartCutScene();
    Frames(1.0);
    EXPECT_FALSE(window->activeSelf());
    EXPECT_TRUE(shards->activeSelf());
    // 2.5 s, past the 2 s hold, so the window is looked at again after the end has had its chance
    // to restore things.
    Frames(1.5);
    EXPECT_FALSE(CutSceneManager::isPlayingCutScene);
    EXPECT_FALSE(window->activeSelf());
}

TEST_F(CutSceneFixture, TheOverlayFadesToBlackAndBackWithOneCallback)
{
    engine::GameObject* overlayGO = world.CreateObject("Overlay");
    auto* overlay = overlayGO->AddComponent<CutSceneUIEvent>();
    engine::GameObject* fade = world.CreateObject("Transparent");
    fade->transform()->SetParent(overlayGO->transform(), false);
    fade->AddComponent<engine::UISprite>();
    overlay->Transparent = fade;
    overlay->Init();
    EXPECT_TRUE(Near(fade->transform()->localScale(), engine::Vector3{0.0f, 0.0f, 0.0f}));

    overlay->StartTransparent(); // no cut scene: dropped
    EXPECT_EQ(overlay->tweenalpha.Get(), nullptr);
    // Set by hand, as no manager plays here and StartTransparent does nothing without the flag;
    // TearDown clears it again.
    CutSceneManager::isPlayingCutScene = true;
    overlay->StartTransparent();
    overlay->StartTransparent(); // again at once: the one tween restarts
    ASSERT_NE(overlay->tweenalpha.Get(), nullptr);
    // A second callback would run at the same finish as the first and could turn the fade around
    // twice.
    EXPECT_EQ(overlay->tweenalpha->onFinished.size(), 1u);
    // The way to black is finished within 1.1 s and the fade has turned back. Another 1.1 s
    // completes the return, after which the sprite is scaled to nothing and the tween is off.
    Frames(1.1);
    EXPECT_FALSE(overlay->isforward);
    Frames(1.1);
    EXPECT_TRUE(Near(fade->transform()->localScale(), engine::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(overlay->tweenalpha->enabled());
}

} // namespace
