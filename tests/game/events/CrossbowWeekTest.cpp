// The crossbow mini-event's weeks: ticket status, the daily reset, gold purchases and the start of
// a week's battle.
#include <gtest/gtest.h>

#include "game/events/EventGunTrial.h"
#include "game/profile/EventStatics.h"
#include "tests/game/core/KSystemTestWorld.h"

namespace {

// Price and pack size are the same for each week, a purchase costing 10 and adding 2 tickets, so
// the weeks differ only in the arguments.
MiniEventInfo Week(int32_t week, MiniEventForm form, int32_t gameplay, int32_t perDay, int32_t maxBuy)
{
    MiniEventInfo info;
    info.week = week;
    info.form = form;
    info.gameplay = gameplay;
    info.ticketperday = perDay;
    info.maxtimebuy = maxBuy;
    info.price = 10;
    info.ticketonetimebuy = 2;
    return info;
}

// Three weeks differing in form, gameplay and allowance: week 1 gives 3 tickets a day with 2
// purchases, week 2 gives none of either, week 3 gives 5 with 1 purchase. Data takes an index, not
// a week number, so Data(0) is week 1.
class CrossbowWeekTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EventStatics::miniEventInfos = {Week(1, MiniEventForm::Form1, 1, 3, 2), Week(2, MiniEventForm::Form3, 2, 0, 0),
                                        Week(3, MiniEventForm::Form2, 4, 5, 1)};
        // Emptied first so that the next call builds one record per week from the definitions
        // above.
        t.system->userData.crossbowminieventdata.clear();
        EventGunTrial::initMiniEventUserData();
        EventGunTrial::curEventWeek = 1;
    }
    void TearDown() override
    {
        // The week list and the current week are static and outlive the fixture, so they are
        // cleared for the tests that follow.
        EventStatics::miniEventInfos.clear();
        EventGunTrial::curEventWeek = 0;
        t.system->missiontype = MissionType::Normal;
    }
    MiniEventStoreData& Data(size_t i) { return t.system->userData.crossbowminieventdata[i]; }

    KSystemTestWorld t;
};

} // namespace

TEST_F(CrossbowWeekTest, ATicketStatusFollowsTheTicketsAndTodaysPurchases)
{
    ASSERT_EQ(t.system->userData.crossbowminieventdata.size(), 3u);
    EXPECT_EQ(Data(0).ticket, 3); // a new week starts with its daily amount
    using T = EventGunTrial::ticketInfo;
    struct Case
    {
        int32_t ticket, buytime;
        T status;
    };
    // Week 1 gives 3 a day: exactly 3 is FULL, while 5 is only NORMAL. The purchase count matters
    // only at zero tickets, where 1 of 2 used can still get more and 2 of 2 cannot.
    for (const Case c : {Case{3, 0, T::FULL}, Case{5, 0, T::NORMAL}, Case{1, 2, T::NORMAL}, Case{0, 1, T::EMPTY_GET},
                         Case{0, 2, T::EMPTY_OUTOFTIME}}) {
        Data(0).ticket = c.ticket;
        Data(0).buytime = c.buytime;
        EXPECT_EQ(EventGunTrial::GetTicketInfo(), c.status) << c.ticket << " " << c.buytime;
    }
    // No record has week 9, so the lookup gives null and the status falls back to the one that
    // offers nothing.
    EventGunTrial::curEventWeek = 9;
    EXPECT_EQ(EventGunTrial::curuserData(), nullptr);
    EXPECT_EQ(EventGunTrial::GetTicketInfo(), T::EMPTY_OUTOFTIME);
}

TEST_F(CrossbowWeekTest, TheDailyResetTopsUpWithoutLoweringAndClearsTodaysCounts)
{
    Data(0).ticket = 1;
    Data(0).buytime = 2;
    Data(2).ticket = 9; // above the daily amount: kept
    Data(2).buytime = 1;
    // The last two digits of a claim hold the day's count: 10203 becomes 10200 and 40517 becomes
    // 40500. Week 2 has a daily amount of 0, so its 4 tickets stay.
    Data(1).rankclaimed = {10203, 40517};
    Data(1).ticket = 4;
    EventGunTrial::MonkeyEventResetDaily();
    EXPECT_EQ(Data(0).ticket, 3);
    EXPECT_EQ(Data(0).buytime, 0);
    EXPECT_EQ(Data(2).ticket, 9);
    EXPECT_EQ(Data(2).buytime, 0);
    EXPECT_EQ(Data(1).rankclaimed, (std::vector<int32_t>{10200, 40500}));
    EXPECT_EQ(Data(1).ticket, 4);
}

TEST_F(CrossbowWeekTest, GoldBuysTicketsOnlyWhenItReaches)
{
    // 15 gold covers one purchase of 10. The second is refused for gold, not for the limit, since
    // only 1 of 2 purchases is used, and it must leave tickets and count alone.
    t.system->userData.payMoney = 15;
    Data(0).ticket = 0;
    EXPECT_TRUE(EventGunTrial::BuyTicket(10, 2));
    EXPECT_EQ(Data(0).ticket, 2);
    EXPECT_EQ(Data(0).buytime, 1);
    EXPECT_EQ(t.system->userData.payMoney, 5);
    EXPECT_FALSE(EventGunTrial::BuyTicket(10, 2));
    EXPECT_EQ(Data(0).ticket, 2);
    EXPECT_EQ(Data(0).buytime, 1);
}

TEST_F(CrossbowWeekTest, AStartSpendsATicketAndChoosesABattleOfTheWeeksGameplay)
{
    struct Case
    {
        int32_t week;
        MissionType kind;
    };
    for (const Case c : {Case{1, MissionType::CrossbowEventTrialTarget}, Case{2, MissionType::CrossbowEventTrialZombie},
                         Case{3, MissionType::CrossbowEventTrialBullseye}}) {
        EventGunTrial::curEventWeek = c.week;
        // Tickets are set on the current week's record, so the week has to be chosen first.
        EventGunTrial::SetTicketData(2);
        t.system->curBattleCrossbowTrial1 = t.system->curBattleCrossbowTrial2 = t.system->curBattleCrossbowTrial4 = 0;
        ASSERT_TRUE(EventGunTrial::GoToGame()) << c.week;
        EXPECT_EQ(EventGunTrial::GetTicketData(), 1);
        EXPECT_EQ(t.system->missiontype, c.kind);
        const int32_t chosen =
            t.system->curBattleCrossbowTrial1 + t.system->curBattleCrossbowTrial2 + t.system->curBattleCrossbowTrial4;
        // Only one of the three fields needs to be filled; the sum shows that a battle was picked
        // without fixing which.
        EXPECT_GT(chosen, 0) << c.week;
    }
    // No ticket left: no start.
    EventGunTrial::SetTicketData(0);
    EXPECT_FALSE(EventGunTrial::GoToGame());
    EXPECT_EQ(EventGunTrial::GetTicketData(), 0);
}
