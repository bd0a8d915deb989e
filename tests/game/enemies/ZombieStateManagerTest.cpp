// The walk state manager: requests under their locks, the controller variables it writes, and
// the zombie states it follows from the playing animation.
#include <gtest/gtest.h>

#include "game/enemies/ZombieCrawlStateManager.h"
#include "game/enemies/ZombieShieldStateManager.h"
#include "game/enemies/ZombieWalkStateManager.h"
#include "game/enemies/anim/AnimationStateMachine.h"
#include "game/enemies/anim/ZombieKindStateManagers.h"
#include "tests/game/enemies/ZombieBattleWorld.h"

namespace {

// The member m is the manager bound when the zombie came to life. After a switch it still names
// the old one, so tests that change manager compare it with z->stateManager() and work on the new
// one through that call.
class WalkManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        z = battle.Spawn(0);
        ASSERT_NE(z, nullptr);
        ASSERT_TRUE(battle.StepUntilLiving(z));
        m = z->stateManager();
        ASSERT_NE(m, nullptr);
        ASSERT_NE(z->animManager(), nullptr);
    }
    // Requests write these variables at once, so they can be checked before any frame is stepped.
    int32_t Var(const char* name) const { return z->animManager()->GetInteger(name); }
    // Enters the walk family's state of that name, as a transition of the machine would.
    void Enter(std::string_view name)
    {
        AnimationManager* machine = z->animManager();
        const auto* states = machine->animStates->stateData();
        ASSERT_NE(states, nullptr);
        for (size_t id = 0; id < states->size(); ++id) {
            if ((*states)[id].name == name) {
                // A state's id is its index in the table, so the position found by name is what
                // the machine takes.
                machine->SwitchState(static_cast<int32_t>(id));
                return;
            }
        }
        // This records a fatal failure but returns only from Enter; the calling test runs on to
        // its next check.
        FAIL() << "no state " << name;
    }

    ZombieBattleWorld battle{false};
    ZombieWalk* z = nullptr;
    ZombieStateManager* m = nullptr;
};

} // namespace

TEST_F(WalkManager, AnExplodedLegWhileClimbingInNeitherCrawlsNorFlinches)
{
    m->SetLock(AnimLock::Appear);
    // The same call is made again once the lock is off, so the Appear lock alone is what refuses
    // it here, both the switch to crawling and the flinch.
    m->BeHit(ZombiePart::LeftLegBelow, AnimSkill::None, true);
    EXPECT_EQ(m->nextStateManager, StateManagerID::None);
    EXPECT_FALSE(m->IsLock(AnimLock::ChangingState));
    EXPECT_FALSE(m->IsLock(AnimLock::BeHitting));

    m->UnLock(AnimLock::Appear);
    m->BeHit(ZombiePart::LeftLegBelow, AnimSkill::None, true);
    EXPECT_TRUE(m->IsLock(AnimLock::ChangingState));
    EXPECT_EQ(Var("CurrentStatus"), static_cast<int32_t>(ZombieState::ChangeState));
    EXPECT_EQ(Var("NextState"), static_cast<int32_t>(StateManagerID::Crawl));
}

TEST_F(WalkManager, ADeathWhileChangingStateIsTheSpecialPoseAndASecondDeathDoesNothing)
{
    m->SetLock(AnimLock::ChangingState);
    m->Dead(ZombiePart::Head, AnimSkill::None, AnimStrength::Strong);
    // The part and strength passed in do not decide the pose: the lock on changing state overrides
    // them, and the part is cleared to None.
    EXPECT_EQ(m->actionSkill, AnimSkill::SpecState);
    EXPECT_EQ(m->actionPart, ZombiePart::None);
    EXPECT_TRUE(m->IsLock(AnimLock::BeingDead));
    // Dying trades one lock for the other, so the unfinished change of state does not stay locked.
    EXPECT_FALSE(m->IsLock(AnimLock::ChangingState));
    EXPECT_EQ(Var("CurrentStatus"), static_cast<int32_t>(ZombieState::Dead));

    // Reset by hand so that a second write would show. If the second death were accepted, the
    // variable would become Dead again and the skill would become None.
    z->animManager()->SetInteger("CurrentStatus", 0);
    m->Dead(ZombiePart::BodyUpper, AnimSkill::None, AnimStrength::Normal);
    EXPECT_EQ(Var("CurrentStatus"), 0);
    EXPECT_EQ(m->actionSkill, AnimSkill::SpecState);
}

TEST_F(WalkManager, MoveSpeedPicksWalkFastWalkOrRun)
{
    struct Case
    {
        float speed;
        int32_t low;
    };
    // Both limits belong to the middle band: 1.1 gives types 1 to 3, 1.2 and 2.0 give 4 to 6, and
    // 2.1 gives 7 to 9.
    for (const Case& c : {Case{1.1f, 1}, Case{1.2f, 4}, Case{2.0f, 4}, Case{2.1f, 7}}) {
        // A speed fixes only the band of three types, not the type within it, so repeated calls
        // check that none falls outside.
        for (int draw = 0; draw < 6; ++draw) {
            m->SetMoveSpeed(c.speed);
            const auto type = static_cast<int32_t>(m->moveType);
            EXPECT_GE(type, c.low) << c.speed;
            EXPECT_LT(type, c.low + 3) << c.speed;
            EXPECT_EQ(Var("MoveType"), type);
        }
    }
}

TEST_F(WalkManager, ARequestWaitsForTheLockAndTheAnimationReportsTheState)
{
    m->Attack(AnimAttackType::LeftHandUp);
    EXPECT_TRUE(m->IsLock(AnimLock::Attacking));
    m->Move(); // refused while the attack holds its lock
    EXPECT_EQ(Var("CurrentStatus"), static_cast<int32_t>(ZombieState::Attack));
    EXPECT_EQ(Var("AttackType"), static_cast<int32_t>(AnimAttackType::LeftHandUp));

    Enter("Attack.LeftHandUp");
    EXPECT_EQ(m->currentState, ZombieState::Attack);
    // Entering the attack state uses up the request: the variable goes back to 0 while the lock
    // stays on.
    EXPECT_EQ(Var("AttackType"), 0);
    // After the clip the idle frees the attack once the zombie's attack period has run.
    z->attackSpeed = 500;
    Enter("Normal.Idle");
    EXPECT_EQ(m->currentState, ZombieState::Idle);
    // Reaching the idle is not enough to free the attack; the lock goes only during the steps that
    // follow.
    EXPECT_TRUE(m->IsLock(AnimLock::Attacking));
    battle.Step(20);
    EXPECT_FALSE(m->IsLock(AnimLock::Attacking));
}

TEST_F(WalkManager, TheCrawlIdleSwitchesTheZombieToTheCrawlManagerAndSlowsIt)
{
    z->SetOriginalSpeed(2.0f);
    m->BeHit(ZombiePart::RightLegUpper, AnimSkill::None, true);
    // This state only reports the change. The manager is replaced on entering the crawl idle after
    // it.
    Enter("Normal.BeforeCrawl");
    EXPECT_EQ(m->currentState, ZombieState::ChangeState);
    Enter("Normal.CrawlIdle");
    // The switch happens inside Enter, with no frame stepped, so m is still alive here and can be
    // compared.
    ASSERT_NE(z->stateManager(), m);
    EXPECT_NE(dynamic_cast<ZombieCrawlStateManager*>(z->stateManager()), nullptr);
    // The original speed of 2.0 comes down to 0.6, three tenths of it.
    EXPECT_FLOAT_EQ(z->moveSpeed, 0.6f);
    battle.Step(1); // the old manager is let go on the next frame step
}

TEST(ZombieStateManagerParts, PartNumbersAndZombieParts)
{
    EXPECT_EQ(ZombieStateManager::GetPartNum(ZombiePart::Head | ZombiePart::BodyUpper), 2);
    EXPECT_EQ(ZombieStateManager::GetPartNum(ZombiePart::None), 0);
    EXPECT_EQ(ZombieStateManager::GetPartNum(ZombiePart::Pumpkin), 16);
    // Parts combine as flags, and one zombie part in the mask is enough: the shield alone is not
    // one, the shield with the head is.
    EXPECT_FALSE(ZombieStateManager::IsZombiePart(ZombiePart::Shield));
    EXPECT_TRUE(ZombieStateManager::IsZombiePart(ZombiePart::Shield | ZombiePart::Head));
    EXPECT_TRUE(ZombieStateManager::IsZombiePart(ZombiePart::Stone));
}

TEST_F(WalkManager, TheMachinePlaysALegBurstThroughToTheCrawlManager)
{
    z->SetOriginalSpeed(2.0f);
    battle.Step(150); // the appearance and the first requests have played out
    // A lock left over from the earlier requests could refuse the hit, as the Appear lock does.
    m->UnLockAll();
    m->BeHit(ZombiePart::LeftLegBelow, AnimSkill::None, true);
    ASSERT_TRUE(m->IsLock(AnimLock::ChangingState));
    // The table's change state plays its clip, then hands over at the crawl idle.
    for (int i = 0; i < 90 && z->stateManager() == m; ++i)
        battle.Step(1);
    ZombieStateManager* crawl = z->stateManager();
    // From here m serves only as an address to compare. The old manager is let go after the
    // switch, so it must not be used any more.
    ASSERT_NE(crawl, m);
    ASSERT_NE(dynamic_cast<ZombieCrawlStateManager*>(crawl), nullptr);
    EXPECT_EQ(crawl->currentStateManager, StateManagerID::Crawl);
    ASSERT_NE(z->animManager(), nullptr);
    EXPECT_EQ(z->animManager()->globalSate, AnimGlobalState::Crawl);
    EXPECT_FLOAT_EQ(z->moveSpeed, 0.6f);
    // The crawler's machine plays the crawl family from its idle.
    battle.Step(2);
    crawl->Move();
    // Move only makes the request; the machine needs frames to enter the state and report it back
    // to the manager.
    battle.Step(2);
    EXPECT_EQ(crawl->currentState, ZombieState::Move);
    EXPECT_EQ(crawl->currentAnimationInfo.stateName, "Crawl.Move");
}

TEST_F(WalkManager, TheAttackKindFollowsTheClassOfTheBoundManager)
{
    battle.Step(150);
    struct Case
    {
        const char* manager;
        // Lambdas without captures convert to this pointer type, so each row can name its manager
        // class at compile time. The zombie itself stays the same walker throughout.
        void (*bind)(ZombieBase&);
        int32_t lowest, highest;
    };
    const Case cases[] = {
        {"dog", [](ZombieBase& zb) { zb.SetStateManager<ZombieDogStateManager>(); }, 5, 5},
        {"boomer", [](ZombieBase& zb) { zb.SetStateManager<ZombieBoomerStateManager>(); }, 5, 5},
        {"boss", [](ZombieBase& zb) { zb.SetStateManager<ZombieBossStateManager>(); }, 1, 2},
        {"crawler with both arms", [](ZombieBase& zb) { zb.SetStateManager<ZombieCrawlStateManager>(); }, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.manager);
        c.bind(*z);
        // The boss and the crawler may give either of two kinds, so the attack is repeated to
        // check that none leaves the range, whose ends are both allowed.
        for (int i = 0; i < 12; ++i) {
            ZombieStateManager* bound = z->stateManager();
            ASSERT_NE(bound, nullptr);
            // An attack keeps its lock and no frame is stepped here to free it, so without this
            // the next attack would be refused and the old kind read again.
            bound->UnLockAll();
            z->Attack(nullptr, ZombieModel::None);
            const int32_t kind = static_cast<int32_t>(bound->attackType);
            EXPECT_GE(kind, c.lowest);
            EXPECT_LE(kind, c.highest);
        }
    }
}
