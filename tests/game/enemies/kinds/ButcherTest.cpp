// The Butcher in the test battle's arena: three random leaps that never repeat a point, then home;
// with too few points it leaps home; a landing near the stand slashes with a weak head, a far one
// throws the bottles in turn; it is immune while appearing and kills creeps only while leaping.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "game/enemies/ZombieStateManager.h"
#include "game/enemies/body/KRoute.h"
#include "game/enemies/kinds/ZombieBossButcher.h"
#include "tests/game/enemies/kinds/KindsBattleWorld.h"

namespace {

constexpr int32_t kButcherId = 20;

// Points are pushed in index order, 3 apart along x at z -6, so four of them stand at x = -6, -3,
// 0 and 3. With 0 points the manager still exists but its list is empty.
ButcherPositionManager* AddArena(KindsBattleWorld& battle, int points)
{
    engine::World& w = battle.tw.world();
    auto* arena = w.CreateObject("ButcherPositionManager")->AddComponent<ButcherPositionManager>();
    for (int i = 0; i < points; ++i) {
        engine::GameObject* p = w.CreateObject("Point");
        p->transform()->position({-6.0f + 3.0f * static_cast<float>(i), 0.0f, -6.0f});
        arena->MovingCheckPoint.push_back(p->transform());
    }
    return arena;
}

// Gives null both when the spawn fails and when the Butcher does not come alive in time, so
// callers must assert the result before using it. The null test comes first, so StepUntilLiving is
// not run on a failed spawn.
ZombieBossButcher* SpawnButcher(KindsBattleWorld& battle)
{
    auto* z = battle.SpawnKind<ZombieBossButcher>(ZombieModel::Butcher, kButcherId, 0, ZombieBossButcher::NORMAL_SPEED);
    return z && battle.StepUntilLiving(z) ? z : nullptr;
}

} // namespace

TEST(Butcher, LeapsToThreeDifferentRandomPointsThenHome)
{
    KindsBattleWorld battle({ZombieModel::Butcher});
    AddArena(battle, 4);
    ZombieBossButcher* butcher = SpawnButcher(battle);
    ASSERT_NE(butcher, nullptr);
    for (int round = 0; round < 3; ++round) {
        // Taken from the previous round, so a new round starts with last = 0, the home index.
        int32_t last = butcher->jumpIndex;
        for (int leap = 0; leap < 3; ++leap) {
            butcher->CalculateJumpPosition();
            EXPECT_GE(butcher->jumpIndex, 1);
            EXPECT_LE(butcher->jumpIndex, 3);
            EXPECT_NE(butcher->jumpIndex, last);
            last = butcher->jumpIndex;
        }
        // The fourth call closes the cycle. Without it the next round would begin one leap early,
        // and its third leap home would fail the check for 1 to 3.
        butcher->CalculateJumpPosition();
        EXPECT_EQ(butcher->jumpIndex, 0);
    }
}

TEST(Butcher, WithTooFewPointsItLeapsHomeInsteadOfSearchingForever)
{
    for (int points : {0, 1, 2}) {
        KindsBattleWorld battle({ZombieModel::Butcher});
        AddArena(battle, points);
        ZombieBossButcher* butcher = SpawnButcher(battle);
        ASSERT_NE(butcher, nullptr);
        for (int leap = 0; leap < 6; ++leap) {
            butcher->CalculateJumpPosition();
            EXPECT_GE(butcher->jumpIndex, 0);
            // The max keeps the bound at 1 when there are no points, so 0 and 1 points allow only
            // index 0, while 2 points allow 0 or 1.
            EXPECT_LT(butcher->jumpIndex, std::max(points, 1));
            if (points == 2 && leap % 2 == 1) {
                // 1 cannot follow 1: the next leap goes home.
                EXPECT_EQ(butcher->jumpIndex, 0);
            }
        }
    }
}

TEST(Butcher, AppearsImmuneThenSlashesNearAndThrowsFarWithItsBottlesInTurn)
{
    KindsBattleWorld battle({ZombieModel::Butcher});
    AddArena(battle, 4);
    ZombieBossButcher* butcher = SpawnButcher(battle);
    ASSERT_NE(butcher, nullptr);
    ASSERT_NE(butcher->animator.Get(), nullptr);
    EXPECT_EQ(battle.system->boss.Get(), butcher);
    EXPECT_EQ(butcher->goPoisons.size(), 3u);
    battle.Step(2);
    ASSERT_TRUE(butcher->isImmune());
    const int32_t hp = butcher->curTotalHP();
    // With the armour gone, unchanged hit points can only come from the immunity and not from
    // armour that soaked up the shot.
    butcher->protector.reset();
    butcher->BeHit(100, ZombiePart::BodyUpper, {}, {0, 0, 1}, false, false, false, false);
    EXPECT_EQ(butcher->curTotalHP(), hp);

    // Far from the stand: poison, bottles 0, 1, 2, 0.
    engine::Animator* a = butcher->animator.Get();
    const std::vector<engine::GameObject*> order = {butcher->goPoisons[0].Get(), butcher->goPoisons[1].Get(),
                                                    butcher->goPoisons[2].Get(), butcher->goPoisons[0].Get()};
    for (engine::GameObject* bottle : order) {
        // AttackDone is called directly, so the throw does not depend on how far the clip has
        // played. The one-element lists below demand that just this bottle is readied and
        // launched, and the fourth pass shows that the turn wraps round to the first.
        const KindsBattleWorld::Throws throws = KindsBattleWorld::ThrowsDuring(butcher->goPoisons, [&] {
            a->Play("AttackGun");
            butcher->AttackDone();
        });
        EXPECT_EQ(throws.readied, std::vector<engine::GameObject*>{bottle});
        EXPECT_EQ(throws.launched, std::vector<engine::GameObject*>{bottle});
    }

    // Cleared first, so that the value read afterwards is the choice made by this call. The
    // Butcher still stands where it spawned, which counts as far.
    butcher->curAttackType = AnimAttackType::None;
    butcher->TriggerAttackMove();
    EXPECT_EQ(butcher->curAttackType, static_cast<AnimAttackType>(8));

    // Near the stand: the knife, with the head weak five times while it lasts.
    engine::Vector3 target;
    float r = 0.0f;
    // Fills both arguments: the stand's point and the radius that the near position below is
    // measured from.
    ZombieWalkingBase::TargetPoint(target, r);
    // Idle has to be reached before the next shots, since an immune Butcher would lose nothing and
    // the plain loss would be 0.
    a->Play("Idle");
    battle.Step(1);
    ASSERT_FALSE(butcher->isImmune());
    const int32_t start = butcher->curTotalHP();
    // A head shot outside the attack gives the yardstick. The later check compares only the ratio,
    // so if this one removes 10, the same shot during the knife attack must remove 50.
    butcher->BeHit(10, ZombiePart::Head, {}, {0, 0, 1}, false, false, false, false);
    const int32_t plain = start - butcher->curTotalHP();
    // Puts it exactly r + 2 from the stand's point, on the negative z side, close enough for the
    // knife to be chosen.
    butcher->transform()->position(target + engine::Vector3{0.0f, 0.0f, -(r + 2.0f)});
    butcher->curAttackType = AnimAttackType::None;
    butcher->TriggerAttackMove();
    EXPECT_EQ(butcher->curAttackType, static_cast<AnimAttackType>(6));
    a->Play("AttackKnife");
    battle.Step(1);
    ASSERT_TRUE(butcher->sm->IsCurrentState(static_cast<int>(ZombieState::Attack)));
    const int32_t before = butcher->curTotalHP();
    butcher->BeHit(10, ZombiePart::Head, {}, {0, 0, 1}, false, false, false, false);
    EXPECT_EQ(before - butcher->curTotalHP(), 5 * plain);
    // The damage so far is subtracted, so only what AttackDone deals is compared with the
    // Butcher's damage.
    const int32_t taken = battle.PlayerDamage();
    butcher->AttackDone();
    EXPECT_EQ(battle.PlayerDamage() - taken, butcher->damage);
}

TEST(Butcher, KillsOnlyWalkingOrAttackingZombiesAndOnlyWhileLeaping)
{
    KindsBattleWorld battle({ZombieModel::Butcher, ZombieModel::Homeless});
    AddArena(battle, 4);
    ZombieBossButcher* butcher = SpawnButcher(battle);
    ASSERT_NE(butcher, nullptr);
    ZombieWalk* creep = battle.Spawn(1);
    ASSERT_TRUE(battle.StepUntilLiving(creep));
    // The creep's state is set by hand to test one condition at a time. Here the creep could be
    // killed but the Butcher is not leaping, so the refusal must come from the Butcher's side.
    creep->stateManager()->currentState = ZombieState::Move;
    EXPECT_FALSE(butcher->CanKillZombieCreep(creep));
    butcher->animator->Play("JumpBegin");
    battle.Step(1);
    ASSERT_TRUE(butcher->sm->IsCurrentState(2));
    // Now the Butcher leaps, and the refusal must come from the creep's state.
    creep->stateManager()->currentState = ZombieState::BeHit;
    EXPECT_FALSE(butcher->CanKillZombieCreep(creep));
    creep->stateManager()->currentState = ZombieState::Attack;
    // The contact kills within the call, as no frame is stepped before the check.
    butcher->OnEnterZombie(creep);
    EXPECT_TRUE(creep->isDead());
}

TEST(Butcher, ItsClipsPoseItsBonesStateByStateAndItsPhaseFollowsTheAnimator)
{
    const std::string thigh = "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 L Thigh";
    KindsBattleWorld battle({ZombieModel::Butcher});
    AddArena(battle, 4);
    ZombieBossButcher* butcher = SpawnButcher(battle);
    ASSERT_NE(butcher, nullptr);
    engine::Animator* a = butcher->animator.Get();
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(battle.StepUntil([&] { return a->IsName("Idle"); }, 30 * 5));
    battle.Step(1);
    EXPECT_TRUE(butcher->sm->IsCurrentState(static_cast<int>(ZombieState::Idle)));
    // The reference pose must be read before the trigger, while the Butcher still stands idle.
    const engine::Quaternion standing = KindsBattleWorld::BoneRotation(*butcher, thigh);
    // The leap's run-up crouches, the thighs swung well forward.
    a->SetTrigger("Jump");
    // Ten frames are a third of a second: the run-up has had time to bend the thigh but must still
    // be playing, which the next line asserts.
    battle.Step(10);
    ASSERT_TRUE(a->IsName("JumpBegin"));
    EXPECT_TRUE(butcher->sm->IsCurrentState(2)) << "the leap phase";
    EXPECT_GT(engine::Quaternion::Angle(standing, KindsBattleWorld::BoneRotation(*butcher, thigh)), 25.0f);
}
