// The Singer in the test battle: it walks to the stand and strikes the player; the first gun hit
// makes it howl instead of flinching, which makes it run at twice its agent speed, makes every other
// calm Singer howl once and every other zombie walk at 1.5 times its speed; later hits flinch, and
// its death clip's end removes it.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/enemies/kinds/ZombieSinger.h"
#include "tests/game/enemies/kinds/KindsBattleWorld.h"

namespace {

constexpr int32_t kSingerId = 26;

ZombieSinger* SpawnSinger(KindsBattleWorld& battle, int point)
{
    auto* z = battle.SpawnKind<ZombieSinger>(ZombieModel::Singer, kSingerId, point);
    return z && battle.StepUntilLiving(z) ? z : nullptr;
}

void Shoot(ZombieBase& z, int32_t damage)
{
    z.BeHit(damage, ZombiePart::BodyUpper, z.transform()->position(), {0, 0, 1}, false, false, false, false);
}

bool InPhase(const ZombieSinger& z, ZombieState s)
{
    return z.sm && z.sm->IsCurrentState(static_cast<int>(s));
}

} // namespace

TEST(Singer, WalksToTheStandAndStrikesThePlayerAtTheHitFrame)
{
    KindsBattleWorld battle({ZombieModel::Singer});
    ZombieSinger* singer = SpawnSinger(battle, 0);
    ASSERT_NE(singer, nullptr);
    ASSERT_NE(singer->animator.Get(), nullptr);
    battle.fence->SetActive(false);
    ASSERT_TRUE(battle.StepUntil([&] { return InPhase(*singer, ZombieState::Move); }, 60));
    EXPECT_EQ(singer->animator->GetInteger("State"), static_cast<int32_t>(ZombieState::Move));
    ASSERT_TRUE(battle.StepUntil([&] { return battle.PlayerHits() > 0; }, 30 * 40));
    EXPECT_EQ(battle.PlayerDamage(), singer->damage);
    EXPECT_TRUE(InPhase(*singer, ZombieState::Attack) || InPhase(*singer, ZombieState::Idle));
}

TEST(Singer, TheFirstHitHowlsMakesTheOthersHowlOrHurryAndLaterHitsFlinch)
{
    KindsBattleWorld battle({ZombieModel::Singer, ZombieModel::Homeless});
    ZombieSinger* singer = SpawnSinger(battle, 0);
    ZombieSinger* other = SpawnSinger(battle, 1);
    ZombieWalk* walker = battle.Spawn(1);
    ASSERT_NE(singer, nullptr);
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(battle.StepUntilLiving(walker));
    battle.Step(3);
    const float walkerSpeed = walker->moveSpeed;
    engine::NavMeshAgent* agent = singer->navAgent.Get();
    ASSERT_NE(agent, nullptr);
    const float agentSpeed = agent->speed;

    // Damage that is not a gun hit raises no howl.
    singer->ReduceHPBySkill(AnimSkill::Fire, 1);
    EXPECT_FALSE(singer->isAngry);

    Shoot(*singer, 1);
    battle.Step(1);
    EXPECT_TRUE(InPhase(*singer, ZombieState::Howl));
    EXPECT_TRUE(singer->isRun);
    EXPECT_FLOAT_EQ(agent->speed, 2.0f * agentSpeed);
    EXPECT_TRUE(other->isAngry);
    EXPECT_TRUE(other->isRun);
    EXPECT_FLOAT_EQ(walker->moveSpeed, 1.5f * walkerSpeed);
    // A second howl does not compound the others' hurry.
    ZombieSinger::AllZombiesAngry();
    EXPECT_FLOAT_EQ(walker->moveSpeed, 1.5f * walkerSpeed);

    // During the howl a hit flinches; during the flinch another replays it.
    Shoot(*singer, 1);
    EXPECT_TRUE(InPhase(*singer, ZombieState::BeHit));
    Shoot(*singer, 1);
    EXPECT_TRUE(InPhase(*singer, ZombieState::BeHit));
    // The flinch clip's end hands back to the idle decision, which walks on running.
    ASSERT_TRUE(battle.StepUntil([&] { return InPhase(*singer, ZombieState::Run); }, 60));
}

TEST(Singer, ItsDeathClipsEndRemovesItOnceWithOneKill)
{
    KindsBattleWorld battle({ZombieModel::Singer});
    ZombieSinger* singer = SpawnSinger(battle, 0);
    ASSERT_NE(singer, nullptr);
    battle.Step(2);
    Shoot(*singer, singer->curTotalHP() + 1);
    battle.Step(2);
    ASSERT_TRUE(singer->isDeadAlready);
    EXPECT_TRUE(InPhase(*singer, ZombieState::Dead));
    EXPECT_FALSE(singer->isDespawned);
    ASSERT_TRUE(battle.StepUntil([&] { return singer->isDespawned; }, 30 * 4));
    battle.Step(30);
    EXPECT_EQ(battle.Kills(), 1);
    EXPECT_EQ(battle.Destroyed(), 1);
}

TEST(Singer, ItsClipsPoseItsBonesStateByStateAndItsPhaseFollowsTheAnimator)
{
    const std::string thigh = "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 R Thigh";
    const std::string arm = "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Neck/"
                            "Bip001 L Clavicle/Bip001 L UpperArm";
    KindsBattleWorld battle({ZombieModel::Singer});
    ZombieSinger* singer = SpawnSinger(battle, 0);
    ASSERT_NE(singer, nullptr);
    engine::Animator* a = singer->animator.Get();
    ASSERT_NE(a, nullptr);
    battle.fence->SetActive(false);
    // Walking, the legs swing: a quarter of the way through the walk the right thigh is back.
    ASSERT_TRUE(battle.StepUntil(
        [&] {
            return a->IsName("Move") && a->normalizedTime() >= 0.2f && a->normalizedTime() <= 0.3f &&
                   !a->isInTransition();
        },
        30 * 4));
    EXPECT_TRUE(InPhase(*singer, ZombieState::Move));
    EXPECT_GT(engine::Quaternion::Angle(KindsBattleWorld::BoneRotation(*singer, thigh), engine::Quaternion::identity()),
              15.0f);
    const engine::Quaternion walking = KindsBattleWorld::BoneRotation(*singer, arm);
    // At the stand it strikes, the left arm swung down through the blow.
    ASSERT_TRUE(battle.StepUntil([&] { return a->IsName("Attack") && a->normalizedTime() >= 0.6f; }, 30 * 40));
    EXPECT_TRUE(InPhase(*singer, ZombieState::Attack));
    EXPECT_GT(engine::Quaternion::Angle(walking, KindsBattleWorld::BoneRotation(*singer, arm)), 25.0f);
}
