// The Chief in the test battle: immune while it jumps in, staggered only by its armour's break and
// pushed back along the line from the stand, weak in the right forearm while it attacks, and its
// death drops its gifts once, 0.2 s after it, and counts one boss kill.
#include <gtest/gtest.h>

#include "engine/nav/NavMeshAgent.h"
#include "game/battle/Combo.h"
#include "game/enemies/ZombieStateManager.h"
#include "game/enemies/kinds/ZombieChief.h"
#include "tests/game/enemies/kinds/KindsBattleWorld.h"

namespace {

constexpr int32_t kChiefId = 21;

// Null means a failed spawn or a Chief that did not come alive in time. The Chief returned may
// still be appearing, so tests that need it vulnerable must first report the end of that state.
ZombieChief* SpawnChief(KindsBattleWorld& battle)
{
    auto* z = battle.SpawnKind<ZombieChief>(ZombieModel::Chief, kChiefId);
    return z && battle.StepUntilLiving(z) ? z : nullptr;
}

void Shoot(ZombieBase& z, int32_t damage, ZombiePart part)
{
    // Goes through the full hit path, so immunity, armour and weak points all have their say in
    // the result.
    z.BeHit(damage, part, z.transform()->position(), {0, 0, 1}, false, false, false, false);
}

// The animation reports a state of the Chief family.
void Enter(ZombieChief& z, const char* from, const char* to)
{
    // Calls the manager's handler directly, so a test moves the Chief between phases without
    // waiting for clips. The names must be of the family's form, such as "Normal.Idle", to be
    // matched.
    z.stateManager()->OnStateChanged(AnimationInfo{from, 0.0f}, AnimationInfo{to, 0.0f});
}

} // namespace

TEST(Chief, TheFamilyNamesMatchByNameGroupOrLeaf)
{
    struct Case
    {
        const char* state;
        const char* name;
        bool match;
    };
    // "Normal.Idle" matches by its leaf and "Move.MoveRun1" by its group. "Normal.IdleAttack" must
    // fail: a leaf that merely begins with the name is no match.
    for (const Case& c : {Case{"Idle", "Idle", true}, Case{"Normal.Idle", "Idle", true},
                          Case{"Move.MoveRun1", "Move", true}, Case{"Attack.LeftHandDown", "Attack", true},
                          Case{"Normal.IdleAttack", "Idle", false}, Case{"BeHit.Head", "Dead", false}})
        EXPECT_EQ(ZombieChiefStateManager::IsNamed(c.state, c.name), c.match) << c.state << " " << c.name;
}

TEST(Chief, JumpsInImmuneThenWalksAndAttacksWithAWeakForearm)
{
    KindsBattleWorld battle({ZombieModel::Chief});
    ZombieChief* chief = SpawnChief(battle);
    ASSERT_NE(chief, nullptr);
    EXPECT_EQ(battle.system->boss.Get(), chief);
    ZombieStateManager* m = chief->stateManager();
    ASSERT_EQ(m->currentState, ZombieState::Appear);
    EXPECT_TRUE(chief->isImmune());
    ASSERT_TRUE(chief->protector);
    const float armour = chief->protector->curHp;
    Shoot(*chief, 100, ZombiePart::BodyUpper);
    // Immunity covers the armour too, so the shot must not drain it.
    EXPECT_FLOAT_EQ(chief->protector->curHp, armour);

    // Leaving the appearance lifts the lock and the immunity within the call, before any frame is
    // stepped.
    Enter(*chief, "Appear.JumpLeft", "Normal.Idle");
    EXPECT_FALSE(m->IsLock(AnimLock::Appear));
    EXPECT_FALSE(chief->isImmune());
    battle.Step(2);
    EXPECT_EQ(chief->animManager()->GetInteger("CurrentStatus"), static_cast<int32_t>(ZombieState::Move));

    // Attacking, its right forearm takes 8 times the damage; outside the attack the point closes.
    chief->protector.reset();
    Enter(*chief, "Normal.Idle", "Attack.LeftHandDown");
    battle.Step(1);
    const int32_t hp = chief->curTotalHP();
    Shoot(*chief, 10, ZombiePart::RightArmBelow);
    // 10 damage times 8 is 80.
    EXPECT_EQ(chief->curTotalHP(), hp - 80);
    Enter(*chief, "Attack.LeftHandDown", "Normal.Idle");
    battle.Step(1);
    Shoot(*chief, 10, ZombiePart::RightArmBelow);
    // The same shot now removes just 10, which with the earlier 80 makes 90 below the first
    // reading.
    EXPECT_EQ(chief->curTotalHP(), hp - 90);
}

TEST(Chief, OnlyTheArmoursBreakStaggersItBackFromTheStand)
{
    KindsBattleWorld battle({ZombieModel::Chief});
    ZombieChief* chief = SpawnChief(battle);
    ASSERT_NE(chief, nullptr);
    ZombieStateManager* m = chief->stateManager();
    // The appearance must end first, or its immunity would keep the later shots from the armour.
    Enter(*chief, "Appear.JumpLeft", "Normal.Idle");
    for (AnimSkill skill : {AnimSkill::None, AnimSkill::Fire, AnimSkill::Ice, AnimSkill::Lightning}) {
        m->BeHit(ZombiePart::BodyUpper, skill, false);
        EXPECT_FALSE(m->IsLock(AnimLock::BeHitting));
    }
    // Shots drain the armour; its break staggers the Chief.
    Shoot(*chief, static_cast<int32_t>(chief->protector->curHp) + 1, ZombiePart::BodyUpper);
    // The shot is the armour cut to a whole number plus 1, so it always exceeds what is left:
    // 120.5 would give 121. The lock is set within the hit itself.
    EXPECT_TRUE(m->IsLock(AnimLock::BeHitting));
    EXPECT_EQ(m->actionSkill, AnimSkill::RunOutAmor);

    engine::Vector3 target;
    float r = 0.0f;
    ZombieWalkingBase::TargetPoint(target, r);
    // Measured before the stagger is reported, as the base for both distance checks below.
    const float before = engine::Vector3::Distance(chief->transform()->position(), target);
    Enter(*chief, "Normal.Idle", "BeHit.Head");
    // The stagger pushes it away from the stand while it lasts.
    engine::NavMeshAgent* agent = chief->navAgent.Get();
    ASSERT_NE(agent, nullptr);
    battle.Step(1);
    // The destination is checked first, since it is set at once while the body needs several
    // frames to move.
    EXPECT_GT(engine::Vector3::Distance(agent->destination(), target), before + 2.0f);
    battle.Step(8);
    EXPECT_GT(engine::Vector3::Distance(chief->transform()->position(), target), before);
    Enter(*chief, "BeHit.Head", "Normal.Idle");
    battle.Step(1);
    EXPECT_FALSE(m->IsLock(AnimLock::BeHitting));
}

TEST(Chief, ItsDeathDropsItsGiftsOnceAndCountsOneBossKill)
{
    KindsBattleWorld battle({ZombieModel::Chief});
    ZombieChief* chief = SpawnChief(battle);
    ASSERT_NE(chief, nullptr);
    Enter(*chief, "Appear.JumpLeft", "Normal.Idle");
    chief->protector.reset();
    // Makes the drop certain, so the gift counts do not hang on chance.
    chief->zombieConfig.giftPercent = 100.0f;
    Shoot(*chief, chief->curTotalHP() + 1, ZombiePart::BodyUpper);
    battle.Step(2);
    ASSERT_TRUE(chief->isDeadAlready);
    // Being dead is not enough: the gift waits until the animation reports the death state.
    EXPECT_TRUE(battle.Gifts().empty());
    Enter(*chief, "Normal.Idle", "Dead.BodyUpper");
    battle.Step(1);
    // Ten frames at 30 a second are about 0.33 s, past the 0.2 s delay, which is 6 frames.
    battle.Step(10);
    EXPECT_EQ(battle.Gifts().size(), 1u);
    ASSERT_TRUE(battle.StepUntil([&] { return chief->isDespawned; }, 30 * 8));
    EXPECT_EQ(battle.fireSpecials.size(), 1u);
    EXPECT_TRUE(battle.system->IsWin());
    // Counted again after the despawn, to show that leaving the battle drops no second gift.
    EXPECT_EQ(battle.Gifts().size(), 1u);
    EXPECT_EQ(battle.Kills(), 1);
    EXPECT_EQ(battle.BossKills(), 1);
}

TEST(Chief, WithGiftDropsOffItsDeathDropsNothingAndScoresNoCombo)
{
    KindsBattleWorld battle({ZombieModel::Chief});
    ZombieChief* chief = SpawnChief(battle);
    ASSERT_NE(chief, nullptr);
    // Must exist before the kill, so that a combo scored by it would show up here.
    Combo* combo = battle.tw.world().CreateObject("Combo")->AddComponent<Combo>();
    Enter(*chief, "Appear.JumpLeft", "Normal.Idle");
    chief->protector.reset();
    chief->giftDropEnabled = false;
    Shoot(*chief, chief->curTotalHP() + 1, ZombiePart::BodyUpper);
    battle.Step(2);
    Enter(*chief, "Normal.Idle", "Dead.BodyUpper");
    // A full second, five times the drop delay, so an empty list means no gift and not a late one.
    battle.Step(30);
    EXPECT_TRUE(battle.Gifts().empty());
    EXPECT_EQ(combo->currentCombo, 0);
}
