#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "game/battle/Gameplay.h"
#include "game/data/ConfigGiftReward.h"
#include "game/enemies/ZombieBattle.h"
#include "game/results/Gift.h"
#include "game/ui/GuiManager.h"
#include "tests/game/core/KSystemTestWorld.h"

namespace {

// The gift layer as a battle reaches it: a zombie's drop builds the battle's gift screen on the
// first drop.
class GiftTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        t.system->missiontype = MissionType::Normal;
        t.system->userData.payMoney = 0;
        t.world.CreateObject("GuiManager")->AddComponent<GuiManager>();
        battle = t.world.CreateObject("Gameplay")->AddComponent<Gameplay>();
    }
    void TearDown() override { t.system->missiontype = MissionType::Normal; }
    static void Drop(eTypeGiftReward kind, uint16_t value, const engine::Vector3& at = {2.0f, 5.0f, 3.0f})
    {
        zombiebattle::DropGift(ConfigGiftRewardRecord(kind, value), at, false);
    }
    const ConfigLuckyMissionGiftRecord* Row(std::vector<ConfigLuckyMissionGiftRecord>& list, eTypeLuckyGift type,
                                            uint8_t value)
    {
        for (const ConfigLuckyMissionGiftRecord& row : list)
            if (row.typeGift == type && row.value == value)
                return &row;
        return nullptr;
    }

    KSystemTestWorld t;
    Gameplay* battle = nullptr;
};

} // namespace

TEST_F(GiftTest, DropsAreRevealedNewestFirstAndBookedAsRewardRowsThreeSecondsLater)
{
    Drop(eTypeGiftReward::PayMoney, 7);
    Drop(eTypeGiftReward::Grenades, 2);
    Drop(eTypeGiftReward::AidKit, 3);
    Gift* gifts = GiftController::Layer();
    ASSERT_NE(gifts, nullptr);
    ASSERT_EQ(gifts->listGiftReward.size(), 3u);
    // No floor under them: on the ground at y 0.
    EXPECT_FLOAT_EQ(gifts->listPosGiftReward[0].y, 0.0f);
    EXPECT_FLOAT_EQ(gifts->listPosGiftReward[0].x, 2.0f);

    t.Frame();
    ASSERT_EQ(gifts->listGiftReward.size(), 2u); // the aid kits, newest, first
    EXPECT_EQ(gifts->listGiftReward.back().typeGiftReward, eTypeGiftReward::Grenades);
    t.Run(0.31);
    EXPECT_EQ(gifts->listGiftReward.size(), 1u);
    t.Run(0.31);
    EXPECT_TRUE(gifts->listGiftReward.empty());
    EXPECT_TRUE(battle->totalReward.empty());

    // A second gold drop of 5 merges with the first: one gold row of 12 in both lists; grenades
    // and aid kits are consumable rows 0 and 1, never merged.
    Drop(eTypeGiftReward::PayMoney, 5);
    Drop(eTypeGiftReward::CrossbowArrow, 4); // shown, never booked
    Drop(eTypeGiftReward::BoostDamage, 1);   // collected silently
    t.Run(4.0);
    const ConfigLuckyMissionGiftRecord* gold = Row(battle->totalReward, eTypeLuckyGift::PayMoney, 0);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->number, 12);
    const ConfigLuckyMissionGiftRecord* picked = Row(battle->itemDrops, eTypeLuckyGift::PayMoney, 0);
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->number, 12);
    ASSERT_NE(Row(battle->totalReward, eTypeLuckyGift::Consumable, 0), nullptr);
    EXPECT_EQ(Row(battle->totalReward, eTypeLuckyGift::Consumable, 0)->number, 2);
    ASSERT_NE(Row(battle->totalReward, eTypeLuckyGift::Consumable, 1), nullptr);
    EXPECT_EQ(Row(battle->totalReward, eTypeLuckyGift::Consumable, 1)->number, 3);
    EXPECT_EQ(battle->totalReward.size(), 3u);
    // The profile is untouched until the results screen grants the rows.
    EXPECT_EQ(t.system->userData.payMoney, 0);
}

TEST_F(GiftTest, AnArMissionKeepsTheDropWhereItFellAndAMissingDropDoesNothing)
{
    t.system->missiontype = MissionType::AR;
    Drop(eTypeGiftReward::GameMoney, 50, {1.0f, 2.5f, -4.0f});
    Gift* gifts = GiftController::Layer();
    ASSERT_NE(gifts, nullptr);
    ASSERT_EQ(gifts->listPosGiftReward.size(), 1u);
    EXPECT_FLOAT_EQ(gifts->listPosGiftReward[0].y, 2.5f);
    gifts->GetGift(nullptr, {});
    EXPECT_TRUE(battle->totalReward.empty());
}
