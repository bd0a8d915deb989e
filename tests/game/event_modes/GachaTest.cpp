// The event boxes: the battle pass's normal and VIP boxes and the crossbow event's gacha boxes.
// Each opening draws its rewards, books them and saves before the opening screen shows them, and
// the screen's end only announces what was booked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "game/analytics/AnalyticsLog.h"
#include "game/data/ConfigForm3GachaReward.h"
#include "game/data/ConfigManager.h"
#include "game/event_modes/BattlePassEvent.h"
#include "game/events/EventGunTrial.h"
#include "game/events/LazyEventController.h"
#include "game/events/MiniEventInfo.h"
#include "game/profile/BoostItems.h"
#include "game/profile/EventStatics.h"
#include "game/results/OpenBoxScreen.h"
#include "game/ui/GuiManager.h"
#include "tests/game/core/KSystemTestWorld.h"

namespace {

class GachaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        t.system->isDataLoadOK = true;
        UserData& u = t.system->userData;
        u.gameMoney = 100;
        u.payMoney = 10;
        u.grenadesCount = 1;
        box = t.world.CreateObject("OpenBox")->AddComponent<OpenBoxScreen>();
    }
    void TearDown() override
    {
        EventStatics::Form = 0;
    }
    // Claims every reward the opening screen shows, then lets it close.
    int ClaimAll()
    {
        int shown = 0;
        while (box->ShowItem()) {
            ++shown;
            box->ShowClaimBtn();
            box->OnBtnClaim();
        }
        t.Run(0.5);
        return shown;
    }
    // The profile a fresh start of the app reads back from the store.
    UserData Reloaded()
    {
        UserData stored;
        {
            engine::World world;
            KSystem* fresh = world.CreateObject("KSystem")->AddComponent<KSystem>();
            fresh->enabled(false);
            EXPECT_TRUE(fresh->LoadGameLocal());
            stored = fresh->userData;
        }
        // The game goes on with the running central object.
        t.world.MakeCurrent();
        EXPECT_EQ(KSystem::instance(), t.system);
        return stored;
    }

    KSystemTestWorld t;
    engine::RandomStream stream;
    engine::ScopedRandomOverride randomOverride{stream};
    OpenBoxScreen* box = nullptr;
};

class BattlePassBoxTest : public GachaTest
{
protected:
    void SetUp() override
    {
        GachaTest::SetUp();
        EventStatics::Form = 4;
        EventStatics::currentFileNameDataEvent4_Gachas = "Spring_Gachas";
        LazyEventController::ReInitAllStaticVariables(); // the event's store keys
        UserData& u = t.system->userData;
        u.SilverBoxOpened = 2;
        u.GoldenBoxOpened = 0;
        u.isLazyEventPaidUser = false;
        u.inventoryBoostItem[static_cast<int32_t>(BoostItems::DoubleGold)] = 1;
        screen = t.world.CreateObject("BattlePassEvent")->AddComponent<BattlePassEvent>();
    }
    // The screen manager, which builds the quest screen when it is asked for; each opening of the
    // quest screen is counted.
    void WatchTheQuestScreen()
    {
        t.world.CreateObject("GuiManager")->AddComponent<GuiManager>();
        screensSeen = GuiManager::Report().Subscribe([this](const std::string& line) {
            questShown += line == "screen opened: Quest" ? 1 : 0;
        });
    }

    BattlePassEvent* screen = nullptr;
    int questShown = 0;
    engine::Subscription screensSeen;
};

} // namespace

TEST_F(BattlePassBoxTest, TheNormalBoxIsBookedAndSavedBeforeTheShowAndGrantedOnce)
{
    // The shipped normal box has three slots, drawn at the free rates: slot 1 cash 1000 (60) or
    // gold (40): 10 takes the cash; slot 2 a damage boost (50) or 2 grenades (50): 70 passes the
    // boost, 0 takes the grenades; slot 3 skulls (70) or a double-cash trial (30): 80 passes, 5
    // takes the trial, which the player owns as a boost and so comes as 80 gold.
    stream.Script({10, 70, 0, 80, 5});
    t.system->fibaseInst = true;
    AnalyticsLog::Clear();
    screen->OnNormalBoxClick();
    ASSERT_EQ(screen->curRewards.size(), 3u);
    EXPECT_EQ(screen->curRewards[2].id, 18);
    EXPECT_EQ(screen->curRewards[2].type, static_cast<int32_t>(LazyEventRewardEnum::GOLD));
    const SentAnalyticsEvent* report = AnalyticsLog::Last("fba_open_normal_box");
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->Param("fba_reward_name_1"), "CASH;1000");
    EXPECT_EQ(report->Param("fba_reward_name_2"), "ITEM_GRENADE;2");
    EXPECT_EQ(report->Param("fba_reward_name_3"), "GOLD;80");

    const UserData& u = t.system->userData;
    EXPECT_EQ(u.SilverBoxOpened, 1);
    EXPECT_EQ(u.gameMoney, 1100);
    EXPECT_EQ(u.grenadesCount, 3);
    EXPECT_EQ(u.payMoney, 90);
    // Leaving the app during the show loses nothing.
    const UserData stored = Reloaded();
    EXPECT_EQ(stored.gameMoney, 1100);
    EXPECT_EQ(stored.grenadesCount, 3);
    EXPECT_EQ(stored.payMoney, 90);
    EXPECT_EQ(stored.SilverBoxOpened, 1);

    EXPECT_TRUE(box->isShowing);
    t.system->userData.levelQuestMission = 1;
    t.system->userData.currSkull = 1'000'000; // enough for the next rank
    WatchTheQuestScreen();
    EXPECT_EQ(ClaimAll(), 3);
    EXPECT_FALSE(box->isShowing);
    EXPECT_EQ(questShown, 1);
    EXPECT_EQ(u.gameMoney, 1100);
    EXPECT_EQ(u.payMoney, 90);
    EXPECT_EQ(u.grenadesCount, 3);
}

TEST_F(BattlePassBoxTest, NoBoxNoOpeningAndThePaidRatesForAPassHolder)
{
    screen->OnVipBoxClick(); // no VIP box owned
    EXPECT_TRUE(screen->curRewards.empty());
    EXPECT_FALSE(box->isShowing);

    // The pass holder's rates in slot 1 of the normal box: cash 40, gold 60; a draw of 45 passes
    // the cash at the paid rate (it would take it at the free rate of 60).
    t.system->userData.isLazyEventPaidUser = true;
    stream.Script({45, 0, 0, 0});
    screen->OnNormalBoxClick();
    ASSERT_FALSE(screen->curRewards.empty());
    EXPECT_EQ(screen->curRewards[0].type, static_cast<int32_t>(LazyEventRewardEnum::GOLD));
    EXPECT_EQ(screen->curRewards[0].number, 5);
}

namespace {

class CrossbowGachaTest : public GachaTest
{
protected:
    void SetUp() override
    {
        GachaTest::SetUp();
        MiniEventInfo week;
        week.week = 1;
        week.form = MiniEventForm::Form3;
        EventStatics::miniEventInfos = {week};
        EventStatics::monkeyEventGunName = "MP5";
        EventStatics::monkeyEventSkinId = 3;
        t.system->userData.crossbowminieventdata.clear();
        t.system->userData.gunSkinData.erase("MP5");
        LazyEventController::ReInitAllStaticVariables(); // the mini event's store key, as a start makes it
        EventGunTrial::initMiniEventUserData();
        EventGunTrial::curEventWeek = 1;
        EventGunTrial::dataReloads = 0;
    }
    void TearDown() override
    {
        EventStatics::miniEventInfos.clear();
        EventStatics::monkeyEventGunName.clear();
        EventGunTrial::curEventWeek = 0;
        GachaTest::TearDown();
    }
    int32_t Pieces() { return t.system->userData.gunSkinData["MP5"].GetPart(3); }
};

} // namespace

TEST_F(CrossbowGachaTest, AnOpeningIsBookedWithItsCountsAndSavedBeforeTheShow)
{
    // Box 1's first timed free opening: skin pieces 1 to 3 always, cash 500 to 1000 at 50 %.
    // Draw 10 passes, 2 pieces; draw 20 passes, 7 hundreds.
    stream.Script({10, 2, 20, 7});
    EventGunTrial::OpenGacha(1, MiniEventGachaOpenType::FreeByTime);
    ASSERT_EQ(EventGunTrial::curGachaRewards.size(), 2u);
    EXPECT_EQ(Pieces(), 2);
    EXPECT_EQ(t.system->userData.gameMoney, 800);
    EXPECT_EQ(EventGunTrial::GetTimeOpen(1, 0), 1);
    EXPECT_EQ(EventGunTrial::GetTimeOpenInDay(1, 0), 1);

    const UserData stored = Reloaded();
    EXPECT_EQ(stored.gameMoney, 800);
    ASSERT_EQ(stored.crossbowminieventdata.size(), 1u);
    EXPECT_EQ(stored.crossbowminieventdata[0].rankclaimed, std::vector<int32_t>{100101});

    EXPECT_TRUE(box->isShowing);
    EXPECT_EQ(ClaimAll(), 2);
    EXPECT_EQ(EventGunTrial::dataReloads, 1);
    EXPECT_EQ(Pieces(), 2);
    EXPECT_EQ(t.system->userData.gameMoney, 800);

    // The next opening of the same way counts on from the booked one.
    stream.Script({99, 99});
    EventGunTrial::OpenGacha(1, MiniEventGachaOpenType::FreeByTime);
    EXPECT_EQ(EventGunTrial::curopentime, 2);
    EXPECT_EQ(EventGunTrial::GetTimeOpen(1, 0), 2);
}

TEST_F(CrossbowGachaTest, AnOpeningThatDrawsNothingEndsAtOnce)
{
    // A week's bundle whose box can come out empty: both of its rows at 50 %.
    ConfigForm3GachaReward* table = ConfigManager::instance().configForm3GachaReward();
    ASSERT_NE(table, nullptr);
    table->LoadFromString("header\n1\t1\t0\t1\t400\t1\t3\t50\n2\t1\t0\t1\t0\t500\t1000\t50");
    stream.Script({50, 50}); // both rates are 50: nothing comes
    EventGunTrial::OpenGacha(1, MiniEventGachaOpenType::FreeByTime);
    ConfigManager::instance().configForm3GachaReward(nullptr); // the shipped table again
    EXPECT_TRUE(EventGunTrial::curGachaRewards.empty());
    EXPECT_FALSE(box->isShowing);
    EXPECT_EQ(EventGunTrial::dataReloads, 1);
    EXPECT_EQ(t.system->userData.gameMoney, 100);
    EXPECT_EQ(EventGunTrial::GetTimeOpen(1, 0), 1); // the paid-for opening still counts
}

TEST_F(CrossbowGachaTest, EveryShippedOpeningPaysSomething)
{
    // Whatever the draws, each opening of a shipped box, free or paid, brings at least one reward.
    const ConfigForm3GachaReward* table = ConfigManager::instance().configForm3GachaReward();
    ASSERT_NE(table, nullptr);
    int openings = 0;
    for (int32_t boxid : {1, 2})
        for (int32_t type = 0; type <= 3; ++type)
            for (int32_t time = 1; time <= 4; ++time) {
                const auto rows = table->GetRewardList(boxid, type, time);
                if (rows.empty())
                    continue;
                ++openings;
                stream.Script(std::vector<double>(rows.size() * 2, 99));
                EXPECT_FALSE(LazyEventController::GetGachaRewardFrom3(rows).empty())
                    << "box " << boxid << ", way " << type << ", opening " << time;
            }
    EXPECT_GE(openings, 4);
}

TEST_F(CrossbowGachaTest, OpenCountsArePackedPerBoxAndWayAndStopAt99)
{
    EventGunTrial::SetTimeOpen(2, 3, 4, 2);
    EventGunTrial::SetTimeOpen(2, 1, 7, 1);
    EventGunTrial::SetTimeOpen(2, 3, 5, 3); // replaces the entry of box 2 by tickets
    EXPECT_EQ(EventGunTrial::curuserData()->rankclaimed, (std::vector<int32_t>{230503, 210701}));
    EXPECT_EQ(EventGunTrial::GetTimeOpen(2, 3), 5);
    EXPECT_EQ(EventGunTrial::GetTimeOpenInDay(2, 1), 1);
    EXPECT_EQ(EventGunTrial::GetTimeOpen(1, 3), 0);
    // A hundredth open would spill into the way's digit.
    EventGunTrial::SetTimeOpen(2, 3, 150, 100);
    EXPECT_EQ(EventGunTrial::GetTimeOpen(2, 3), 99);
    EXPECT_EQ(EventGunTrial::GetTimeOpenInDay(2, 3), 99);
    EXPECT_EQ(EventGunTrial::GetTimeOpen(2, 1), 7);
}

TEST_F(CrossbowGachaTest, AGunSkinAlreadyOwnedComesAsItsConversionGold)
{
    // The MP5's skin 1 (reward 20101); the shipped conversion table gives 50 gold for it.
    ConfigForm3GachaRewardRecord row;
    row.rewardid = 20101;
    row.min = row.max = 1;
    row.rate = 100;
    stream.Script({0, 0});
    auto rewards = LazyEventController::GetGachaRewardFrom3({&row});
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].type, static_cast<int32_t>(LazyEventRewardEnum::PAY_SKIN));

    t.system->userData.gunSkinData["MP5"] = SkinData(1, 0, {{1, 1000}});
    stream.Script({0, 0});
    rewards = LazyEventController::GetGachaRewardFrom3({&row});
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].type, static_cast<int32_t>(LazyEventRewardEnum::GOLD));
    EXPECT_EQ(rewards[0].number, 50);
    EXPECT_EQ(rewards[0].id, 20101);
}

TEST_F(CrossbowGachaTest, ABoxSeenTheFirstTimeIsFreeAtOnce)
{
    const int64_t now = EventServerWindow::ServerFileTime();
    EXPECT_EQ(EventGunTrial::GetNextFreeByBoxId(1), now);
    EXPECT_EQ(EventGunTrial::curuserData()->timenextfree.at(1), now);
    EventGunTrial::SetNextFreeByBoxId(1, now + 600000000);
    EXPECT_EQ(EventGunTrial::GetNextFreeByBoxId(1), now + 600000000);
}

TEST(GachaRollTest, CashComesInWholeHundredsAndCompoundIdsSplitIntoKindItemAndSkin)
{
    engine::RandomStream stream;
    engine::ScopedRandomOverride randomOverride{stream};
    ConfigForm3GachaRewardRecord cash;
    cash.rewardid = 0;
    cash.min = 150;
    cash.max = 420;
    cash.rate = 100;
    // Hundreds from 1 to 4: a draw of 9 stops at the top, 0 at the bottom.
    stream.Script({0, 9, 0, 0});
    auto rewards = LazyEventController::GetGachaRewardFrom3({&cash, &cash});
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].number, 400);
    EXPECT_EQ(rewards[1].number, 100);

    const EventReward skin(20712, 1);
    EXPECT_EQ(skin.type, static_cast<int32_t>(LazyEventRewardEnum::PAY_SKIN));
    EXPECT_EQ(skin.itemId, 7);
    EXPECT_EQ(skin.itemValue, 12);
    const EventReward glove(30500, 1);
    EXPECT_EQ(glove.type, static_cast<int32_t>(LazyEventRewardEnum::GLOVE));
    EXPECT_EQ(glove.itemId, 5);
    EXPECT_EQ(EventReward(40900, 3).ToFirebaseLogStr(), "GUN_PIECE;3");
}
