// A thrown stone: it flies to the player's target point, hurts the player once on arrival, and a
// stone shot down in flight never arrives.
#include <gtest/gtest.h>

#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "game/enemies/OBThrowByZombie.h"
#include "tests/game/enemies/ZombieBattleWorld.h"

namespace {

class ThrownStone : public ::testing::Test
{
protected:
    void SetUp() override
    {
        thrower = battle.Spawn(0, 1, 0.0f);
        ASSERT_NE(thrower, nullptr);
        ASSERT_TRUE(battle.StepUntilLiving(thrower));
        thrower->damage = 35;
        auto source = engine::Template::Load("Prefab/ObjectThrow/Zombie@Z_Boss_0001_Attack_ThowStone_0001");
        ASSERT_TRUE(source);
        engine::GameObject* go = engine::Instantiate(source, nullptr);
        ASSERT_NE(go, nullptr);
        stone = go->GetComponent<OBThrowByZombie>();
        ASSERT_NE(stone, nullptr);
        battle.Step(1);
        stone->Create(thrower, 30);
        // Only the stone's strokes count.
        battle.flow->CountPlayerBehit = 0;
        battle.player->dameTake = 0;
    }

    // From 1 above the thrower's feet to 1 above the target point, 12 apart in the flat.
    void Launch() { stone->ZombieThrow({0.0f, 1.0f, -5.5f}, {0.0f, 1.0f, 6.5f}); }

    ZombieBattleWorld battle{false};
    ZombieWalk* thrower = nullptr;
    OBThrowByZombie* stone = nullptr;
};

} // namespace

TEST_F(ThrownStone, ItArcsToTheTargetAndHurtsThePlayerOnceOnArrival)
{
    EXPECT_TRUE(stone->isActive);
    EXPECT_FALSE(stone->cankill);
    Launch();
    // 12 units at the template's speed of 12: one second, a quarter rising, a quarter held.
    EXPECT_FLOAT_EQ(stone->timeThrow, 1.0f);
    EXPECT_FLOAT_EQ(stone->timeUp, 0.25f);
    EXPECT_FLOAT_EQ(stone->timeStill, 0.25f);
    EXPECT_FLOAT_EQ(stone->timeDown, 0.5f);

    battle.Step(8); // past the rise: the body is above the straight line
    EXPECT_GT(stone->obThrow->transform()->position().y, 1.5f);
    EXPECT_EQ(battle.PlayerHits(), 0);

    battle.Step(30);
    ASSERT_EQ(battle.PlayerHits(), 1);
    EXPECT_EQ(battle.PlayerDamage(), 35);
    EXPECT_TRUE(stone->reach);
    EXPECT_TRUE(stone->isDead);
    EXPECT_FALSE(stone->gameObject()->activeSelf());
    battle.Step(30);
    EXPECT_EQ(battle.PlayerHits(), 1);
}

TEST_F(ThrownStone, ShotDownInFlightItNeverArrives)
{
    Launch();
    battle.Step(10);
    stone->Behit({0.0f, 2.0f, 0.0f}, 20, false);
    EXPECT_TRUE(stone->isActive);
    EXPECT_EQ(stone->currentHealth, 10);
    stone->Behit({0.0f, 2.0f, 0.0f}, 10, true); // exactly to 0
    EXPECT_TRUE(stone->Destroyed());
    EXPECT_TRUE(stone->isDead);
    EXPECT_FALSE(stone->reach);
    EXPECT_FALSE(stone->gameObject()->activeSelf());
    // The body is back in place for the next throw.
    EXPECT_EQ(stone->obThrow->transform()->localPosition(), stone->localPos);

    battle.Step(60);
    EXPECT_EQ(battle.PlayerHits(), 0);
    stone->Behit({0.0f, 2.0f, 0.0f}, 10, false); // a retired stone ignores hits
    EXPECT_EQ(stone->currentHealth, 0);
}

TEST_F(ThrownStone, AHeldStoneThatIsShotIsRetiredInTheHand)
{
    stone->ZombieThrow(); // armed without a flight
    stone->Behit({0.0f, 2.0f, 0.0f}, 50, false);
    EXPECT_TRUE(stone->isDead);
    EXPECT_TRUE(stone->gameObject()->activeSelf());
    battle.Step(60);
    EXPECT_EQ(battle.PlayerHits(), 0);
}

TEST_F(ThrownStone, SlowMotionStretchesTheFlight)
{
    stone->SlowMotion(0.5f);
    Launch();
    battle.Step(40); // 1.33 s of a flight that now takes 2 s
    EXPECT_EQ(battle.PlayerHits(), 0);
    battle.Step(25);
    EXPECT_EQ(battle.PlayerHits(), 1);
}
