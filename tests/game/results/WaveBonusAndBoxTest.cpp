#include <gtest/gtest.h>

#include <vector>

#include "engine/random/Random.h"
#include "game/battle/Gameplay.h"
#include "game/data/ConfigEndlessRewardRandom.h"
#include "game/profile/BoostItems.h"
#include "game/results/ControlResult_Scroll.h"
#include "game/results/EndBattleItemAlignment.h"
#include "game/results/OpenBoxScreen.h"
#include "game/results/WaveBonusDialog.h"
#include "tests/game/core/KSystemTestWorld.h"

namespace {

class WaveBonusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        t.system->curBoostItemUsed.fill(false);
        t.system->userData.inventoryBoostItem[static_cast<int32_t>(BoostItems::NeverReload)] = 0;
        battle = t.world.CreateObject("Gameplay")->AddComponent<Gameplay>();
        dialog = t.world.CreateObject("WaveBonus")->AddComponent<WaveBonusDialog>();
    }
    static ConfigEndlessRewardRandomRecord Option(uint8_t option, uint8_t rate, uint8_t kind, int32_t number)
    {
        ConfigEndlessRewardRandomRecord row;
        row.Option = option;
        row.Rate = rate;
        row.IdItem = kind;
        row.Number = number;
        return row;
    }

    KSystemTestWorld t;
    engine::RandomStream stream;
    engine::ScopedRandomOverride randomOverride{stream};
    Gameplay* battle = nullptr;
    WaveBonusDialog* dialog = nullptr;
};

} // namespace

TEST_F(WaveBonusTest, AnOwnedPermanentBoostGivesWayToTheFirstOptionThatIsNotOne)
{
    t.system->userData.inventoryBoostItem[static_cast<int32_t>(BoostItems::NeverReload)] = 1;
    // Drawn: the no-reload trial (6). Option 2 is itself a no-reload trial; option 3 is cash.
    const auto a = Option(1, 100, 6, 1), b = Option(2, 0, 6, 1), c = Option(3, 0, 0, 700);
    stream.Script({0.0});
    const ConfigEndlessRewardRandomRecord* booked = dialog->RandomReward({&a, &b, &c});
    ASSERT_EQ(booked, &c);
    ASSERT_EQ(battle->totalReward.size(), 1u);
    EXPECT_EQ(battle->totalReward[0].typeGift, eTypeLuckyGift::GameMoney);
    EXPECT_EQ(battle->totalReward[0].number, 700);

    // A one-option reel of a permanent boost the player has books nothing.
    battle->totalReward.clear();
    stream.Script({0.0});
    EXPECT_EQ(dialog->RandomReward({&a}), nullptr);
    EXPECT_TRUE(battle->totalReward.empty());
}

TEST_F(WaveBonusTest, RewardsKeepTheirFullAmount)
{
    WaveBonusDialog::AddToResultReward(0, 70000); // past 16 bits
    WaveBonusDialog::AddToResultReward(1, 5);
    WaveBonusDialog::AddToResultReward(4, 9); // event tokens: no row
    ASSERT_EQ(battle->totalReward.size(), 2u);
    EXPECT_EQ(battle->totalReward[0].number, 70000);
    EXPECT_EQ(battle->waveRewards[0].number, 70000);
    EXPECT_EQ(battle->totalReward[1].typeGift, eTypeLuckyGift::PayMoney);
}

TEST_F(WaveBonusTest, TheBoxOpeningCallsBackOnceAndAtOnceWhenEmpty)
{
    OpenBoxScreen* box = t.world.CreateObject("OpenBox")->AddComponent<OpenBoxScreen>();
    int done = 0;
    box->StartOpenBox({}, [&done] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(box->ShowItem(), nullptr);

    box->StartOpenBox({{1, 0, 5, 0, 0}, {2, 1, 3, 0, 0}}, [&done] { ++done; });
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(box->ShowItem(), nullptr);
        box->ShowClaimBtn();
        box->OnBtnClaim();
        box->OnBtnClaim(); // a second tap before the next claim is offered does nothing
    }
    EXPECT_EQ(done, 1);
    t.Run(0.5);
    EXPECT_EQ(done, 2);
}

TEST(EndBattleItemAlignmentTest, RowsLeaveOutTheIconMarginAndCentreOnOneLine)
{
    // A no-reload trial row: 5 + 30 + 0.6 × (64 − 16) = 63.8.
    EXPECT_FLOAT_EQ(EndBattleItemAlignment::RowWidth(5.0f, 30.0f, 64.0f, 0.6f,
                                                     EndBattleItemAlignment::Margin(eTypeLuckyGift::Boost, 3)),
                    63.8f);
    const std::pair<eTypeLuckyGift, int32_t> noMargin[] = {
        {eTypeLuckyGift::GameMoney, 0}, {eTypeLuckyGift::Boost, 7}, {eTypeLuckyGift::Consumable, 4}};
    for (const auto& [kind, sub] : noMargin)
        EXPECT_EQ(EndBattleItemAlignment::Margin(kind, sub), 0.0f);
    // Three rows 100 wide, 50 apart: from -200.
    const std::vector<float> xs = EndBattleItemAlignment::LinePositions({100.0f, 100.0f, 100.0f}, 50.0f);
    ASSERT_EQ(xs.size(), 3u);
    EXPECT_FLOAT_EQ(xs[0], -200.0f);
    EXPECT_FLOAT_EQ(xs[1], -50.0f);
    EXPECT_FLOAT_EQ(xs[2], 100.0f);
}

TEST(ControlResultScrollTest, TheBarSweepsAndTurnsAtEitherEnd)
{
    int32_t sign = 1;
    EXPECT_FLOAT_EQ(ControlResult_Scroll::Step(0.5f, 0.1f, sign), 0.6f);
    EXPECT_FLOAT_EQ(ControlResult_Scroll::Step(0.95f, 0.1f, sign), 0.95f); // turns, keeps its value
    EXPECT_EQ(sign, -1);
    EXPECT_FLOAT_EQ(ControlResult_Scroll::Step(0.95f, 0.1f, sign), 0.85f);
}
