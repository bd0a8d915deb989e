#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "game/data/ConfigLootBox.h"
#include "game/data/ConfigManager.h"
#include "game/profile/ProfileEncodings.h"
#include "game/results/LootBoxManager.h"
#include "tests/game/core/KSystemTestWorld.h"

namespace {

// Crates over a table of the test's own: free 480 min at 10 per gold, silver 90 min at 10,
// gold 1500 min at 15, platinum 180 min at 15 with cash 1000;2000, gold 5;5 and 3 skin kinds
// of 10 pieces.
class LootBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ConfigManager& config = ConfigManager::instance();
        saved = std::move(config.configLootBox);
        auto table = std::make_unique<ConfigLootBox>();
        table->LoadFromString("Type\tDropRate\tTimeOpen\tSkipMinsPerGold\tRewardCash\tRewardGold\tRewardBoost\t"
                              "RewardConsumable\tRewardSkinPart\n"
                              "1\t0\t480\t10\t100;100\t1;1\t0;1;1\t0;1;1\t\n"
                              "2\t60\t90\t10\t300;800\t1;1\t20;1;1\t30;1;2\t\n"
                              "3\t30\t1500\t15\t800;2000\t1;3\t30;1;2\t40;1;2\t\n"
                              "4\t10\t180\t15\t1000;2000\t5;5\t50;1;2\t50;1;2\t3;10;10\n");
        config.configLootBox = std::move(table);
        t.system->userData.lootboxs.clear();
    }
    void TearDown() override { ConfigManager::instance().configLootBox = std::move(saved); }

    KSystemTestWorld t;
    engine::RandomStream stream;
    engine::ScopedRandomOverride randomOverride{stream};
    std::unique_ptr<ConfigLootBox> saved;
};

} // namespace

TEST_F(LootBoxTest, WaitTextsAndForceOpenPricesFollowTheTable)
{
    EXPECT_EQ(LootBoxManager::GetLootBoxStringTimeWaitingByType(2), "1H30M");
    EXPECT_EQ(LootBoxManager::GetLootBoxStringTimeWaitingByType(3), "1D1H");
    EXPECT_EQ(LootBoxManager::GetLootBoxStringTimeWaitingByType(9), ""); // no row: no wait

    const int64_t now = LootBoxManager::NowTicks();
    const int64_t minute = LootBoxManager::kTicksPerMinute;
    struct Case
    {
        const char* what;
        LootBox box;
        int32_t price;
    };
    const Case cases[] = {
        // 119.5 minutes left at 10 a gold: 119 minutes, 11 tens and a remainder.
        {"waiting 119.5", LootBox(2, now + 119 * minute + minute / 2, 1), 12},
        {"waiting 120", LootBox(2, now + 120 * minute + minute / 2, 1), 12},
        {"locked platinum 180 at 15", LootBox(4, 0, 0), 12},
        {"open", LootBox(2, 0, 2), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LootBoxManager::GetGoldForceOpenBox(c.box), c.price);
    }
}

TEST_F(LootBoxTest, ContentsAreDrawnInOrderAndSkinPiecesSplitOverDistinctSkins)
{
    // Cash 1000..1999 in hundreds, gold 5, a boost (17 < 50) of 2 of kind 1, then 3 kinds of 10
    // pieces: the first 1..6 (a = 3), the second with 2 kinds to go, the last the rest.
    // A player of a rank past every gun's: every shipped skin is a candidate.
    t.system->userData.level = 1000;
    ASSERT_GE(LootBoxManager::GetListGunSkinCanRandomInLootBox().size(), 3u);
    stream.Script({1999, 17, 2, 1, /*skins*/ 4, 0, 3, 0, 0});
    const std::vector<LootBoxGift> gifts = LootBoxManager::GetRewards(4);
    ASSERT_EQ(gifts.size(), 6u);
    EXPECT_EQ(gifts[0].Type, LootBoxGiftType::Cash);
    EXPECT_EQ(gifts[0].Number, 1900);
    EXPECT_EQ(gifts[1].Type, LootBoxGiftType::Gold);
    EXPECT_EQ(gifts[1].Number, 5);
    EXPECT_EQ(gifts[2].Type, LootBoxGiftType::Boost);
    EXPECT_EQ(gifts[2].Number, 2);
    EXPECT_EQ(gifts[2].RewardId, 1);
    int32_t pieces = 0;
    std::set<std::pair<int32_t, int32_t>> skins;
    for (size_t i = 3; i < gifts.size(); ++i) {
        EXPECT_EQ(gifts[i].Type, LootBoxGiftType::SkinPart);
        EXPECT_GE(gifts[i].Number, 1);
        pieces += gifts[i].Number;
        skins.insert({gifts[i].RewardId, gifts[i].RewardDetail});
    }
    EXPECT_EQ(gifts[3].Number, 4);
    EXPECT_EQ(gifts[4].Number, 3);
    EXPECT_EQ(pieces, 10);
    EXPECT_EQ(skins.size(), 3u);
}

TEST_F(LootBoxTest, SlotsUnlockOneAtATimeAndOpeningGrantsAndRefillsTheFreeCrate)
{
    UserData& u = t.system->userData;
    LootBoxManager::CheckFreeLootBox();
    ASSERT_EQ(u.lootboxs.size(), 1u);
    EXPECT_EQ(u.lootboxs[0]->Status, static_cast<int32_t>(LootBoxStatus::Open));
    u.lootboxs.push_back(LootBox(2, 0, 0));
    u.lootboxs.push_back(LootBox(3, 0, 0));
    u.lootboxs.push_back(std::nullopt);
    EXPECT_EQ(LootBoxManager::GetEmptySlot(), 3);

    engine::GameObject* dialogGO = t.world.CreateObject("Detail");
    auto* detail = dialogGO->AddComponent<UILootBoxDetail>();
    std::vector<UILootBox*> widgets;
    for (size_t i = 0; i < 3; ++i) {
        auto* w = t.world.CreateObject("Slot")->AddComponent<UILootBox>();
        w->detail = detail;
        w->SetLootBox(i);
        widgets.push_back(w);
    }
    EXPECT_EQ(widgets[0]->status, CrateSlotStatus::ReadyForOpen);
    EXPECT_EQ(widgets[1]->status, CrateSlotStatus::ReadyForUnlock);

    // Unlocking the silver crate makes the gold one wait its turn.
    widgets[1]->OnClick();
    detail->OnAcceptClick();
    EXPECT_EQ(u.lootboxs[1]->Status, static_cast<int32_t>(LootBoxStatus::Waiting));
    EXPECT_FALSE(dialogGO->activeSelf());
    widgets[2]->UpdateStatus();
    EXPECT_EQ(widgets[2]->status, CrateSlotStatus::Locked);

    // Opening the gold crate now costs its whole wait: 1500 / 15 = 100 gold; with 40 nothing
    // happens, with enough it opens and empties its slot.
    u.payMoney = 40;
    widgets[2]->OnClick();
    detail->OnAcceptClick();
    EXPECT_TRUE(u.lootboxs[2].has_value());
    EXPECT_EQ(u.payMoney, 40);
    u.payMoney = 100;
    u.gameMoney = 0;
    stream.Script({1000, 1, 99, 0, 0});
    detail->OnAcceptClick();
    EXPECT_FALSE(u.lootboxs[2].has_value());
    EXPECT_EQ(u.payMoney, 1); // paid 100, got 1
    EXPECT_EQ(u.gameMoney, 1000);

    // The free crate opens for nothing and comes back waiting its 480 minutes; the list is in the store.
    u.gameMoney = 0;
    widgets[0]->OnClick();
    detail->OnAcceptClick();
    ASSERT_TRUE(u.lootboxs[0].has_value());
    EXPECT_EQ(u.lootboxs[0]->Status, static_cast<int32_t>(LootBoxStatus::Waiting));
    EXPECT_NEAR(static_cast<double>(u.lootboxs[0]->TimeOpen - LootBoxManager::NowTicks()),
                480.0 * LootBoxManager::kTicksPerMinute, 60.0 * 10000000.0);
    EXPECT_EQ(u.gameMoney, 100);
    const auto stored = LoadLootBoxData("lootBoxData");
    ASSERT_EQ(stored.size(), u.lootboxs.size());
    EXPECT_FALSE(stored[2].has_value());
    EXPECT_EQ(stored[1]->Status, static_cast<int32_t>(LootBoxStatus::Waiting));
}
