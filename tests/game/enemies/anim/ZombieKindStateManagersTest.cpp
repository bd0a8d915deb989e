/*
 * Checks how the lock bits in curLock decide whether a request to a zombie state manager is taken,
 * dropped or turned into a special death. The first test sets the locks by hand, makes one request
 * on a dog manager and compares the locks, part and skill left behind. The second follows a boss
 * manager through whole rounds: a request takes a lock, and the state names then passed to
 * OnStateChanged set the current state and free the lock again.
 */
#include <gtest/gtest.h>

#include "game/enemies/anim/ZombieKindStateManagers.h"

namespace {

// Joins the locks into one mask of the form curLock holds, so {Attacking, BeHitting} gives a value
// with both bits set.
int32_t Bits(std::initializer_list<AnimLock> locks)
{
    int32_t v = 0;
    for (AnimLock l : locks)
        v |= static_cast<int32_t>(l);
    return v;
}

} // namespace

// Requests on a manager with the given locks already set: the request that follows and the locks.
TEST(ZombieKindStateManagers, RequestsBecomeStatesUnderTheLockRules)
{
    // Names a call together with its arguments, so that a table row can hold it; the switch in the
    // loop makes the actual call.
    enum class Req
    {
        Idle,
        Move,
        Attack,
        HitHead,
        HitShieldOnly,
        DeadHead,
        DeadNoCause
    };
    struct Case
    {
        const char* what;
        int32_t locksBefore;
        Req request;
        ZombieState pending; // nextState is published and cleared, so read the lock and part effects
        int32_t locksAfter;
        ZombiePart part;
        AnimSkill skill;
    };
    // An accepted request shows in what it leaves behind. A head hit during an attack swaps
    // Attacking for BeHitting and records Head, while the same hit during a hit leaves the part at
    // None. A special death drops the part: dying by the head while Appear is set ends with part
    // None and skill SpecState.
    const Case cases[] = {
        {"idle when free", 0, Req::Idle, ZombieState::None, 0, ZombiePart::None, AnimSkill::None},
        {"attack sets Attacking", 0, Req::Attack, ZombieState::None, Bits({AnimLock::Attacking}), ZombiePart::None,
         AnimSkill::None},
        {"idle while attacking is dropped", Bits({AnimLock::Attacking}), Req::Idle, ZombieState::None,
         Bits({AnimLock::Attacking}), ZombiePart::None, AnimSkill::None},
        {"a hit ends the attack", Bits({AnimLock::Attacking}), Req::HitHead, ZombieState::None,
         Bits({AnimLock::BeHitting}), ZombiePart::Head, AnimSkill::None},
        {"a hit during a hit is dropped", Bits({AnimLock::BeHitting}), Req::HitHead, ZombieState::None,
         Bits({AnimLock::BeHitting}), ZombiePart::None, AnimSkill::None},
        {"a shield-only hit plays nothing", 0, Req::HitShieldOnly, ZombieState::None, 0, ZombiePart::None,
         AnimSkill::None},
        {"death clears attack and hit", Bits({AnimLock::Attacking, AnimLock::BeHitting}), Req::DeadHead,
         ZombieState::None, Bits({AnimLock::BeingDead}), ZombiePart::Head, AnimSkill::None},
        {"a second death is ignored", Bits({AnimLock::BeingDead}), Req::DeadHead, ZombieState::None,
         Bits({AnimLock::BeingDead}), ZombiePart::None, AnimSkill::None},
        {"appearing dies the special way", Bits({AnimLock::Appear}), Req::DeadHead, ZombieState::None,
         Bits({AnimLock::BeingDead}), ZombiePart::None, AnimSkill::SpecState},
        {"changing state without a cause dies the special way", Bits({AnimLock::ChangingState}), Req::DeadNoCause,
         ZombieState::None, Bits({AnimLock::BeingDead}), ZombiePart::None, AnimSkill::SpecState},
        {"no cause and no special lock: nothing", 0, Req::DeadNoCause, ZombieState::None, 0, ZombiePart::None,
         AnimSkill::None},
    };
    for (const Case& c : cases) {
        ZombieDogStateManager m;
        // Written directly because requests alone may not reach a mix such as Attacking with
        // BeHitting, since a hit clears Attacking.
        m.curLock = c.locksBefore;
        switch (c.request) {
        case Req::Idle:
            m.Idle();
            break;
        case Req::Move:
            m.Move();
            break;
        case Req::Attack:
            m.Attack(AnimAttackType::Head);
            break;
        case Req::HitHead:
            m.BeHit(ZombiePart::Head, AnimSkill::None, false);
            break;
        case Req::HitShieldOnly:
            m.BeHit(ZombiePart::Shield, AnimSkill::None, false);
            break;
        case Req::DeadHead:
            m.Dead(ZombiePart::Head, AnimSkill::None, AnimStrength::Normal);
            break;
        case Req::DeadNoCause:
            m.Dead(ZombiePart::None, AnimSkill::None, AnimStrength::Normal);
            break;
        }
        EXPECT_EQ(m.nextState, c.pending) << c.what;
        EXPECT_EQ(m.curLock, c.locksAfter) << c.what;
        EXPECT_EQ(m.actionPart, c.part) << c.what;
        EXPECT_EQ(m.actionSkill, c.skill) << c.what;
    }
}

TEST(ZombieKindStateManagers, StateNamesBecomeZombieStatesAndFreeTheLocks)
{
    ZombieBossStateManager m;
    m.InitCurrentLayer();
    EXPECT_EQ(m.currentStateManager, StateManagerID::Boss);
    m.BeHit(ZombiePart::LeftArmBelow, AnimSkill::None, false);
    // Entering the hit state uses up the requested part, but the BeHitting lock stays for as long
    // as that state lasts.
    m.OnStateChanged({"Boss.Idle", 1.0f}, {"BeHitBoss.LeftArmBelow", 1.0f});
    EXPECT_EQ(m.currentState, ZombieState::BeHit);
    EXPECT_EQ(m.actionPart, ZombiePart::None);
    EXPECT_TRUE(m.IsLock(AnimLock::BeHitting));
    // Leaving the hit for idle is what frees the lock; without this notice further hits would go
    // on being dropped.
    m.OnStateChanged({"BeHitBoss.LeftArmBelow", 1.0f}, {"Boss.Idle", 1.0f});
    EXPECT_EQ(m.currentState, ZombieState::Idle);
    EXPECT_EQ(m.prevState, ZombieState::BeHit);
    EXPECT_FALSE(m.IsLock());

    // A throw takes the same Attacking lock as an attack, though the state it leads to is Throw.
    m.Throw(AnimAttackType::LeftHandDown);
    EXPECT_TRUE(m.IsLock(AnimLock::Attacking));
    m.OnStateChanged({"Boss.Idle", 1.0f}, {"Boss.Throw", 1.0f});
    EXPECT_EQ(m.currentState, ZombieState::Throw);
    // An unlisted name changes only the reported animation.
    m.OnStateChanged({"Boss.Throw", 1.0f}, {"Appear.CreepOut", 1.0f});
    EXPECT_EQ(m.currentState, ZombieState::Throw);
    EXPECT_EQ(m.currentAnimationInfo.stateName, "Appear.CreepOut");
}
