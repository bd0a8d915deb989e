// The box event's crates on the shipped crate tables (draws scripted), and the rank and boss
// milestones, whose claims pay once however often they are asked.
#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "game/data/ConfigLazyEvent2Reward.h"
#include "game/data/ConfigManager.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/events/EventRewardCells.h"
#include "game/events/LazyEventController.h"
#include "game/profile/EventStatics.h"
#include "tests/game/core/KSystemTestWorld.h"

namespace {

class CratesAndClaimsTest : public ::testing::Test
{
protected:
    CratesAndClaimsTest()
    {
        EventStatics::Form = 1;
        EventStatics::currentFileNameDataEvent_Controller = "Halloween_Controller";
        EventStatics::currentFileNameDataEvent_PercentRewardsNormal = "Halloween_PercentNormal";
        EventStatics::currentFileNameDataEvent_PercentRewardsValueNormal = "Halloween_ValueNormal";
        EventStatics::currentFileNameDataEvent_PercentRewardsEpic = "Halloween_PercentEpic";
        EventStatics::currentFileNameDataEvent_PercentRewardsValueEpic = "Halloween_ValueEpic";
        LazyEventController::UnLoad();
    }
    ~CratesAndClaimsTest() override
    {
        engine::Random::Current().script().Clear();
        EventStatics::Form = 1;
        LazyEventController::UnLoad();
    }
    void Draws(std::vector<double> values) { engine::Random::Current().Script(std::move(values)); }

    KSystemTestWorld t;
};

} // namespace

TEST_F(CratesAndClaimsTest, ACrateIsItsRowByPositionAndEveryFifthOpeningOfTheSilverOneIsABigWin)
{
    using L = LazyEventController;
    EXPECT_EQ(L::GetTokensCost(0), 100);
    EXPECT_EQ(L::GetTokensCost(1), 500);
    EXPECT_EQ(L::GetTokensCost(2), -1);
    EXPECT_EQ(L::GetCrateName(0), "Normal Crate");
    EXPECT_EQ(L::GetCrateName(-1), "");
    EXPECT_EQ(L::GetMaxTimeOpenToGetBigWin(0), 5);
    struct Case
    {
        int32_t counter, ordinal;
    };
    for (const Case c : {Case{4, 0}, Case{5, 1}, Case{6, 0}, Case{10, 2}, Case{15, 3}, Case{0, 0}, Case{7, 0}}) {
        EXPECT_EQ(L::isRoundBigWin_WithCounter(0, c.counter), c.ordinal) << c.counter;
        EXPECT_EQ(L::isRoundBigWin(0, c.counter), c.ordinal != 0) << c.counter;
    }
    // The golden crate ships with a cycle of -1: no opening of it is a big win.
    EXPECT_EQ(L::GetMaxTimeOpenToGetBigWin(1), -1);
    for (int32_t counter : {1, 2, 5, 10})
        EXPECT_FALSE(L::isRoundBigWin(1, counter)) << counter;
    // Another form: no crate table, every answer its fallback.
    EventStatics::Form = 2;
    L::UnLoad();
    EXPECT_EQ(L::GetTokensCost(0), -1);
    EXPECT_FALSE(L::isRoundBigWin(0, 5));
    EXPECT_FALSE(L::GetRewards(0, 5, true, false, false).has_value());
}

TEST_F(CratesAndClaimsTest, ARollWinsAKindOnBothDrawsAndTakesTheAmountWhoseShareHoldsTheThirdDraw)
{
    // Silver crate, free player, an ordinary opening. Kinds in table order: cash (100/100), gold
    // (40/60), 50% damage (20/50), grenades (30/50), the earned skin 10101 (1/10).
    Draws({0, 99, /*gold*/ 39, 59, /*damage*/ 20, 0, /*grenades*/ 0, 50, /*skin*/ 0, 9,
           /*cash amount*/ 59, /*gold amount*/ 70, /*skin amount*/ 0});
    const auto rewards = LazyEventController::GetRewards(0, 1, true, false, false);
    ASSERT_TRUE(rewards.has_value());
    ASSERT_EQ(rewards->size(), 3u);
    EXPECT_EQ((*rewards)[0].DebugStr(), "R:CASH;V:500");  // 59 < 60: the first share
    EXPECT_EQ((*rewards)[1].DebugStr(), "R:GOLD;V:5");    // 70 is past the first share of 70
    EXPECT_EQ((*rewards)[2].rewardId, 10101);
    EXPECT_EQ((*rewards)[2].amount, 1);
    EXPECT_TRUE((*rewards)[2].icon.empty());

    // The fifth opening is a big win: its amounts. A player who owns the earned skin never rolls it.
    Draws({0, 0, /*gold*/ 99, 0, /*damage*/ 99, 0, /*grenades*/ 99, 0, /*cash amount*/ 0});
    const auto big = LazyEventController::GetRewards(0, 5, true, true, false);
    ASSERT_TRUE(big.has_value());
    ASSERT_EQ(big->size(), 1u);
    EXPECT_EQ((*big)[0].DebugStr(), "R:CASH;V:1500");
    EXPECT_EQ(engine::Random::Current().script().remaining(), 0u) << "no draws for the owned skin";
}

TEST_F(CratesAndClaimsTest, ARankMilestoneClaimedTwicePaysOnce)
{
    EventStatics::Form = 2;
    EventStatics::currentFileNameDataEvent2_Rewards = "Winter_Rewards";
    LazyEventController::UnLoad();
    // Rank 1 of the shipped rank rewards: 1000 cash.
    const std::vector<ConfigLazyEvent2RewardsRecord> rows = LazyEventController::GetRewardRank(1);
    ASSERT_EQ(rows.size(), 1u);
    const int32_t cash = t.system->userData.gameMoney;
    for (int i = 0; i < 2; ++i)
        if (LazyEventController::SetClaimRewardRank(1))
            LazyEventController::GiveRewardEvent(rows, 1);
    EXPECT_TRUE(LazyEventController::IsClaimRewardRank(1));
    EXPECT_EQ(t.system->userData.claimRankRewardEvent2, std::vector<int32_t>{1});
    EXPECT_EQ(t.system->userData.gameMoney - cash, 1000);
}

namespace {

// The rank screen a row sits in: it records what the row asks of it.
struct RankScreen : engine::Component, EventRewardScreen
{
    std::vector<std::string> calls;
    void GotoStoreForToken() override { calls.push_back("store"); }
    void ShowTop3Rank() override { calls.push_back("top3"); }
    void CheckRollToReward() override { calls.push_back("roll"); }
    void ShowGloveInfo(int32_t gloveId) override { calls.push_back("glove " + std::to_string(gloveId)); }
    void ShowBoxInfo(int32_t box) override { calls.push_back("box " + std::to_string(box)); }
    void ShowSkinInfo(int32_t gunId, int32_t skin) override
    {
        calls.push_back("skin " + std::to_string(gunId) + "/" + std::to_string(skin));
    }
};

// A rank row from the template the rank screen fills its list with, inside that screen.
EventRankItem* RankRow(engine::World& world, RankScreen*& screen)
{
    engine::GameObject* list = world.CreateObject("RankScreen");
    screen = list->AddComponent<RankScreen>();
    std::shared_ptr<const engine::Template> layout = engine::Template::Load("Prefab/UI/Event/EventRankItem");
    EXPECT_NE(layout, nullptr);
    engine::GameObject* row = layout ? engine::Instantiate(layout) : nullptr;
    if (!row)
        return nullptr;
    row->transform()->parent(list->transform());
    return row->GetComponent<EventRankItem>();
}

} // namespace

TEST_F(CratesAndClaimsTest, ARankRowLaysItsRewardsOutLeftToRightAndPaysItsClaimOnce)
{
    EventStatics::Form = 2;
    EventStatics::currentFileNameDataEvent2_Rewards = "Winter_Rewards";
    LazyEventController::UnLoad();
    RankScreen* screen = nullptr;
    EventRankItem* row = RankRow(t.world, screen);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->rewards.size(), static_cast<size_t>(EventRankItem::SLOT_COUNT));
    ConfigLazyEvent2ItemRequiredRecord rank;
    rank.RandId = 5;
    rank.RandName = "Rank 5";
    rank.ItemRequired = 30;
    row->SetData(rank);

    // Cash, gold and glove 2 (compound 30200): centred at 50, 152 (after cash's 10 of space) and 254.
    row->RankReward = {{1, 5, 0, 100}, {2, 5, 1, 3}, {3, 5, 30200, 1}};
    row->UpdateReward();
    const auto x = [row](int32_t slot) { return row->rewards[static_cast<size_t>(slot)]->transform()->localPosition().x; };
    EXPECT_FLOAT_EQ(x(EventRankItem::REWARD_CASH), 50.0f);
    EXPECT_FLOAT_EQ(x(EventRankItem::REWARD_GOLD), 152.0f);
    EXPECT_FLOAT_EQ(x(EventRankItem::REWARD_GLOVE), 254.0f);
    EXPECT_FALSE(row->rewards[EventRankItem::REWARD_AID]->activeSelf());

    // The glove slot's icon asks the screen for the glove's details.
    engine::Transform* gloveInfo = row->rewards[EventRankItem::REWARD_GLOVE]->transform()->Find("GloveInfo");
    ASSERT_NE(gloveInfo, nullptr);
    gloveInfo->gameObject()->SendMessage("OnClick");

    // Short of tokens: the claim button sends the player to the token packs and leaves the rank
    // unclaimed.
    row->RankReward = {{1, 5, 0, 100}};
    t.system->userData.lazyEventTokens = 29;
    ASSERT_TRUE(row->gameObject()->SendMessage("OnClaimClick"));
    EXPECT_FALSE(LazyEventController::IsClaimRewardRank(5));
    EXPECT_EQ(row->btnClaim->normalSprite(), "btn_black");

    // Enough tokens: two taps pay 100 cash once, and the tokens are compared, not spent.
    t.system->userData.lazyEventTokens = 30;
    const int32_t cash = t.system->userData.gameMoney;
    row->OnClaimClick();
    row->OnClaimClick();
    EXPECT_EQ(t.system->userData.gameMoney - cash, 100);
    EXPECT_EQ(t.system->userData.lazyEventTokens, 30);
    EXPECT_TRUE(row->claimed->activeSelf());
    EXPECT_FALSE(row->btnClaim->gameObject()->activeSelf());

    // Rank 4 claimed by a paying event player reveals the top three; every claim scrolls on.
    rank.RandId = 4;
    row->SetData(rank);
    row->RankReward = {{1, 4, 0, 100}};
    t.system->userData.isLazyEventPaidUser = true;
    row->OnClaimClick();
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"glove 2", "store", "roll", "top3", "roll"}));
}

TEST_F(CratesAndClaimsTest, ABigRewardCellsClickShowsTheDetailsOfItsBoxOrSkinOnItsScreen)
{
    engine::GameObject* screenObject = t.world.CreateObject("BattlePassScreen");
    RankScreen* screen = screenObject->AddComponent<RankScreen>();
    std::shared_ptr<const engine::Template> layout = engine::Template::Load("Prefab/UI/Event/EventRewardItem");
    ASSERT_NE(layout, nullptr);
    engine::GameObject* cellObject = engine::Instantiate(layout);
    ASSERT_NE(cellObject, nullptr);
    cellObject->transform()->parent(screenObject->transform());
    EventRewardItem* cell = cellObject->GetComponent<EventRewardItem>();
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->btnItem.Get(), nullptr);
    for (const int32_t id : {15, 14, 20305, 5}) {
        cell->SetReward(id, 1);
        ASSERT_TRUE(cellObject->SendMessage("OnItemClick"));
    }
    // The VIP box, the normal box, gun 3's skin 5; a plain reward has no details.
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"box 1", "box 0", "skin 3/5"}));
}

TEST(EventRewardRecord, IdsSplitIntoKindItemAndSkin)
{
    struct Case
    {
        int32_t id, type, item, skin;
    };
    for (const Case c : {Case{20305, 200, 3, 5}, Case{14, 14, 0, 0}, Case{5000, 0, 0, 0}, Case{30500, 300, 5, 0},
                         Case{40900, 400, 9, 0}, Case{20712, 200, 7, 12}}) {
        const EventReward reward(c.id, 1);
        EXPECT_EQ(reward.type, c.type) << c.id;
        EXPECT_EQ(reward.itemId, c.item) << c.id;
        EXPECT_EQ(reward.itemValue, c.skin) << c.id;
    }
    EXPECT_EQ(EventReward(1, 10).ToFirebaseLogStr(), "GOLD;10");
}
