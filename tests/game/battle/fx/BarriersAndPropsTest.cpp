#include <cmath>

#include <gtest/gtest.h>

#include "BattleFxWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UITweener.h"
#include "game/battle/fx/AreaDamage.h"
#include "game/battle/fx/ObjTube.h"
#include "game/battle/fx/ObjWindow.h"
#include "game/battle/fx/ObstacleDoor.h"
#include "game/battle/fx/ObstacleFence.h"
#include "game/enemies/ZombieBase.h"

namespace {

// A zombie that only counts being let go by a barrier.
class HeldZombie : public ZombieBase
{
public:
    void ObstacleDown() override { ++released; }
    ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Homeless; }
    void CacheStateManager() override {}
    int released = 0;
};

class BarriersAndPropsTest : public ::testing::Test, public BattleFxWorld
{
protected:
    HeldZombie* Zombie(const char* name) { return world.CreateObject(name)->AddComponent<HeldZombie>(); }

    template <typename T> T* Barrier(const char* name, int32_t hp)
    {
        engine::GameObject* go = world.CreateObject(name);
        T* barrier = go->AddComponent<T>();
        barrier->HP = hp;
        barrier->shakeeffect = go->AddComponent<engine::TweenRotation>();
        barrier->TimeShake = 0.3f;
        return barrier;
    }

    // A list of `count` shard bursts.
    engine::GameObject* Bursts(const char* name, int count)
    {
        engine::GameObject* root = world.CreateObject(name);
        for (int i = 0; i < count; ++i) {
            engine::GameObject* child = world.CreateObject("Burst", root->transform());
            child->SetActive(false);
            child->AddComponent<engine::ParticleSystem>()->playOnEnable = false;
        }
        return root;
    }
    static bool Played(engine::GameObject* list, int child)
    {
        engine::GameObject* burst = list->transform()->GetChild(child)->gameObject();
        return burst->activeSelf() && burst->GetComponent<engine::ParticleSystem>()->isPlaying();
    }
};

} // namespace

TEST_F(BarriersAndPropsTest, AFenceHoldsItsZombiesUntilItIsBroken)
{
    ObstacleFence* fence = Barrier<ObstacleFence>("Fence", 10);
    Frame();
    EXPECT_EQ(fence->gameObject()->tag(), "fence");
    EXPECT_FALSE(fence->shakeeffect->enabled());
    HeldZombie* first = Zombie("First");
    HeldZombie* second = Zombie("Second");
    HeldZombie* died = Zombie("Died");
    for (HeldZombie* zombie : {first, second, died})
        fence->AddToStuckList(zombie);
    fence->RemoveFromStuckList(died); // it died while attacking

    fence->AttackByZombie(4);
    EXPECT_TRUE(fence->shakeeffect->enabled());
    RunFor(0.4);
    EXPECT_FALSE(fence->shakeeffect->enabled()); // the shake ends after TimeShake
    fence->AttackByZombie(4);
    EXPECT_EQ(fence->State, ObstacleBase::ObstacleState::Normal);
    EXPECT_EQ(first->released + second->released, 0);

    fence->AttackByZombie(4); // HP -2: down
    EXPECT_EQ(fence->HP, -2);
    EXPECT_EQ(fence->State, ObstacleBase::ObstacleState::Down);
    EXPECT_EQ(first->released, 1);
    EXPECT_EQ(second->released, 1);
    EXPECT_EQ(died->released, 0);
    EXPECT_EQ(fence->zombiestucklist.size(), 2u); // kept
    ASSERT_NE(fence->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_FLOAT_EQ(fence->GetComponent<engine::Rigidbody>()->mass, 10.0f);

    fence->AttackByZombie(4); // a fourth hit changes nothing
    EXPECT_EQ(fence->HP, -2);
    EXPECT_EQ(first->released, 1);
}

TEST_F(BarriersAndPropsTest, AHitLeavingOneHitPointShakesAndOneLeavingNoneBreaks)
{
    ObstacleFence* fence = Barrier<ObstacleFence>("Fence", 5);
    Frame();
    fence->AttackByZombie(4);
    EXPECT_EQ(fence->State, ObstacleBase::ObstacleState::Normal);
    EXPECT_TRUE(fence->shakeeffect->enabled());
    fence->AttackByZombie(1);
    EXPECT_EQ(fence->State, ObstacleBase::ObstacleState::Down);
}

TEST_F(BarriersAndPropsTest, BothLeavesOfADoubleDoorFallTogetherWithAKickEach)
{
    ObstacleDoor* left = Barrier<ObstacleDoor>("Left", 6);
    ObstacleDoor* right = Barrier<ObstacleDoor>("Right", 6);
    left->OpenRot = engine::Vector3(0, 90, 0);
    left->TimeOpen = 1.0f;
    left->otherDoor = right;
    right->otherDoor = left;
    left->gameObject()->AddComponent<engine::BoxCollider>();
    Frame();
    left->AttackByZombie(6);
    EXPECT_EQ(left->State, ObstacleBase::ObstacleState::Down);
    EXPECT_EQ(right->State, ObstacleBase::ObstacleState::Down);
    EXPECT_EQ(right->HP, 6); // the other leaf keeps its hit points
    EXPECT_EQ(Sources(EffectID::DoorKick), 2u);
    // The opening turn runs its whole time, although the shake would have ended before.
    RunFor(0.5);
    EXPECT_TRUE(left->shakeeffect->enabled());
    RunFor(0.6);
    EXPECT_NEAR(left->transform()->localEulerAngles().y, 90.0f, 0.01f);
}

TEST_F(BarriersAndPropsTest, WindowsShareTheirBurstsInTurn)
{
    ObjWindow::curEffectIndex = 0;
    engine::GameObject* bursts = Bursts("Shards", 2);
    ObjWindow* windows[3];
    for (ObjWindow*& window : windows) {
        window = world.CreateObject("Window")->AddComponent<ObjWindow>();
        window->EffectRoot = bursts;
        window->Obj = world.CreateObject("Glass");
    }
    Frame();
    EXPECT_EQ(windows[0]->gameObject()->tag(), "window");
    EXPECT_FLOAT_EQ(std::abs(windows[0]->speed), 0.25f);
    HeldZombie* zombie = Zombie("Zombie");
    windows[0]->Broken(zombie->transform());
    EXPECT_TRUE(Played(bursts, 0));
    EXPECT_FALSE(Played(bursts, 1));
    windows[1]->Broken(zombie->transform());
    EXPECT_TRUE(Played(bursts, 1));
    EXPECT_EQ(ObjWindow::curEffectIndex, 2);
    windows[2]->Broken(zombie->transform()); // past the last: the first again
    EXPECT_EQ(ObjWindow::curEffectIndex, 1);
    EXPECT_FALSE(windows[0]->gameObject()->activeSelf());
    EXPECT_FALSE(windows[0]->Obj->activeSelf());
    EXPECT_EQ(Sources(EffectID::WindowBroken), 3u);
}

TEST_F(BarriersAndPropsTest, ATubeBurstsHalfASecondAfterAZombieTouchedIt)
{
    ObjTube::curEffectIndex = ObjTube::curWaterEffectIndex = 0;
    ObjTube* tube = world.CreateObject("Tube")->AddComponent<ObjTube>();
    tube->Obj = world.CreateObject("Whole");
    tube->ShowObj = world.CreateObject("BrokenTube");
    tube->ShowObj->SetActive(false);
    tube->EffectRoot = Bursts("Shards", 1);
    tube->PoisonWaterEffect = Bursts("Water", 1);
    Frame();
    tube->Broken(Zombie("Zombie")->transform(), 0.5f);
    RunFor(0.4);
    EXPECT_TRUE(tube->gameObject()->activeSelf());
    RunFor(0.2);
    EXPECT_FALSE(tube->gameObject()->activeSelf());
    EXPECT_FALSE(tube->Obj->activeSelf());
    EXPECT_TRUE(tube->ShowObj->activeSelf());
    EXPECT_TRUE(Played(tube->EffectRoot.Get(), 0));
    EXPECT_TRUE(Played(tube->PoisonWaterEffect.Get(), 0));
    EXPECT_EQ(Sources(EffectID::WindowBroken), 1u);
}

TEST_F(BarriersAndPropsTest, APropSwaysAtAQuarterUnitASecondAndTurnsEveryFourSeconds)
{
    ObjWindow* window = world.CreateObject("Window")->AddComponent<ObjWindow>();
    window->moveDirection = engine::Vector3(1, 0, 0);
    window->distance = 1.0f;
    Frame();
    RunFor(3.9);
    EXPECT_GT(window->transform()->position().x, 0.9f);
    EXPECT_GT(window->speed, 0.0f);
    RunFor(0.2);
    EXPECT_LT(window->speed, 0.0f);
}

TEST_F(BarriersAndPropsTest, AnExplosionFindsEachZombieOnceWhateverPartsAreInside)
{
    HeldZombie* near = Zombie("Near");
    HeldZombie* far = Zombie("Far");
    far->transform()->position(engine::Vector3(20, 0, 0));
    for (HeldZombie* zombie : {near, far}) {
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* part = world.CreateObject("Part", zombie->transform());
            part->transform()->localPosition(engine::Vector3(0, 0.4f * static_cast<float>(i), 0));
            part->AddComponent<engine::SphereCollider>()->radius(0.3f);
        }
    }
    engine::Physics::SyncTransforms();
    EXPECT_EQ(AreaDamage::ZombiesInSphere(engine::Vector3(0, 0, 1), 2.0f), std::vector<ZombieBase*>{near});
}
