// The crossbow mini-event screen on its own template: the week tiles, a week's view by form, the
// ticket buttons, the milestone rows and their grants, and the gacha box cards.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/device/DeviceSettings.h"
#include "engine/random/Random.h"
#include "engine/resources/Atlas.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/analytics/AnalyticsLog.h"
#include "game/core/KUtil.h"
#include "game/event_modes/crossbow/EventGunTrialGachaBox.h"
#include "game/event_modes/crossbow/EventGunTrialItem.h"
#include "game/event_modes/crossbow/EventGunTrialMiniItem.h"
#include "game/data/ConfigEventGunTrialItemRequired.h"
#include "game/data/ConfigEventGunTrialReward.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/events/EventGunTrial.h"
#include "game/events/LazyEventController.h"
#include "game/events/MiniEventInfo.h"
#include "game/profile/EventStatics.h"
#include "game/profile/MiniEventStoreData.h"
#include "game/profile/Unlocks.h"
#include "game/server/ServerConfigManager.h"
#include "tests/game/core/KSystemTestWorld.h"

namespace {

// Builds one week's settings. The week number, form, gameplay and daily tickets vary; the buying
// rules are the same for each week, so a maxtimebuy of 2 is what makes a buytime of 2 mean sold
// out in the ticket button test.
MiniEventInfo Week(int32_t week, MiniEventForm form, int32_t gameplay, int32_t perDay)
{
    MiniEventInfo info;
    info.week = week;
    info.form = form;
    info.gameplay = gameplay;
    info.ticketperday = perDay;
    info.maxtimebuy = 2;
    info.price = 10;
    info.ticketonetimebuy = 2;
    return info;
}

// The screen works on static state (the week list, the current week and state, the server settings
// and clock, the config tables), so the fixture sets that state before a test and puts it back
// afterwards. A test that changes another static has to restore it itself.
class CrossbowScreenTest : public ::testing::Test
{
protected:
    CrossbowScreenTest()
    {
        ServerConfigManager::ResetSettings();
        EXPECT_TRUE(ServerConfigManager::GetServerTimeOnly("2026/12/10 10:00:00", "yyyy/MM/dd HH:mm:ss"));
        // Form and week number match here, so a test picks a form simply by picking a week. Week 3
        // gets no daily tickets, and week 1 gets three, which is the "/3" in the ticket label.
        EventStatics::miniEventInfos = {Week(1, MiniEventForm::Form1, 1, 3), Week(2, MiniEventForm::Form2, 2, 3),
                                        Week(3, MiniEventForm::Form3, 2, 0), Week(4, MiniEventForm::Form4, 4, 2)};
        // The store is emptied before initMiniEventUserData fills it again from the week list
        // above. Data() indexes it without a check, so the list has to be set first.
        t.system->userData.crossbowminieventdata.clear();
        t.system->isDataLoadOK = true;
        EventGunTrial::initMiniEventUserData();
        auto source = engine::Template::Load("Prefab/UI/GuiManager/_UICamera/EventGunTrial");
        // This is an EXPECT because googletest's ASSERT macros return from the function and cannot
        // be used in a constructor.
        EXPECT_NE(source, nullptr);
        screen = engine::Instantiate(source)->GetComponent<EventGunTrial>();
        screen->Init();
        // Comes last, so that whatever was logged while the screen was built is not taken for a
        // report of the test's own actions.
        AnalyticsLog::Clear();
    }
    ~CrossbowScreenTest() override
    {
        ConfigManager& config = ConfigManager::instance();
        // Passing nullptr drops the tables that Milestones() fills, so its made-up ranks do not
        // reach a later test.
        config.configEventGunTrialItemRequiredForm1(nullptr);
        config.configEventGunTrialRewardForm1(nullptr);
        config.configEventGunTrialItemRequiredForm2(nullptr);
        config.configEventGunTrialRewardForm2(nullptr);
        EventStatics::miniEventInfos.clear();
        EventGunTrial::curEventWeek = 0;
        EventGunTrial::curStateEvent = EventGunTrial::stateEvent::None;
        ServerConfigManager::ResetSettings();
        ServerConfigManager::ResetServerTime();
        t.system->missiontype = MissionType::Normal;
    }
    // Weeks count from 1 and the store from 0. The result is a reference, so a test writes
    // straight into the user data the screen works on.
    MiniEventStoreData& Data(int32_t week) { return t.system->userData.crossbowminieventdata[week - 1]; }
    static void Visible(std::initializer_list<int32_t> weeks)
    {
        // All four are hidden first, so the list given is the whole set of visible weeks, whatever
        // an earlier call showed. An empty list hides every week.
        for (int32_t n = 1; n <= 4; ++n)
            ServerConfigManager::MiniGameAt(n).visible = false;
        for (int32_t n : weeks)
            ServerConfigManager::MiniGameAt(n).visible = true;
    }
    // Two ranks of form 1 (0 and 100 tokens) and three of form 2.
    static void Milestones()
    {
        ConfigManager& config = ConfigManager::instance();
        config.configEventGunTrialItemRequiredForm1()->LoadFromString(
            "RandId\tRandName\tItemRequired\n1\tBronze\t0\n2\tSilver\t100\n");
        // Rewards belong to a rank by RankId: rank 1 has two rows, 500 of reward 0 (game money)
        // and 5 of reward 1 (pay money). Their percents of 50 tell the forms apart, since form 1
        // pays both rows in full.
        config.configEventGunTrialRewardForm1()->LoadFromString("Id\tRankId\tRewardId\tNumber\tpercent\n"
                                                                "1\t1\t0\t500\t50\n2\t1\t1\t5\t50\n"
                                                                "3\t2\t5\t2\t100\n");
        // The thresholds are chosen around 25 tokens, which reach 10 and 20 but not 900.
        config.configEventGunTrialItemRequiredForm2()->LoadFromString(
            "RandId\tRandName\tItemRequired\n1\tA\t10\n2\tB\t20\n3\tC\t900\n");
        // Each rank has a single row at 100 percent, so form 2's draw has one possible outcome and
        // the amounts can be checked exactly.
        config.configEventGunTrialRewardForm2()->LoadFromString("Id\tRankId\tRewardId\tNumber\tpercent\n"
                                                                "1\t1\t0\t100\t100\n2\t2\t1\t7\t100\n"
                                                                "3\t3\t1\t9\t100\n");
    }
    // A null reference counts as not shown. EXPECT_TRUE(Shown(x)) therefore also proves that x is
    // bound, while EXPECT_FALSE(Shown(x)) does not.
    bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

    KSystemTestWorld t;
    engine::RandomStream stream;
    // Built from the stream, so it must be declared after it. Members are destroyed in reverse
    // order, which ends the override while the stream still exists.
    engine::ScopedRandomOverride randomOverride{stream};
    EventGunTrial* screen = nullptr;
};

} // namespace

TEST_F(CrossbowScreenTest, TilesStartAtTheFirstVisibleWeekAndCloseUpBehindTheActiveOnes)
{
    auto weeks = [&] {
        std::vector<int32_t> w;
        for (const auto& tile : screen->miniEventItem)
            w.push_back(static_cast<int32_t>(tile->eventWeek));
        return w;
    };
    Visible({});
    screen->UpdateMiniEvent();
    // With no week visible the row still holds all four weeks and begins with week 4.
    EXPECT_EQ(weeks(), (std::vector<int32_t>{4, 1, 2, 3}));
    for (const auto& tile : screen->miniEventItem)
        EXPECT_FALSE(tile->gameObject()->activeSelf());

    // Read before any week is visible, to show later that the first active tile keeps this place.
    const float templateX = screen->miniEventItem[0]->transform()->localPosition().x;
    Visible({3, 4});
    screen->UpdateMiniEvent();
    // The order starts at week 3, the first visible one, and wraps round after week 4, so the
    // active tiles come first and the hidden ones last.
    EXPECT_EQ(weeks(), (std::vector<int32_t>{3, 4, 1, 2}));
    EXPECT_TRUE(screen->miniEventItem[0]->gameObject()->activeSelf());
    EXPECT_TRUE(screen->miniEventItem[1]->gameObject()->activeSelf());
    EXPECT_FALSE(screen->miniEventItem[2]->gameObject()->activeSelf());
    EXPECT_FALSE(screen->miniEventItem[3]->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(screen->miniEventItem[0]->transform()->localPosition().x, templateX);
    EXPECT_FLOAT_EQ(screen->miniEventItem[1]->transform()->localPosition().x, 8.0f); // one active week before
}

TEST_F(CrossbowScreenTest, AFormThreeWeekEmptiesItsTicketsOnlyAtItsFirstShowing)
{
    Visible({1, 2, 3, 4});
    // Tickets left in the store before the week was ever opened. The first click clears them and
    // sets haveplayminievent, and that flag is what spares the tickets at the second click.
    Data(3).ticket = 4;
    screen->MiniGameClick(3);
    EXPECT_EQ(Data(3).ticket, 0);
    EXPECT_TRUE(Data(3).haveplayminievent);
    EXPECT_TRUE(Shown(screen->goInfoForm3));
    EXPECT_FALSE(Shown(screen->goPlayGroup));
    Data(3).ticket = 4; // a pack bought since
    screen->MiniGameClick(3);
    EXPECT_EQ(Data(3).ticket, 4);

    // Back from the week to the tiles, and only a second back closes the screen.
    EXPECT_EQ(EventGunTrial::curStateEvent, EventGunTrial::stateEvent::EventInfo);
    screen->Hide();
    EXPECT_EQ(EventGunTrial::curStateEvent, EventGunTrial::stateEvent::EventPanel);
    EXPECT_TRUE(Shown(screen->eventPanel));
    screen->Hide();
    EXPECT_EQ(EventGunTrial::curStateEvent, EventGunTrial::stateEvent::None);
}

TEST_F(CrossbowScreenTest, TheTicketButtonsFollowTheTicketStatus)
{
    // Makes week 1 the current one; UpdateTicketButton takes its tickets and purchases from there.
    screen->MiniGameClick(1);
    struct Case
    {
        int32_t ticket, buytime;
        bool start, get, out;
    };
    // Tickets decide first: 7 tickets still give the start button although both purchases are
    // used. With none left, 1 purchase of 2 still offers more, and 2 of 2 shows the out-of-tickets
    // notice. Exactly one of the three is shown in each case.
    for (const Case c : {Case{3, 0, true, false, false}, Case{7, 2, true, false, false}, Case{0, 1, false, true, false},
                         Case{0, 2, false, false, true}}) {
        Data(1).ticket = c.ticket;
        Data(1).buytime = c.buytime;
        screen->UpdateTicketButton();
        EXPECT_EQ(Shown(screen->btnStart), c.start) << c.ticket << "/" << c.buytime;
        EXPECT_EQ(Shown(screen->btnGetTicket), c.get) << c.ticket << "/" << c.buytime;
        EXPECT_EQ(Shown(screen->outOfTicketInfo), c.out) << c.ticket << "/" << c.buytime;
    }
    Data(1).ticket = 2;
    screen->UpdateTicketButton();
    EXPECT_EQ(screen->lbRemainTime->text(), "2/3");
    // A start without a ticket starts nothing.
    Data(1).ticket = 0;
    // The mission type is the sign of a start: it stays Normal here, while a start that goes
    // through changes it, as the form 2 test shows.
    screen->StartGame();
    EXPECT_EQ(t.system->missiontype, MissionType::Normal);
}

TEST_F(CrossbowScreenTest, TheDailyCountdownRunsToTheServersMidnight)
{
    // The countdown runs to 23:59:59, not to 24:00:00, so each part is a plain subtraction without
    // a carry. For 14:05:50 that is 23-14, 59-5 and 59-50, giving 09:54:09; midnight itself reads
    // 23:59:59.
    EXPECT_EQ(EventGunTrial::DailyCountdown(23, 59, 59), "00:00:00");
    EXPECT_EQ(EventGunTrial::DailyCountdown(0, 0, 0), "23:59:59");
    EXPECT_EQ(EventGunTrial::DailyCountdown(14, 5, 50), "09:54:09");
}

TEST_F(CrossbowScreenTest, ThePieceViewCountsTowardsTheSkinOrTheNextUpgrade)
{
    ConfigManager& config = ConfigManager::instance();
    // The targets are read from the config tables instead of being written out here, so a change
    // of balance does not break the test.
    const WeaponSkinRecord* skin = config.configItemSkin()->GetSkinRecord("Crossbow 001", 0);
    const UpgradeWeaponRecord* level4 = config.configUpgradeItem()->GetConfigByIdLevel(18, 4);
    ASSERT_NE(skin, nullptr);
    ASSERT_NE(level4, nullptr);
    // The weapon must not be owned for the first half: the pieces then count towards the skin's
    // numOfPart.
    t.system->userData.inventory.erase(18);
    AddSkinPart(*t.system, 18, 0, 7, true);
    screen->UpdateProcessPiece();
    EXPECT_EQ(screen->lbPiece->text(), "7/" + std::to_string(skin->numOfPart));
    EXPECT_EQ(screen->lbLevelUpgrade->text(), KUtil::GetString(5589));
    // Owned at level 3, the same 7 pieces are counted against the price of level 4, and the label
    // names that next level instead of the current one.
    t.system->userData.inventory[18] = 3;
    screen->UpdateProcessPiece();
    EXPECT_EQ(screen->lbPiece->text(), "7/" + std::to_string(level4->price));
    EXPECT_EQ(screen->lbLevelUpgrade->text(), KUtil::GetString(5588) + " 4");
}

TEST_F(CrossbowScreenTest, AFormOneRankGrantsEveryRowAndTheReportNamesEachRow)
{
    // The tables must be filled before the click opens the week, because the rows are read
    // straight after it.
    Milestones();
    t.system->fibaseInst = true;
    t.system->userData.gameMoney = 0;
    t.system->userData.payMoney = 0;
    screen->MiniGameClick(1);
    std::vector<EventGunTrialItem*> rows = screen->Rows(0);
    ASSERT_EQ(rows.size(), 2u);
    // Built from the last rank to the first: the top row is the highest rank.
    EXPECT_EQ(rows[0]->RankRecord->RandId, 2);
    EXPECT_EQ(rows[0]->curRewardIndex, 2);
    EventGunTrialItem* bronze = rows[1];
    // Bronze asks for 0 tokens and can be claimed with nothing gathered. Silver asks for 100, so
    // its row shows the disabled button.
    EXPECT_TRUE(Shown(bronze->btnClaim));
    EXPECT_TRUE(Shown(rows[0]->btnClaim_Dis));
    bronze->OnClaimClick();
    EXPECT_EQ(t.system->userData.gameMoney, 500);
    EXPECT_EQ(t.system->userData.payMoney, 5);
    EXPECT_TRUE(Shown(bronze->claimed));
    // What is stored is the rank's id, not its place in the list, where bronze is at index 1 only
    // because the rows run downwards.
    EXPECT_EQ(Data(1).rankclaimed, std::vector<int32_t>{1});
    const SentAnalyticsEvent* report = AnalyticsLog::Last("LazyEvent Claim Milestones");
    ASSERT_NE(report, nullptr);
    // Each name and number is followed by a semicolon, the last one too, and both lists keep the
    // order of the reward rows.
    EXPECT_EQ(report->Param("RewardName"), "CASH;GOLD;");
    EXPECT_EQ(report->Param("RewardNumber"), "500;5;");
    EXPECT_EQ(report->Param("MilestoneLevel"), "1");
    // A second tap grants nothing more.
    bronze->OnClaimClick();
    EXPECT_EQ(t.system->userData.gameMoney, 500);
}

TEST_F(CrossbowScreenTest, AFormTwoRankDrawsOneRowByItsPercents)
{
    ConfigEventGunTrialRewardsRecord a, b, c;
    a.percent = 0;
    b.percent = 50;
    c.percent = 50;
    // The vector holds pointers to the three locals, as DrawIndex reads the percents through them.
    const std::vector<const ConfigEventGunTrialRewardsRecord*> rows{&a, &b, &c};
    // A roll goes to the first row whose running sum of percents reaches it. The sums are 0, 50
    // and 100, so 1 to 50 fall to the second row, 51 to 99 to the third, and 0 is already met by
    // the first.
    for (const auto& [r, drawn] : std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {1, 1}, {50, 1}, {51, 2}, {99, 2}})
        EXPECT_EQ(EventGunTrialItem::DrawIndex(rows, r), drawn) << r;
}

TEST_F(CrossbowScreenTest, AFormTwoStartClaimsTheReachedRanksAndStartsOnlyAfterTheNotice)
{
    Milestones();
    // 25 tokens reach ranks 1 and 2 (10 and 20) but not rank 3 (900). With rank 1 marked as
    // claimed below, only rank 2's 7 gold is due.
    Data(2).token = 25;
    Data(2).ticket = 2;
    Data(2).rankclaimed = {1}; // claimed before the app was restarted
    t.system->userData.gameMoney = 0;
    t.system->userData.payMoney = 0;
    screen->MiniGameClick(2);
    ASSERT_EQ(screen->Rows(1).size(), 3u);
    screen->StartGame();
    // Only rank 2 was left to claim; rank 1 is not paid twice.
    EXPECT_EQ(t.system->userData.gameMoney, 0);
    EXPECT_EQ(t.system->userData.payMoney, 7);
    // The start uses up the tokens once the reached ranks are paid, so gathering begins again from
    // zero.
    EXPECT_EQ(Data(2).token, 0);
    EXPECT_TRUE(t.Box().isShowing);
    EXPECT_EQ(t.Box().shownCaption, KUtil::GetString(5633));
    // While the notice is up, the ticket is not spent and the mission is not set. Both happen in
    // the box's OK, so the claim comes before the start and the start waits for the player.
    EXPECT_EQ(Data(2).ticket, 2);
    EXPECT_EQ(t.system->missiontype, MissionType::Normal);
    t.Box().OnBtnOK();
    EXPECT_EQ(Data(2).ticket, 1);
    EXPECT_EQ(t.system->missiontype, MissionType::CrossbowEventTrialZombie);
}

TEST_F(CrossbowScreenTest, TheAutoScrollStopsAboveTheHighestReachedRow)
{
    // The rows run from the highest rank down, so a low reached rank lies far down the list and
    // needs a large offset: 532 for rank 1 of 12, 380 for rank 4, and none for rank 7.
    EXPECT_FLOAT_EQ(EventGunTrial::ScrollTarget(12, 4), 380.0f);
    EXPECT_FLOAT_EQ(EventGunTrial::ScrollTarget(12, 1), 532.0f);
    EXPECT_FLOAT_EQ(EventGunTrial::ScrollTarget(12, 7), 0.0f);
}

TEST_F(CrossbowScreenTest, ATimedBoxAccumulatesFreeOpensUpToItsCap)
{
    // Set directly instead of through MiniGameClick: the cards work on the current week's data,
    // and week 3 is the one with boxes.
    EventGunTrial::curEventWeek = 3;
    EventGunTrialGachaBox* card = screen->gachaboxs[0].Get();
    ASSERT_NE(card, nullptr);
    ConfigForm3GachaBoxRecord box;
    box.BoxType = 1;
    box.freebytime = 60;
    box.maxfree = 3;
    box.pricegold = 30;
    // Read once. The exact comparisons below hold only because the server clock does not move on
    // during the test.
    const int64_t now = EventServerWindow::ServerFileTime();
    // A minute in file time, which counts in steps of 100 nanoseconds: 60 seconds times
    // 10,000,000.
    constexpr int64_t kMinute = 600000000LL;
    // Seen for the first time: one open at once.
    card->SetUp(box);
    EXPECT_EQ(card->totalfree, 1);
    EXPECT_EQ(card->curopentype, MiniEventGachaOpenType::FreeByTime);
    EXPECT_FALSE(Shown(card->goOr)); // hidden while the free open is offered

    // The stored value is the moment the next free open falls due. One is due at that moment and
    // another each 60 minutes after it, so 150 minutes ago gives 1 + 150/60 = 3, exactly the cap.
    EventGunTrial::SetNextFreeByBoxId(1, now - 150 * kMinute);
    card->SetUp(box);
    EXPECT_EQ(card->totalfree, 3);
    card->OpenBoxClick(); // used at the cap: the next free time is now - 60 minutes
    // At the cap the time is counted back from now, not moved on from the stored value. Adding 60
    // minutes to -150 would leave -90 and carry half an hour over; -60 leaves 1 + 60/60 = 2 opens
    // and no surplus.
    EXPECT_EQ(EventGunTrial::GetNextFreeByBoxId(1), now - 60 * kMinute);
    EXPECT_EQ(card->totalfree, 2);
    // The first argument is the box type and the second the kind of open: these tests use 0 for a
    // timed one, 1 for one by kills and 3 for one by tickets.
    EXPECT_EQ(EventGunTrial::GetTimeOpen(1, 0), 1);

    EventGunTrial::SetNextFreeByBoxId(1, now - 30 * kMinute);
    card->SetUp(box);
    EXPECT_EQ(card->totalfree, 1);
    card->OpenBoxClick(); // moves 60 minutes on
    // Below the cap the stored time itself moves on by 60 minutes, from -30 to +30, so the half
    // hour already waited still counts towards the next open.
    EXPECT_EQ(EventGunTrial::GetNextFreeByBoxId(1), now + 30 * kMinute);
    EXPECT_EQ(card->totalfree, 0);
    // Now gold is offered, with the "or" mark and the timer.
    EXPECT_EQ(card->curopentype, MiniEventGachaOpenType::PriceGold);
    EXPECT_TRUE(Shown(card->goOr));
    EXPECT_TRUE(Shown(card->goTimer));
}

TEST_F(CrossbowScreenTest, KillOpensAskMoreEachTimeInADayUpToTheCap)
{
    EventGunTrial::curEventWeek = 3;
    EventGunTrialGachaBox* card = screen->gachaboxs[1].Get();
    ConfigForm3GachaBoxRecord box;
    box.BoxType = 2;
    box.freebykillzombies = 50;
    box.zombiestepbystep = 25;
    box.maxzombie = 100;
    box.pricegold = 30;
    box.pricetoken = 3;
    // In this form the tokens are the kills gathered, and a kill open spends them.
    Data(3).token = 1000;
    card->SetUp(box);
    std::vector<int32_t> asked;
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(card->curopentype, MiniEventGachaOpenType::FreeByKillZombie);
        // Must be read before the tap, as the tap raises today's count and with it the next price.
        asked.push_back(card->GetRequiredZombies());
        card->OpenBoxClick();
    }
    // The price is 50 plus 25 for each open already made today, held at 100: 50, 75, 100, then 100
    // again where the sum would give 125. Together that is the 325 taken from the tokens below.
    EXPECT_EQ(asked, (std::vector<int32_t>{50, 75, 100, 100}));
    EXPECT_EQ(Data(3).token, 1000 - 325);
    EXPECT_EQ(EventGunTrial::GetTimeOpenInDay(2, 1), 4);
    // Kills run short: gold comes before tickets; the new day clears today's opens.
    Data(3).token = 10;
    card->UpdateStatus();
    EXPECT_EQ(card->curopentype, MiniEventGachaOpenType::PriceGold);
    EventGunTrial::MonkeyEventResetDaily();
    card->SetUp(box);
    EXPECT_EQ(card->curopenindaybymission, 0);
    // The daily reset clears only today's count, which sets the price. The total over all days
    // stays at 4.
    EXPECT_EQ(EventGunTrial::GetTimeOpen(2, 1), 4);
}

TEST_F(CrossbowScreenTest, AFreeOpenIsPaidOnlyWhileItsConditionStillHoldsAtTheTap)
{
    EventGunTrial::curEventWeek = 3;
    constexpr int64_t kMinute = 600000000LL;
    const int64_t now = EventServerWindow::ServerFileTime();

    // Kill-based: the card was set up with enough kills, which are then spent elsewhere.
    EventGunTrialGachaBox* kills = screen->gachaboxs[1].Get();
    ConfigForm3GachaBoxRecord killBox;
    killBox.BoxType = 2;
    killBox.freebykillzombies = 50;
    killBox.maxzombie = 100;
    killBox.pricegold = 30;
    // One kill short of the price and exactly at it, so the boundary itself is checked: 50 is
    // enough.
    for (const auto& [tokens, opens] : {std::pair{49, false}, std::pair{50, true}}) {
        Data(3).token = 1000;
        kills->SetUp(killBox);
        ASSERT_EQ(kills->curopentype, MiniEventGachaOpenType::FreeByKillZombie);
        // Changed behind the card's back, without SetUp or UpdateStatus, so the card still offers
        // the free open when it is tapped. OpenBoxClick has to check the condition again itself.
        Data(3).token = tokens;
        // Taken afresh in each pass, because the daily reset does not clear this total.
        const int32_t before = EventGunTrial::GetTimeOpen(2, 1);
        kills->OpenBoxClick();
        EXPECT_EQ(EventGunTrial::GetTimeOpen(2, 1), before + (opens ? 1 : 0)) << tokens;
        // A refused tap takes nothing, so the 49 remain; an accepted one spends all 50.
        EXPECT_EQ(Data(3).token, opens ? 0 : 49) << tokens;
        if (!opens) {
            EXPECT_EQ(kills->curopentype, MiniEventGachaOpenType::PriceGold) << "the card shows what is open now";
        }
        EventGunTrial::MonkeyEventResetDaily();
    }

    // Timed: the free open shown, but the next free time has moved past now since.
    EventGunTrialGachaBox* timed = screen->gachaboxs[0].Get();
    ConfigForm3GachaBoxRecord timeBox;
    timeBox.BoxType = 1;
    timeBox.freebytime = 60;
    timeBox.maxfree = 3;
    timeBox.pricegold = 30;
    // The free open is due from the stored moment on, that moment included: equal to now it opens,
    // and a single step of 100 nanoseconds later it is refused.
    for (const auto& [next, opens] : {std::pair{now + 1, false}, std::pair{now, true}}) {
        EventGunTrial::SetNextFreeByBoxId(1, now - 10 * kMinute);
        timed->SetUp(timeBox);
        ASSERT_EQ(timed->curopentype, MiniEventGachaOpenType::FreeByTime);
        EventGunTrial::SetNextFreeByBoxId(1, next);
        const int32_t before = EventGunTrial::GetTimeOpen(1, 0);
        timed->OpenBoxClick();
        EXPECT_EQ(EventGunTrial::GetTimeOpen(1, 0), before + (opens ? 1 : 0)) << next - now;
        // After an open the time moves 60 minutes on from the stored value; after a refusal it
        // stays as it was set.
        EXPECT_EQ(EventGunTrial::GetNextFreeByBoxId(1), opens ? now + 60 * kMinute : now + 1) << next - now;
    }
}

TEST_F(CrossbowScreenTest, ATicketOpenNeedsTheTicketsAndPaysThemFirst)
{
    EventGunTrial::curEventWeek = 3;
    EventGunTrialGachaBox* card = screen->gachaboxs[1].Get();
    ConfigForm3GachaBoxRecord box;
    box.BoxType = 2;
    // With no free time, no kills and no gold price set, tickets are the only way to open this
    // box. The price is paid from the week's tickets, despite the name pricetoken.
    box.pricetoken = 3;
    card->SetUp(box);
    ASSERT_EQ(card->curopentype, MiniEventGachaOpenType::PriceTicket);
    Data(3).ticket = 2;
    card->OpenBoxClick();
    EXPECT_EQ(Data(3).ticket, 2);
    EXPECT_EQ(EventGunTrial::GetTimeOpen(2, 3), 0);
    Data(3).ticket = 5;
    card->OpenBoxClick();
    // Both taps end at 2 tickets for different reasons: the first was refused with 2 of 3, the
    // second paid 3 of 5. The open count below tells them apart.
    EXPECT_EQ(Data(3).ticket, 2);
    EXPECT_EQ(EventGunTrial::GetTimeOpen(2, 3), 1);
}

// The screen's backdrop, for the weeks' tiles and for a week's own view, comes from the atlas the
// mini-event's bundle carries: a picture it lacks would leave the screen without its background.
TEST_F(CrossbowScreenTest, BothBackdropsAreInTheEventsOwnAtlas)
{
    const auto atlas = engine::Atlas::Load("Bundles/EventMultiBundles/SpecialWeaponTrial_NonAlpha");
    ASSERT_NE(atlas, nullptr);
    for (EventGunTrial::stateEvent state : {EventGunTrial::stateEvent::EventPanel, EventGunTrial::stateEvent::EventInfo}) {
        screen->Show(state);
        ASSERT_NE(screen->Bg.Get(), nullptr);
        EXPECT_TRUE(atlas->HasSprite(screen->Bg->spriteName())) << screen->Bg->spriteName();
    }
}

// The last open week ends while the weeks' panel shows: the crossbow event is over, its map button
// goes, and the player is told and taken back to the map; a week still to come keeps the event on.
TEST_F(CrossbowScreenTest, WhenTheLastWeekEndsThePlayerIsToldAndTheEventLeavesTheMap)
{
    // The window runs from 8 December to midnight at the start of the 11th. The first clock, 10:00
    // on the 10th, lies inside it, and 08:00 on the 11th is past its end.
    const engine::DateTime start = engine::DateTime::FromCivil(2026, 12, 8, 0, 0, 0);
    const engine::DateTime end = engine::DateTime::FromCivil(2026, 12, 11, 0, 0, 0);
    for (int32_t n : {3, 4}) {
        ServerConfigManager::MiniGameAt(n).timeToStartMinigame = start;
        ServerConfigManager::MiniGameAt(n).timeToEndMinigame = end;
    }
    struct Case
    {
        bool weekToCome;
        bool eventStays;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.weekToCome ? "a week still to come" : "no week to come");
        // The pass before left the clock on the 11th, so it is reset before it is set back to the
        // 10th.
        ServerConfigManager::ResetServerTime();
        ASSERT_TRUE(ServerConfigManager::GetServerTimeOnly("2026/12/10 10:00:00", "yyyy/MM/dd HH:mm:ss"));
        // Week 1 is the week to come: it begins on the 12th and is not made visible. In the other
        // case a default date stands for no schedule, which also clears what the first pass set.
        ServerConfigManager::MiniGameAt(1).timeToStartMinigame =
            c.weekToCome ? engine::DateTime::FromCivil(2026, 12, 12, 0, 0, 0) : engine::DateTime{};
        ServerConfigManager::MiniGameAt(1).timeToEndMinigame =
            c.weekToCome ? engine::DateTime::FromCivil(2026, 12, 19, 0, 0, 0) : engine::DateTime{};
        Visible({3, 4});
        // Set again in each pass, as the end of the last week may have cleared it.
        ServerConfigManager::isMonkeyEventValid = true;
        screen->OpenScreen();
        ASSERT_TRUE(screen->miniEventItem[0]->gameObject()->activeSelf());
        // Puts away whatever box is up after opening, so that the one found below can only come
        // from the end of the weeks.
        t.Box().Hide();

        // The next day, the weeks' tiles count down past their end.
        ServerConfigManager::ResetServerTime();
        ASSERT_TRUE(ServerConfigManager::GetServerTimeOnly("2026/12/11 08:00:00", "yyyy/MM/dd HH:mm:ss"));
        screen->miniEventItem[0]->FrameUpdate();
        screen->UpdateMiniEvent(); // as the tile has the screen manager's screen do (none here)
        EXPECT_EQ(ServerConfigManager::isMonkeyEventValid, c.eventStays);
        EXPECT_FALSE(screen->miniEventItem[0]->gameObject()->activeSelf());
        ASSERT_TRUE(t.Box().isShowing);
        // The player is told in both cases; a week still to come changes only whether the event
        // stays valid.
        EXPECT_EQ(t.Box().shownCaption, "The crossbow weeks are over. New ones are on their way.");
        t.Box().OnBtnOK();
        EXPECT_EQ(EventGunTrial::curStateEvent, EventGunTrial::stateEvent::None);
    }
}

TEST_F(CrossbowScreenTest, EveryOpenWeeksTileStaysOnTheScreenHoweverManyWeeksAreOpen)
{
    // A copy, put back at the end of the test. The loop uses only EXPECT checks, because a failing
    // ASSERT would return before the restore.
    const engine::DeviceSettings kept = engine::Device::Current();
    struct Case
    {
        int32_t width, height;
        std::initializer_list<int32_t> open;
        float scale; // the group's, when the tiles have to shrink to fit
    };
    // Two tiles fit as they are laid out; four run from -433 to 745 and must fit 640 (16:9) or
    // 480 (4:3) either side of the middle, less a margin of 20.
    for (const Case& c : {Case{1280, 720, {1, 2}, 1.0f}, Case{1280, 720, {1, 2, 3, 4}, 1240.0f / 1178.0f},
                          Case{1024, 768, {1, 2, 3, 4}, 920.0f / 1178.0f}, Case{2436, 1125, {1, 2, 3, 4}, 1.0f}}) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << ", " << c.open.size() << " weeks");
        engine::Device::Current().screenWidth = c.width;
        engine::Device::Current().screenHeight = c.height;
        Visible(c.open);
        screen->UpdateMiniEvent();
        const engine::Transform* group = screen->miniGameGroup->transform();
        const float scale = group->localScale().x;
        EXPECT_NEAR(scale, std::min(c.scale, 1.0f), 1e-4f);
        // Half the visible width in the layout's units, where the height is always 720: 360 x
        // 1280/720 = 640, and 360 x 1024/768 = 480.
        const float half = 360.0f * static_cast<float>(c.width) / static_cast<float>(c.height);
        int32_t shown = 0;
        for (const auto& tile : screen->miniEventItem) {
            if (!tile->gameObject()->activeSelf())
                continue;
            ++shown;
            // A tile's position is relative to its group, so it is scaled and then moved by the
            // group's own place. The 140 to each side of it below shrinks by the same scale.
            const float x = group->localPosition().x + tile->transform()->localPosition().x * scale;
            EXPECT_GE(x - 140.0f * scale, -half) << static_cast<int32_t>(tile->eventWeek);
            EXPECT_LE(x + 140.0f * scale, half) << static_cast<int32_t>(tile->eventWeek);
        }
        // Without this count the test would also pass if tiles were hidden to make the rest fit.
        EXPECT_EQ(shown, static_cast<int32_t>(c.open.size()));
    }
    engine::Device::Current() = kept;
}

// A week's piece bar and its icon stand left of the milestone rows, whole: the bar once ran under
// the rows and its icon stood hidden behind them.
TEST_F(CrossbowScreenTest, TheWeeksPieceBarAndItsIconStandClearOfTheRows)
{
    ASSERT_NE(screen->processPiece.Get(), nullptr);
    ASSERT_NE(screen->pieceIcon.Get(), nullptr);
    ASSERT_FALSE(screen->rankPanel.empty());
    const engine::UIPanel* rows = screen->rankPanel[0]->gameObject()->GetComponent<engine::UIPanel>();
    ASSERT_NE(rows, nullptr);
    // Corners run from the bottom left by way of the top left to the top right, so [0] gives the
    // left and bottom edges, [1] the top and [2] the right.
    const float rowsLeft = rows->worldCorners()[0].x;
    // The true includes inactive children, which matters because this test never opens the screen.
    const engine::UIWidget* bar = screen->processPiece->gameObject()->GetComponentInChildren<engine::UIWidget>(true);
    ASSERT_NE(bar, nullptr);
    const engine::UICorners barBox = bar->worldCorners();
    const engine::UICorners iconBox = screen->pieceIcon->worldCorners();
    EXPECT_LT(barBox[2].x, rowsLeft) << "the bar runs under the rows";
    EXPECT_LT(iconBox[2].x, rowsLeft) << "the icon stands under the rows";
    // With the two checks above, this fixes the order from left to right: bar, icon, rows. The
    // icon may touch the bar but not overlap it.
    EXPECT_GE(iconBox[0].x, barBox[2].x) << "the icon stands on the bar";
}

// A form-4 week's view names the week once (the form's own copies of its name and description
// once stood under the week's, a token icon over them) and its piece bar stands above the links'
// frame, clear of its border.
TEST_F(CrossbowScreenTest, AFormFourWeekNamesItselfOnceAndItsPieceBarStandsAboveTheLinks)
{
    Visible({1, 2, 3, 4});
    screen->OpenScreen(); // which switches the screen's whole content on
    screen->MiniGameClick(4);
    ASSERT_TRUE(Shown(screen->goInfoForm4));
    ASSERT_NE(screen->curMiniEventTitle.Get(), nullptr);
    const std::string name = screen->curMiniEventTitle->text();
    // An empty name would match each blank label and make the count below meaningless.
    ASSERT_FALSE(name.empty());
    int named = 0;
    // Only active labels are searched, and one scaled down to almost nothing is skipped because
    // the player cannot see it. Each match adds 1.
    for (const engine::UILabel* label : screen->gameObject()->GetComponentsInChildren<engine::UILabel>(false))
        named += label->text() == name && label->transform()->lossyScale().x > 0.01f;
    EXPECT_EQ(named, 1);
    const engine::UIWidget* bar =
        screen->form4_processPiece->gameObject()->GetComponentInChildren<engine::UIWidget>(true);
    ASSERT_NE(bar, nullptr);
    EXPECT_GT(bar->worldCorners()[0].y, screen->form4_RewardBG->worldCorners()[1].y);
    // The first Hide goes back to the tiles and the second closes the screen, so the static state
    // is not left on an open week.
    screen->Hide();
    screen->Hide();
}

// A box week's token icon stands above its two boxes, clear of their frames (it once stood on the
// first box's frame).
TEST_F(CrossbowScreenTest, ABoxWeeksTokenIconStandsClearAboveItsBoxes)
{
    Visible({1, 2, 3, 4});
    screen->OpenScreen();
    screen->MiniGameClick(3);
    ASSERT_TRUE(Shown(screen->goInfoForm3));
    ASSERT_NE(screen->iconScore.Get(), nullptr);
    ASSERT_EQ(screen->gachaboxs.size(), 2u);
    const float iconBottom = screen->iconScore->worldCorners()[0].y;
    for (const auto& box : screen->gachaboxs) {
        // Starts far below any real corner, so the first widget always replaces it. The highest
        // top edge among all active widgets then stands for the whole box, not just its frame.
        float top = -1e9f;
        for (const engine::UIWidget* widget : box->gameObject()->GetComponentsInChildren<engine::UIWidget>(false))
            top = std::max(top, widget->worldCorners()[1].y);
        EXPECT_LT(top, iconBottom);
    }
    screen->Hide();
    screen->Hide();
}
