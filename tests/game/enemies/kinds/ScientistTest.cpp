// The Scientist in the test battle: once it sees the player within its range it stops and throws
// its two flasks in turn, each readied in the hand at the throw's first event and thrown at the
// second; behind a ground-layer wall it walks on to the target point and throws from there; a hit
// while it holds a flask drops it; its death plays a head death, retires the flasks and swaps in
// the half body 1.25 s in.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/battle/fx/ObstacleBase.h"
#include "game/enemies/ZombieStateManager.h"
#include "game/enemies/kinds/ZombieScientist.h"
#include "tests/game/enemies/kinds/KindsBattleWorld.h"

namespace {

constexpr int32_t kScientistId = 13;

ZombieScientist* SpawnScientist(KindsBattleWorld& battle)
{
    auto* z = battle.SpawnKind<ZombieScientist>(ZombieModel::Scientist, kScientistId);
    return z && battle.StepUntilLiving(z) ? z : nullptr;
}

// The player's eye at the stand, looking down the battle.
void AddCamera(KindsBattleWorld& battle)
{
    engine::GameObject* eye = battle.tw.world().CreateObject("MainCamera", battle.player->transform());
    eye->transform()->localPosition({0.0f, 1.6f, 0.0f});
    battle.player->mainCamera = eye->AddComponent<engine::Camera>();
}

} // namespace

TEST(Scientist, SeesThePlayerStopsAndThrowsItsTwoFlasksInTurn)
{
    KindsBattleWorld battle({ZombieModel::Scientist});
    AddCamera(battle);
    battle.fence->SetActive(false);
    ZombieScientist* scientist = SpawnScientist(battle);
    ASSERT_NE(scientist, nullptr);
    ASSERT_EQ(scientist->goPoisons.size(), 2u);
    ASSERT_TRUE(battle.StepUntil([&] { return KindsBattleWorld::Launched(scientist->goPoisons[0]); }, 30 * 20));
    EXPECT_TRUE(scientist->isSeePlayer);
    EXPECT_FALSE(KindsBattleWorld::Launched(scientist->goPoisons[1]));
    EXPECT_EQ(KindsBattleWorld::Thrown(scientist->goPoisons[0])->zombie.Get(), scientist);
    EXPECT_EQ(KindsBattleWorld::Thrown(scientist->goPoisons[1])->zombie.Get(), nullptr);
    EXPECT_EQ(KindsBattleWorld::Thrown(scientist->goPoisons[0])->damage, scientist->damage);
    // It threw from range, short of the target point.
    engine::Vector3 target;
    float r = 0.0f;
    ZombieWalkingBase::TargetPoint(target, r);
    EXPECT_GT(engine::Vector3::Distance(scientist->transform()->position(), target), r);
    ASSERT_TRUE(battle.StepUntil([&] { return KindsBattleWorld::Launched(scientist->goPoisons[1]); }, 30 * 10));
    EXPECT_EQ(scientist->indexPoison, 0);
}

TEST(Scientist, BehindAWallItWalksToTheTargetPointAndThrowsFromThere)
{
    KindsBattleWorld battle({ZombieModel::Scientist});
    AddCamera(battle);
    battle.fence->SetActive(false);
    // A ground-layer wall just in front of the stand hides the whole battle from the eye; the
    // navigation mesh was laid before it, so the walkers still reach the target point.
    engine::BoxCollider* wall = battle.tw.AddBox("Wall", {0.0f, 2.0f, 7.2f}, {20.0f, 4.0f, 0.4f});
    wall->gameObject()->layer(14);
    ZombieScientist* scientist = SpawnScientist(battle);
    ASSERT_NE(scientist, nullptr);
    engine::Vector3 target;
    float r = 0.0f;
    ZombieWalkingBase::TargetPoint(target, r);
    ASSERT_TRUE(battle.StepUntil(
        [&] {
            return KindsBattleWorld::Launched(scientist->goPoisons[0]) ||
                   KindsBattleWorld::Launched(scientist->goPoisons[1]);
        },
        30 * 30));
    EXPECT_FALSE(scientist->isSeePlayer);
    EXPECT_LT(engine::Vector3::Distance(scientist->explorer->position(), target), r + 0.5f);
}

TEST(Scientist, AHitWhileHoldingAFlaskDropsItAndItsDeathRetiresThemAndLeavesAHalfBody)
{
    KindsBattleWorld battle({ZombieModel::Scientist});
    ZombieScientist* scientist = SpawnScientist(battle);
    ASSERT_NE(scientist, nullptr);
    battle.Step(3);
    scientist->AttackDone();
    EXPECT_EQ(scientist->attackStep, 1);
    EXPECT_EQ(scientist->goPoisons[0]->transform()->parent(), scientist->leftHand->transform());
    scientist->DropPoison();
    EXPECT_EQ(scientist->attackStep, 0);
    EXPECT_EQ(scientist->goPoisons[0]->transform()->parent(), nullptr);
    EXPECT_FALSE(KindsBattleWorld::Launched(scientist->goPoisons[0]));
    EXPECT_FALSE(KindsBattleWorld::Launched(scientist->goPoisons[1]));

    scientist->protector.reset();
    scientist->BeHit(scientist->curTotalHP() + 1, ZombiePart::LeftLegBelow, {}, {0, 0, 1}, false, false, false, false);
    battle.Step(2);
    ZombieStateManager* m = scientist->stateManager();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->actionPart, ZombiePart::None);
    ASSERT_TRUE(battle.StepUntil([&] { return m->currentState == ZombieState::Dead; }, 10));
    EXPECT_FALSE(scientist->goPoisons[0]->activeSelf());
    EXPECT_FALSE(scientist->goPoisons[1]->activeSelf());
    EXPECT_TRUE(scientist->FullModel->activeSelf());
    battle.Step(30);
    EXPECT_TRUE(scientist->FullModel->activeSelf());
    battle.Step(10);
    EXPECT_FALSE(scientist->FullModel->activeSelf());
    EXPECT_TRUE(scientist->HalfModel->activeSelf());
    EXPECT_EQ(battle.Kills(), 1);
}

TEST(Scientist, ARegularDeathAsksForTheHeadDeathOfARandomVariant)
{
    KindsBattleWorld battle({ZombieModel::Scientist});
    ZombieScientist* scientist = SpawnScientist(battle);
    ASSERT_NE(scientist, nullptr);
    battle.Step(3);
    auto* m = dynamic_cast<ZombieScientistStateManager*>(scientist->stateManager());
    ASSERT_NE(m, nullptr);
    m->UnLockAll();
    m->Dead(ZombiePart::RightArmUpper, AnimSkill::None, AnimStrength::Normal);
    EXPECT_EQ(m->actionPart, ZombiePart::Head);
    EXPECT_GE(static_cast<int32_t>(m->deadType), 1);
    EXPECT_LE(static_cast<int32_t>(m->deadType), 3);
    EXPECT_TRUE(m->IsLock(AnimLock::BeingDead));
}

// Held at a standing barrier, its blows beat the barrier down, as the other walkers' do, instead
// of readying and throwing flasks from behind it; once it is down the Scientist walks on until
// it sees the player within its range.
TEST(Scientist, HeldAtABarrierItBeatsItDownAndWalksOnIntoItsRange)
{
    KindsBattleWorld battle({ZombieModel::Scientist});
    AddCamera(battle);
    ZombieScientist* scientist = SpawnScientist(battle);
    ASSERT_NE(scientist, nullptr);
    auto* barrier = battle.fence->AddComponent<ObstacleBase>();
    barrier->HP = 40;
    scientist->damage = 15;
    scientist->AttackObstacle(barrier);
    for (int blow = 1; blow <= 2; ++blow) {
        scientist->AttackDone();
        EXPECT_EQ(barrier->HP, 40 - 15 * blow);
        EXPECT_EQ(scientist->attackStep, 0) << "no flask readied at the barrier";
        EXPECT_FALSE(KindsBattleWorld::Launched(scientist->goPoisons[0]));
    }
    EXPECT_EQ(battle.PlayerHits(), 0);
    scientist->AttackDone();
    EXPECT_TRUE(ObstacleBase::IsDown(*barrier));
    battle.fence->SetActive(false);
    EXPECT_TRUE(battle.StepUntil([&] { return scientist->isSeePlayer; }, 30 * 30)) << "it came within its range";
}
