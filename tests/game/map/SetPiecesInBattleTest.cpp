// A battle entered from the real world map, with its scene's set pieces: the barriers hold a
// zombie of the battle until its blows break them, a window shatters when a zombie comes
// through, and the dressing (lamp, light, fan, sign, generator, holes, the Queen's rope, the
// muzzle-flash light) runs as the scene set it up, and a lucky gift flies its route and pays
// when shot down.
#include <algorithm>

#include "MapBoot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fx/Light.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/AutoDestroy.h"
#include "game/battle/BuyArrowUI.h"
#include "game/battle/Gameplay.h"
#include "game/battle/fx/HoleManager.h"
#include "game/battle/fx/KHole.h"
#include "game/battle/fx/ObjWindow.h"
#include "game/battle/fx/ObstacleBase.h"
#include "game/battle/fx/Rope.h"
#include "game/battle/fx/FlashLightColor.h"
#include "game/core/ParticleActivatonController.h"
#include "game/enemies/ZombieWalkingBase.h"
#include "game/enemies/body/KRoute.h"
#include "game/enemies/body/QueenRootBase.h"
#include "game/player/hud/MainUIController.h"
#include "game/player/MainUIEvent.h"
#include "game/results/Gift.h"
#include "game/player/PlayerController.h"
#include "game/enemies/preview/UiZombie3DController.h"

namespace {

class SetPiecesInBattleTest : public MapBoot
{
protected:
    void EnterBattle()
    {
        BootToMap();
        ASSERT_FALSE(system->userData.dicMission().empty());
        system->curMissionSelect = system->userData.dicMission().begin()->first;
        system->SwitchState(GameState::GAME_STATE_LOADING_SENCE);
        ASSERT_TRUE(StepUntil([&] { return system->gameCurState() == GameState::GAME_STATE_ACTION_PHRASE; }, 1500));
        ASSERT_NE(Gameplay::Find(), nullptr);
    }

    static engine::GameObject* Find(const char* path) { return engine::GameObject::Find(path); }

    // A walking zombie of the battle, once one is out and living.
    ZombieWalkingBase* LivingZombie()
    {
        ZombieWalkingBase* found = nullptr;
        StepUntil([&] {
            // The player taps through the touch-to-play prompt and the new-zombie preview; the cut
            // scene plays to its end.
            LoadingManager* loading = LoadingManager::instance();
            engine::GameObject* touch = loading->touchToPlay.Get();
            if (touch && touch->activeInHierarchy()) {
                loading->OnTouchToPlay();
            } else if (system->isOpenIntroNewZombie && UiZombie3DController::PreviewShown()) {
                loading->IsReadyPlay2();
                UiZombie3DController::HideShownPreview();
            }
            for (ZombieWalkingBase* z : engine::FindObjectsOfType<ZombieWalkingBase>())
                if (z->livingState == ZombieLivingState::ZOMBIE_LIVING && z->isStartedAction && !z->curObs) {
                    found = z;
                    return true;
                }
            return false;
        }, 30 * 90);
        return found;
    }
};

} // namespace

TEST_F(SetPiecesInBattleTest, ABarrierHoldsAZombieOfTheBattleUntilItsBlowsBreakItAndAWindowShattersAsOneComesThrough)
{
    ASSERT_NO_FATAL_FAILURE(EnterBattle());
    std::vector<ObstacleBase*> barriers = engine::FindObjectsOfType<ObstacleBase>();
    ASSERT_FALSE(barriers.empty());
    for (ObstacleBase* barrier : barriers)
        EXPECT_EQ(barrier->gameObject()->tag(), "fence") << barrier->gameObject()->name();
    ObstacleBase* barrier = barriers.front();
    engine::Collider* barrierBox = barrier->GetComponent<engine::Collider>();
    ASSERT_NE(barrierBox, nullptr);

    ZombieWalkingBase* zombie = LivingZombie();
    ASSERT_NE(zombie, nullptr);
    ASSERT_GT(zombie->damage, 0);
    // Three blows: two shakes, the third breaks it.
    barrier->HP = zombie->damage * 2 + 1;
    zombie->OnContactEnter(*barrierBox);
    EXPECT_TRUE(zombie->stopbyobstacle);
    EXPECT_EQ(zombie->curObs.Get(), barrier);
    ASSERT_EQ(barrier->zombiestucklist.size(), 1u);
    EXPECT_EQ(barrier->zombiestucklist[0].Get(), zombie);

    const engine::Vector3 held = zombie->transform()->position();
    ASSERT_TRUE(StepUntil([&] { return barrier->State == ObstacleBase::ObstacleState::Down; }, 1500));
    EXPECT_EQ(barrier->HP, 1 - zombie->damage);
    EXPECT_LT((zombie->transform()->position() - held).magnitude(), 0.5f); // it stood its ground
    // Let go, it walks on.
    EXPECT_TRUE(StepUntil([&] { return (zombie->transform()->position() - held).magnitude() > 0.3f; }, 300));

    // The scene's window: tagged on its first frame, broken by the zombie coming through.
    std::vector<ObjWindow*> windows = engine::FindObjectsOfType<ObjWindow>();
    ASSERT_FALSE(windows.empty());
    ObjWindow* window = windows.front();
    EXPECT_EQ(window->gameObject()->tag(), "window");
    engine::GameObject* shards = window->EffectRoot.Get();
    ASSERT_NE(shards, nullptr);
    const int32_t next = ObjWindow::curEffectIndex >= shards->transform()->childCount() ? 0 : ObjWindow::curEffectIndex;
    zombie->OnContactEnter(*window->GetComponent<engine::Collider>());
    EXPECT_FALSE(window->gameObject()->activeSelf());
    engine::GameObject* burst = shards->transform()->GetChild(next)->gameObject();
    EXPECT_TRUE(burst->activeSelf());
    EXPECT_TRUE(burst->GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_LT((burst->transform()->position() - window->transform()->position()).magnitude(), 0.01f);
}

TEST_F(SetPiecesInBattleTest, TheScenesDressingRunsInTheBattle)
{
    ASSERT_NO_FATAL_FAILURE(EnterBattle());
    // The hole markers of the battle's effects, sorted by kind while the scene loaded.
    HoleManager* holes = HoleManager::instance();
    ASSERT_NE(holes, nullptr);
    EXPECT_EQ(holes->holesDown.size(), 2u);
    EXPECT_EQ(holes->holesUp.size(), 2u);
    // The Queen's root holds its rope by the link named "Head".
    engine::GameObject* root = Find("queen_root");
    ASSERT_NE(root, nullptr);
    engine::Transform* ropeAt = root->transform()->Find("RopeHolder/Rope");
    engine::GameObject* rope = ropeAt ? ropeAt->gameObject() : nullptr;
    ASSERT_NE(rope, nullptr);
    // Its holder stays hidden until the Queen comes (the rope finds its head link when shown).
    EXPECT_EQ(root->GetComponent<QueenRootBase>()->rope.Get(), rope->GetComponent<Rope>());
    EXPECT_FALSE(rope->transform()->parent()->gameObject()->activeSelf());
    ASSERT_NE(rope->transform()->Find("Head"), nullptr);
    // The battle's effects switch their spent impact bursts off.
    EXPECT_NE(ParticleActivatonController::instance(), nullptr);
    // The dummy-target paths alternate, and keep only the way points nearer the player than the
    // asker; the boss ring puts its target on the ring round its spot.
    DummyTargetManager* dummies = DummyTargetManager::instance();
    ASSERT_NE(dummies, nullptr);
    engine::GameObject* far = Find("DummyTargets/Path1/Target0");
    engine::GameObject* stand = Find("TargetPositionZombie");
    ASSERT_NE(far, nullptr);
    ASSERT_NE(stand, nullptr);
    const std::vector<DummyTarget*> second = dummies->getListTarget(*far->transform(), *stand->transform());
    const std::vector<DummyTarget*> first = dummies->getListTarget(*far->transform(), *stand->transform());
    ASSERT_EQ(first.size(), 3u); // the three way points of path 1 after its first
    EXPECT_EQ(first.front()->gameObject()->name(), "Target1");
    EXPECT_EQ(first.front()->transform()->parent()->gameObject()->name(), "Path1");
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.front()->transform()->parent()->gameObject()->name(), "Path2");
    BossArea* ring = dummies->bossArea.Get();
    ASSERT_NE(ring, nullptr);
    engine::Transform* onRing = ring->getTarget();
    ASSERT_NE(onRing, nullptr);
    EXPECT_NEAR((onRing->position() - ring->transform()->position()).magnitude(), ring->radius, 1e-3f);
    // The muzzle-flash light took the colour of the gun's flash (the light starts white).
    FlashLightColor* flash = engine::FindObjectOfType<FlashLightColor>();
    ASSERT_NE(flash, nullptr);
    ASSERT_NE(flash->FlashLight.Get(), nullptr);
    EXPECT_TRUE(std::find(flash->FlashColor.begin(), flash->FlashColor.end(), flash->FlashLight->color) !=
                flash->FlashColor.end());

    engine::GameObject* lamp = Find("Dressing/Lamp");
    engine::GameObject* light = Find("Dressing/LampLight");
    engine::GameObject* fan = Find("Dressing/Fan");
    engine::GameObject* bulb = Find("Dressing/Generator/Bulb");
    engine::GameObject* top = Find("Dressing/Generator/Top");
    for (engine::GameObject* o : {lamp, light, fan, bulb, top})
        ASSERT_NE(o, nullptr);
    const float lampY = lamp->transform()->position().y;
    const engine::Quaternion fanTurn = fan->transform()->rotation();
    const int topChildren = top->transform()->childCount();
    engine::Light* lampLight = light->GetComponent<engine::Light>();
    int mostSparks = topChildren;
    std::vector<float> intensities;
    double seconds = 0.0;
    auto run = [&](double until) {
        for (; seconds < until; seconds += kFrame) {
            Step();
            mostSparks = std::max(mostSparks, top->transform()->childCount());
            if (std::find(intensities.begin(), intensities.end(), lampLight->intensity) == intensities.end())
                intensities.push_back(lampLight->intensity);
        }
    };
    run(0.5);
    EXPECT_NE(lamp->transform()->position().y, lampY);                                      // the lamp bobs
    EXPECT_LT((light->transform()->position() - lamp->transform()->position()).magnitude(), 0.05f); // its light follows
    EXPECT_FALSE(fan->transform()->rotation() == fanTurn);                                  // the fan turns
    // The generator's clip cues its sequence every 8 s: the bulb goes out half a second after the
    // cue and sparks fly from the top; the lamp's light flickers along its curve.
    run(9.0);
    EXPECT_FALSE(bulb->activeSelf());
    EXPECT_GT(mostSparks, topChildren);
    EXPECT_GE(intensities.size(), 2u);
}

TEST_F(SetPiecesInBattleTest, ALuckyGiftFliesItsRouteAndAShotDownTimeGiftTakesFiveSecondsOff)
{
    ASSERT_NO_FATAL_FAILURE(EnterBattle());
    GiftRouteManager* routes = engine::FindObjectOfType<GiftRouteManager>();
    ASSERT_NE(routes, nullptr);
    ASSERT_EQ(routes->routes.size(), 2u);
    // The battle's loader started both routes from the route table, and each sends its first gift
    // as the battle begins.
    EXPECT_EQ(routes->routeInfo.size(), 2u);
    Step(2);
    const std::vector<LuckyGiftController*> started = engine::FindObjectsOfType<LuckyGiftController>();
    EXPECT_EQ(started.size(), 2u);

    routes->CreateGift(0, 4.0f, static_cast<int32_t>(LuckyGiftController::eLuckyGift::PlusTime), {});
    LuckyGiftController* gift = nullptr;
    for (LuckyGiftController* flying : engine::FindObjectsOfType<LuckyGiftController>())
        if (std::find(started.begin(), started.end(), flying) == started.end())
            gift = flying;
    ASSERT_NE(gift, nullptr);
    Step(15);
    EXPECT_EQ(gift->currentState, LuckyGiftController::eState::MoveUp);
    EXPECT_GT(gift->routeFactor, 0.0f);
    // It flies above the ground on its route, not at the origin where it was spawned.
    EXPECT_GT(gift->transform()->position().y, 4.0f);

    MainUIEvent* hud = MainUIController::RunningHud();
    ASSERT_NE(hud, nullptr);
    hud->currentTimeGift = 12.0f;
    // A bullet's scene hit on the gift: the gift takes it and the trail is drawn to it.
    hud->listPointTrail.clear();
    const engine::Vector3 struck = gift->transform()->position();
    hud->BulletFreeHit(BulletHit{gift->transform(), struck, 1.0f}, GunType::Normal, 0.1f, 1.0f, 0);
    ASSERT_EQ(hud->listPointTrail.size(), 1u);
    EXPECT_EQ(hud->listPointTrail[0], struck);
    Step(2);
    EXPECT_FLOAT_EQ(hud->currentTimeGift, 7.0f);
    EXPECT_FALSE(gift->gameObject()->activeInHierarchy()); // back in the pool
}

TEST_F(SetPiecesInBattleTest, TheCaptureScreenIsOneOfTheBattlesScreens)
{
    ASSERT_NO_FATAL_FAILURE(EnterBattle());
    CaptureUIController* controller = engine::FindObjectOfType<CaptureUIController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(GuiManager::Existing()->ShowController(controller, {}));
    Step();
    CaptureUI* capture = engine::FindObjectOfType<CaptureUI>();
    ASSERT_NE(capture, nullptr);
    ASSERT_NE(capture->title.Get(), nullptr);
    ASSERT_NE(capture->caption.Get(), nullptr);
    EXPECT_TRUE(capture->isCaptureByTrigger);
}
