// The Toad in the test battle: it hops along its curve with its shadow on the ground, blows up at
// the stand without gifts, explodes on every removal but hurts the player only within its range,
// never flinches, and a stuck Toad stops for a moment and tries again.
#include <gtest/gtest.h>

#include "game/enemies/ZombieStateManager.h"
#include "game/enemies/kinds/ZombieToad.h"
#include "tests/game/kinds/KindsBattleWorld.h"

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
    ASSERT_EQ(battle.playerDamage.size(), 1u);
    EXPECT_EQ(battle.playerDamage.front(), toad->damage);
    EXPECT_TRUE(battle.gifts.empty());
    EXPECT_EQ(battle.kills.size(), 1u);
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
    EXPECT_TRUE(battle.playerDamage.empty());
}

TEST(Toad, AStuckToadStopsAMomentAndTriesAgain)
{
    KindsBattleWorld battle({ZombieModel::Toad});
    ZombieToad* toad = SpawnToad(battle);
    ASSERT_NE(toad, nullptr);
    ZombieStateManager* m = toad->stateManager();
    m->currentState = ZombieState::Move;
    // The explorer stays on the body: the Toad makes no headway.
    bool stopped = false;
    for (int i = 0; i < 30 && !stopped; ++i) {
        if (engine::Transform* proxy = toad->explorer.Get())
            proxy->position(toad->transform()->position());
        battle.Step(1);
        stopped = toad->moveDelay > 0.0f;
    }
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(toad->isNavMoving);
}
