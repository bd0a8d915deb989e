#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/battle/Gameplay.h"
#include "game/data/ConfigEndlessRewardRandom.h"
#include "game/profile/BoostItems.h"
#include "game/results/ControlResult_Scroll.h"
#include "game/results/EndBattleItemAlignment.h"
#include "game/results/OpenBoxScreen.h"
#include "game/results/WaveBonusDialog.h"
#include "game/ui/GuiManager.h"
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
    // A row whose 64-pixel icon carries 16 pixels of trimmed space: 5 + 30 + 0.6 × (64 − 16) = 63.8.
    EXPECT_FLOAT_EQ(EndBattleItemAlignment::RowWidth(5.0f, 30.0f, 64.0f, 0.6f, 16.0f), 63.8f);
    // No icon, or a picture its atlas lacks: nothing to take off.
    EXPECT_EQ(EndBattleItemAlignment::Margin(nullptr), 0.0f);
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

TEST_F(WaveBonusTest, TheBoxShakesOpensAndHandsOutEachRewardOnAClaimTapThenCallsBackOnce)
{
    GuiManager* gui = t.world.CreateObject("GuiManager")->AddComponent<GuiManager>();
    // The atlases as the splash scene names them.
    gui->uiAtlas1 = "Atlas/UI1";
    gui->uiAtlas5 = "Atlas/UI5";
    OpenBoxScreen* box = gui->lazyScreen<OpenBoxScreen>(LazyScreen::openBoxScreen);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->fireworkEffectRoot->transform()->children().size(), 4u);
    int done = 0;
    const int32_t gunPiece = static_cast<int32_t>(LazyEventRewardEnum::GUN_PIECE);
    box->StartOpenBox({{1, 1, 5, 0, 0}, {2, gunPiece, 3, 0, 0}, {3, 2, 700, 0, 0}}, "", "halloween_gold_trunk",
                      "halloween_gold_trunk_opened", [&done] { ++done; });
    EXPECT_EQ(box->boxClosed->spriteName(), "halloween_gold_trunk");
    EXPECT_TRUE(box->boxClosed->gameObject()->activeSelf());
    EXPECT_FALSE(box->boxOpened->gameObject()->activeSelf());

    // Taps before a claim is offered do nothing.
    box->OnBtnClaim();
    EXPECT_EQ(box->curRewardIndex, 0);
    // 0.7 s, the shake (0.6), the opening (0.5), the claim delay (0.5), the reward coming out (0.4)
    // and showing (0.4).
    t.Run(3.0);
    EXPECT_FALSE(box->claimEnabled);
    t.Run(0.2);
    EXPECT_FALSE(box->boxClosed->gameObject()->activeSelf());
    EXPECT_TRUE(box->boxOpened->gameObject()->activeSelf());
    ASSERT_TRUE(box->claimEnabled);
    EXPECT_EQ(box->rewardNumber->text(), "x5");
    // Each reward shows the icon of its kind: gold's coin.
    EXPECT_EQ(box->rewardIcon->spriteName(), "Icon_Gold1");
    EXPECT_TRUE(box->rewardIcon->isValid());
    // Fireworks while the claim waits: one a second, the fifth on the first child again.
    EXPECT_TRUE(box->isPlayFirework);
    t.Run(4.1);
    EXPECT_EQ(box->fireworkIndex % 4, 1);

    box->OnBtnClaim();
    box->OnBtnClaim(); // the second tap of a pair is refused
    EXPECT_EQ(box->curRewardIndex, 1);
    EXPECT_FALSE(box->isPlayFirework);
    t.Run(2.0);
    ASSERT_TRUE(box->claimEnabled);
    // A gun piece without the mini-event atlas shows the crossbow piece at 0.45.
    EXPECT_EQ(box->rewardIcon->spriteName(), "CrowBowIcon_1");
    EXPECT_FLOAT_EQ(box->rewardIcon->transform()->localScale().x, 0.45f);
    EXPECT_EQ(box->rewardNumber->text(), "x3");
    box->OnBtnClaim();
    t.Run(2.0);
    ASSERT_TRUE(box->claimEnabled);
    EXPECT_EQ(box->rewardNumber->text(), "x700");
    // The damage boost's icon, which the main atlas lacks, found among the table icons.
    EXPECT_EQ(box->rewardIcon->spriteName(), "50Dam");
    EXPECT_TRUE(box->rewardIcon->isValid());
    box->OnBtnClaim();
    EXPECT_EQ(done, 0);
    t.Run(0.3);
    EXPECT_EQ(done, 0);
    t.Run(0.1);
    EXPECT_EQ(done, 1);
    t.Run(2.0);
    EXPECT_EQ(done, 1);
}

TEST_F(WaveBonusTest, TheHudsWaveBonusBooksTheFirstTimeGoldOrTurnsTheReelOntoTheDrawnOption)
{
    UserData& u = t.system->userData;
    u.CurrentBoxBonusEndlessWave = 10;
    u.equipedItems.clear();
    dialog->transform()->localScale(engine::Vector3{0.0f, 0.0f, 0.0f});

    // Wave 45 for the first time with gold 20 and cash 0: only the gold item, one gold row.
    dialog->ShowWaveBonus(45, true, 20, 0);
    EXPECT_FLOAT_EQ(dialog->transform()->localScale().x, 1.0f);
    ASSERT_EQ(dialog->RewardFirstItems.size(), 2u);
    EXPECT_TRUE(dialog->RewardFirstItems[0]->activeSelf());
    EXPECT_FALSE(dialog->RewardFirstItems[1]->activeSelf());
    ASSERT_EQ(battle->totalReward.size(), 1u);
    EXPECT_EQ(battle->totalReward[0].typeGift, eTypeLuckyGift::PayMoney);
    EXPECT_EQ(battle->totalReward[0].number, 20);

    // A reel above the saved wave: the main table (draw 35 of 100 passes option 1's 30, then 4 of
    // the 70 left is below option 2's 20: 1000 cash), and the saved wave rises.
    battle->totalReward.clear();
    stream.Script({35.0, 4.0});
    dialog->ShowWaveBonus(12, false, 0, 0);
    EXPECT_EQ(u.CurrentBoxBonusEndlessWave, 12);
    ASSERT_NE(dialog->curReward, nullptr);
    EXPECT_EQ(dialog->curReward->Option, 2);
    ASSERT_EQ(battle->totalReward.size(), 1u);
    EXPECT_EQ(battle->totalReward[0].number, 1000);
    ASSERT_GE(dialog->RewardRandomItems.size(), 9u);
    EXPECT_FLOAT_EQ(dialog->RewardRandomItems[1]->transform()->localPosition().y, -110.0f);

    // 0.5 s at rest, then start, run at least a second, slow down and stop with option 2 in view.
    std::vector<WaveBonusDialog::SlotState> seen;
    for (int frame = 0;
         frame < 300 && (seen.empty() || seen.back() != WaveBonusDialog::SlotState::Stop || seen.size() < 2); ++frame) {
        if (seen.empty() || seen.back() != dialog->CurState)
            seen.push_back(dialog->CurState);
        t.Frame();
    }
    EXPECT_EQ(seen, (std::vector<WaveBonusDialog::SlotState>{
                        WaveBonusDialog::SlotState::Stop, WaveBonusDialog::SlotState::Start,
                        WaveBonusDialog::SlotState::Running, WaveBonusDialog::SlotState::End,
                        WaveBonusDialog::SlotState::Stop}));
    const float y = dialog->RewardRandomItems[1]->transform()->localPosition().y;
    EXPECT_LT(y, 0.0f);
    EXPECT_GT(y, -30.0f);

    // The same wave again: the second table, and the saved wave stays.
    stream.Script({0.0});
    dialog->ShowWaveBonus(12, false, 0, 0);
    EXPECT_EQ(u.CurrentBoxBonusEndlessWave, 12);
}

// The panel fades in when shown and out when the next waves are loaded, the reel's rewards with it:
// shown once, it stayed over the rest of the run.
TEST_F(WaveBonusTest, ThePanelFadesOutWithEverythingOnItWhenHidden)
{
    t.system->userData.equipedItems.clear();
    auto alphaOf = [this](const char* path) {
        engine::Transform* found = dialog->transform()->Find(path);
        const engine::UIWidget* widget = found ? found->gameObject()->GetComponent<engine::UIWidget>() : nullptr;
        return widget ? widget->finalAlpha() : -1.0f;
    };
    auto frames = [this](int n) {
        for (int i = 0; i < n; ++i)
            t.Frame();
    };
    dialog->ShowWaveBonus(5, true, 2, 300);
    frames(30);
    EXPECT_GT(alphaOf("WaveBonusPanel/Background"), 0.99f);
    EXPECT_GT(alphaOf("WaveBonusPanel/RewardFirst/Gold/lbNumber"), 0.99f);
    dialog->HideWaveBonus();
    frames(30);
    EXPECT_LT(alphaOf("WaveBonusPanel/Background"), 0.01f);
    EXPECT_LT(alphaOf("WaveBonusPanel/RewardFirst/Gold/lbNumber"), 0.01f);

    // A reel: its rewards show while it turns and go with the panel.
    stream.Script({0.0});
    dialog->ShowWaveBonus(12, false, 0, 0);
    frames(30);
    ASSERT_FALSE(dialog->RewardRandomItems.empty());
    const engine::UIWidget* item =
        dialog->RewardRandomItems[0]->GetComponentInChildren<engine::UIWidget>(true);
    ASSERT_NE(item, nullptr);
    EXPECT_GT(item->finalAlpha(), 0.99f);
    dialog->HideWaveBonus();
    frames(30);
    EXPECT_LT(item->finalAlpha(), 0.01f);
}
