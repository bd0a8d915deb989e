/*
 * Checks the two ways a venom zombie harms the player, its spit and its burst on death, by placing
 * it along z and calling its methods directly, without stepping the world.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "game/battle/TargetPositionZombie.h"
#include "game/core/KSystem.h"
#include "game/enemies/body/ZombieVenom.h"
#include "game/player/PlayerController.h"

namespace {

class VenomTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        system = world.CreateObject("KSystem")->AddComponent<KSystem>();
        system->enabled(false);
        engine::GameObject* playerGO = world.CreateObject("Player");
        playerGO->transform()->position({0.0f, 0.0f, 8.0f});
        player = playerGO->AddComponent<PlayerController>();
        system->player = player;
        player->maxHP(100);
        player->curHP(100);
        // The target point stands 1.5 in front of the player. The spit test measures from the
        // player at 8, the burst test from this point at 6.5.
        world.CreateObject("Target")->AddComponent<TargetPositionZombie>()->transform()->position({0, 0, 6.5f});
        venom = world.CreateObject("Venom")->AddComponent<ZombieVenom>();
        venom->damage = 12;
    }
    engine::World world;
    KSystem* system = nullptr;
    PlayerController* player = nullptr;
    ZombieVenom* venom = nullptr;
};

TEST_F(VenomTest, ItSpitsOnlyWithinItsRangeAndNeverWithASeveredPart)
{
    EXPECT_FLOAT_EQ(venom->distance, 4.0f);
    venom->transform()->position({0.0f, 0.0f, 3.0f}); // 5 from the player
    EXPECT_FALSE(venom->CanThrow());
    venom->transform()->position({0.0f, 0.0f, 4.5f}); // 3.5 away
    EXPECT_TRUE(venom->CanThrow());
    // The zombie is still 3.5 away, within range, so only the lost arm can turn the answer to
    // false.
    venom->misspart = ZombiePart::LeftArmUpper;
    EXPECT_FALSE(venom->CanThrow());
}

TEST_F(VenomTest, ItsBurstHurtsThePlayerOnlyNearTheStand)
{
    venom->transform()->position({0.0f, 0.0f, 2.0f}); // 4.5 from the target point
    venom->DeadEffect();
    EXPECT_EQ(player->curHP(), 100);
    venom->transform()->position({0.0f, 0.0f, 4.0f}); // 2.5 away
    venom->DeadEffect();
    // One burst takes the damage of 12 from 100; the earlier, distant one took nothing.
    EXPECT_EQ(player->curHP(), 88);
    EXPECT_EQ(player->dameTake, 12);
}

} // namespace
