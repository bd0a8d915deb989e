// The Toad in the test battle: it hops along its curve with its shadow on the ground, blows up at
// the stand without gifts, explodes on every removal but hurts the player only within its range,
// never flinches, and a stuck Toad stops for a moment and tries again.
#include <gtest/gtest.h>

#include "engine/nav/NavMeshAgent.h"
#include "engine/time/Time.h"
#include "game/enemies/ZombieStateManager.h"
#include "game/enemies/kinds/ZombieToad.h"
#include "tests/game/enemies/kinds/KindsBattleWorld.h"

namespace {

constexpr int32_t kToadId = 12;

ZombieToad* SpawnToad(KindsBattleWorld& battle)
{
    auto* z = battle.SpawnKind<ZombieToad>(ZombieModel::Toad, kToadId);
    return z && battle.StepUntilLiving(z) ? z : nullptr;
}

void Place(ZombieWalkingBase& z, const engine::Vector3& at)
{
    z.transform()->position(at);
    if (engine::Transform* proxy = z.explorer.Get())
        proxy->position(at);
}

} // namespace

TEST(Toad, HopsAlongItsCurveWithItsShadowOnTheGround)
{
    KindsBattleWorld battle({ZombieModel::Toad});
    ZombieToad* toad = SpawnToad(battle);
    ASSERT_NE(toad, nullptr);
    ASSERT_NE(toad->myShadow.Get(), nullptr);
    toad->stateManager()->currentState = ZombieState::Move;
    toad->height = 1.0f;
    toad->timeJump = 0.0f;
    // The shadow is pushed down by each hop's height.
    float lowest = 1.0f;
    for (int i = 0; i < 15; ++i) {
        battle.Step(1);
        lowest = std::min(lowest, toad->myShadow->localPosition().y);
    }
    EXPECT_LT(lowest, 0.08f - 0.8f);
}

TEST(Toad, ReachingTheStandExplodesOnThePlayerWithoutGifts)
{
    KindsBattleWorld battle({ZombieModel::Toad});
    ZombieToad* toad = SpawnToad(battle);
    ASSERT_NE(toad, nullptr);
    toad->zombieConfig.giftPercent = 100.0f;
    engine::Vector3 target;
    float r = 0.0f;
    ZombieWalkingBase::TargetPoint(target, r);
    Place(*toad, target + engine::Vector3{0.0f, 0.0f, -0.5f});
    battle.Step(2);
    ASSERT_TRUE(toad->isDeadAlready);
    toad->DeadDone(0.5f);
    battle.Step(3);
    EXPECT_TRUE(toad->isDespawned);
    ASSERT_EQ(battle.PlayerHits(), 1);
    EXPECT_EQ(battle.PlayerDamage(), toad->damage);
    EXPECT_TRUE(battle.Gifts().empty());
    EXPECT_EQ(battle.Kills(), 1);
}

TEST(Toad, ShotFarAwayItExplodesHarmlesslyAndNeverFlinches)
{
    KindsBattleWorld battle({ZombieModel::Toad});
    ZombieToad* toad = SpawnToad(battle);
    ASSERT_NE(toad, nullptr);
    toad->BeHit(5, ZombiePart::BodyUpper, {}, {0, 0, 1}, false, false, false, false);
    battle.Step(1);
    EXPECT_FALSE(toad->stateManager()->IsLock(AnimLock::BeHitting));
    toad->BeHit(toad->curTotalHP() + 1, ZombiePart::BodyUpper, {}, {0, 0, 1}, false, false, false, false);
    battle.Step(2);
    ASSERT_TRUE(toad->isDeadAlready);
    toad->DeadDone(0.5f);
    battle.Step(3);
    EXPECT_TRUE(toad->isDespawned);
    EXPECT_EQ(battle.PlayerHits(), 0);
}

TEST(Toad, AStuckToadCountsAsStoppedAfterTheStopPeriod)
{
    KindsBattleWorld battle({ZombieModel::Toad});
    ZombieToad* toad = SpawnToad(battle);
    ASSERT_NE(toad, nullptr);
    toad->stateManager()->currentState = ZombieState::Move;
    battle.Step(2);
    ASSERT_TRUE(toad->navAgent && toad->navAgent->enabled());
    // The explorer stays on the body (a hop in place still counts): after the stop period the
    // test reports a stop, which makes the Toad idle a moment before it tries again.
    engine::Transform* proxy = toad->explorer.Get();
    ASSERT_NE(proxy, nullptr);
    int calls = 0;
    bool stopped = false;
    while (!stopped && calls < 100) {
        engine::Vector3 at = toad->transform()->position();
        at.y += 0.5f * static_cast<float>(calls % 2);
        proxy->position(at);
        stopped = toad->IsStopable();
        ++calls;
    }
    ASSERT_TRUE(stopped);
    EXPECT_NEAR(static_cast<float>(calls - 2) * engine::Time::fixedDeltaTime(), ZombieToad::STOP_DELAY_PERIOD, 0.05f);
    // Moving on resets the timer.
    proxy->position(toad->transform()->position() + engine::Vector3{1.0f, 0.0f, 0.0f});
    EXPECT_FALSE(toad->IsStopable());
}
