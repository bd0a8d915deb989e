/*
 * Drives three dialogs in a simulated game world: the world map's video offer, the Facebook login
 * reminder and the free-gold dialog. Each test builds its dialog from bare objects, sets the
 * profile, system or device fields that the checks read, then asks whether the dialog may appear
 * or presses its buttons. Payments are measured as the change in the player's balance, so starting
 * amounts do not matter. Static and device-wide state outlives a single test, so the tests set it
 * themselves and put back what later tests could trip over.
 */
#include <gtest/gtest.h>

#include "engine/device/DeviceSettings.h"
#include "engine/ui/UILabel.h"
#include "game/profile/MisssionInfo.h"
#include "game/services/FacebookEventManager.h"
#include "game/services/GuiFreeGoldFB.h"
#include "game/services/GuiWatchVideo2.h"
#include "game/services/RemindLoginFB.h"
#include "tests/game/services/AdsWorld.h"

namespace {

// The world map's video offer with its labels, on a started ad manager.
class WatchVideoOffer : public ::testing::Test
{
protected:
    // Leaves the offer eligible before any test body runs: both server switches on, a battle
    // played and enough mission progress. Start comes last, so the ad manager comes up with this
    // state already in place.
    WatchVideoOffer()
    {
        engine::GameObject* root = w.t.world.CreateObject("WatchVideo2");
        offer = root->AddComponent<GuiWatchVideo2>();
        engine::GameObject* dialog = w.t.world.CreateObject("BaseDialog");
        dialog->transform()->SetParent(root->transform(), false);
        dialog->SetActive(false);
        offer->_BaseDialog = engine::Ref<engine::GameObject>(dialog);
        offer->lblGoldValue =
            engine::Ref<engine::UILabel>(w.t.world.CreateObject("Gold")->AddComponent<engine::UILabel>());
        offer->lblCashValue =
            engine::Ref<engine::UILabel>(w.t.world.CreateObject("Cash")->AddComponent<engine::UILabel>());
        GuiWatchVideo2::isEnableGuiWatchVideoFromServer = GuiWatchVideo2::isEnableGuiWatchVideoFromDeltaDNA = true;
        GuiWatchVideo2::isAdsFromPopupOffer = false;
        w.t.system->isPlayedFirstBattle = true;
        // Battle 12 is past the progress gate; the daily-rule test below has 10 refused and 11
        // accepted.
        w.t.system->userData.dicMission({{1, MisssionInfo::FromBattle(12)}});
        w.Start();
    }
    ~WatchVideoOffer() { GuiWatchVideo2::isAdsFromPopupOffer = false; }

    AdsWorld w;
    GuiWatchVideo2* offer = nullptr;
};

} // namespace

TEST_F(WatchVideoOffer, TheOfferShowsItsAmountsPaysExactlyThemAndWaitsADay)
{
    ASSERT_TRUE(offer->IsShowOfferWorldMap());
    offer->ShowWatchVideoOffer();
    EXPECT_TRUE(offer->IsShowing());
    EXPECT_EQ(offer->lblGoldValue->text(), "5");
    EXPECT_EQ(offer->lblCashValue->text(), "3600");
    const int32_t gold = w.t.system->userData.payMoney;
    const int32_t cash = w.t.system->userData.gameMoney;
    offer->OnBtnYes();
    EXPECT_FALSE(offer->IsShowing());
    // Accepting only closes the dialog and starts the video. The payment and the count are checked
    // after five simulated seconds, when the video has ended.
    w.Seconds(5.0);
    EXPECT_EQ(w.t.system->userData.payMoney - gold, 5);
    EXPECT_EQ(w.t.system->userData.gameMoney - cash, 3600);
    EXPECT_EQ(w.t.system->userData.dicVideoAdsInfo.adsWorldMap, 1);
    // Answered: not again within the day, whatever else holds.
    EXPECT_FALSE(offer->IsShowOfferWorldMap());
    // 86,340 seconds on, the offer is still refused; the next 60 complete 86,400 and it returns,
    // so the wait must end within that last minute.
    w.t.clock.AdvanceSeconds(24.0 * 3600.0 - 60.0);
    EXPECT_FALSE(offer->IsShowOfferWorldMap());
    w.t.clock.AdvanceSeconds(60.0);
    EXPECT_TRUE(offer->IsShowOfferWorldMap());
}

TEST_F(WatchVideoOffer, TheDailyRuleAsksForABattleEnoughProgressAndNoWinVideoThisRun)
{
    struct Case
    {
        bool playedBattle;
        int32_t highest;
        bool winVideo;
        bool shown;
    };
    // Rows two and three pin the progress threshold between 10 and 11. The last two differ only in
    // the win video, which alone turns the offer off.
    const Case cases[] = {
        {false, 12, false, false}, {true, 10, false, false}, {true, 11, false, true},
        {true, 12, true, false},   {true, 12, false, true},
    };
    for (const Case& c : cases) {
        w.t.system->isPlayedFirstBattle = c.playedBattle;
        w.t.system->userData.dicMission({{1, MisssionInfo::FromBattle(c.highest)}});
        w.t.system->isWatchAdsDoubleReward = c.winVideo;
        EXPECT_EQ(offer->IsShowOfferWorldMap(), c.shown) << c.playedBattle << c.highest << c.winVideo;
    }
    // The box ticked closes the offer and puts it off for a day.
    w.t.system->isWatchAdsDoubleReward = false;
    // The last case left the profile eligible, so the refusal below can come only from the tick.
    offer->ShowWatchVideoOffer();
    offer->DonotshowTodayClick();
    EXPECT_FALSE(offer->IsShowing());
    EXPECT_FALSE(offer->IsShowOfferWorldMap());
}

TEST(RemindLoginFB, TheReminderAsksForBothTheGamesAndTheDevicesNetwork)
{
    KSystemTestWorld t;
    RemindLoginFB* reminder = t.world.CreateObject("RemindLoginFB")->AddComponent<RemindLoginFB>();
    // Logged out, level 5 and the first session of the day stay fixed, so only the two network
    // states and the counter decide each case.
    t.social.LogOut();
    t.system->userData.level = 5;
    t.system->sessionPlayingGamePerDay = 1;
    struct Case
    {
        bool device, flag;
        int32_t shownBefore;
        bool asked;
    };
    // A counter of 3 still asks and 4 does not. With the counter at 0, either network state being
    // false is enough to refuse.
    const Case cases[] = {
        {true, true, 0, true},   {true, true, 3, true},   {true, true, 4, false},
        {true, false, 0, false}, {false, true, 0, false}, {false, false, 0, false},
    };
    for (const Case& c : cases) {
        engine::Device::Current().internetReachability =
            c.device ? engine::InternetReachability::ViaLocalArea : engine::InternetReachability::NotReachable;
        t.system->isNetworkAvailable(c.flag);
        t.system->popupRequestLoginFacebookTimelifeCounter = c.shownBefore;
        EXPECT_EQ(reminder->IsShowRemindFB(), c.asked) << c.device << c.flag << c.shownBefore;
    }
    // The device state is shared through a static accessor, and the last case left it unreachable.
    engine::Device::Current().internetReachability = engine::InternetReachability::ViaLocalArea;
}

TEST(GuiFreeGoldFB, AComeBackRewardPaysOnOkOnceAndReplansTheReminders)
{
    KSystemTestWorld t;
    engine::GameObject* root = t.world.CreateObject("FreeGoldFB");
    GuiFreeGoldFB* dialog = root->AddComponent<GuiFreeGoldFB>();
    engine::GameObject* base = t.world.CreateObject("BaseDialog");
    dialog->_BaseDialog = engine::Ref<engine::GameObject>(base);
    engine::GameObject* goldItem = t.world.CreateObject("Gold");
    engine::GameObject* cashItem = t.world.CreateObject("Cash");
    dialog->GoldReward = engine::Ref<engine::GameObject>(goldItem);
    dialog->CashReward = engine::Ref<engine::GameObject>(cashItem);
    t.system->sr_GuiFreeGoldFB = engine::Ref<engine::GameObject>(root);
    const int32_t gold = t.system->userData.payMoney;

    dialog->isRewardsFromRecallNotification = true;
    dialog->Show(false, false, "welcome back", "text", 20, 0, true);
    EXPECT_TRUE(goldItem->activeSelf());
    EXPECT_FALSE(cashItem->activeSelf());
    dialog->OnBtnYesOnly();
    // The second press must add nothing: the balance below is up by 20, not 40.
    dialog->OnBtnYesOnly();
    EXPECT_EQ(t.system->userData.payMoney - gold, 20);
    EXPECT_FALSE(dialog->isRewardsFromRecallNotification);
    EXPECT_FALSE(dialog->IsShowing());

    // Shown without paying: OK pays nothing, whatever it shows; both items at their sides.
    dialog->Show(false, false, "title", "text", 0, 0, false);
    // Zero gold and zero cash show both items, whereas 20 gold and zero cash above hid the cash
    // item.
    EXPECT_TRUE(goldItem->activeSelf());
    EXPECT_TRUE(cashItem->activeSelf());
    EXPECT_EQ(goldItem->transform()->localPosition().x, 150.0f);
    dialog->OnBtnYesOnly();
    EXPECT_EQ(t.system->userData.payMoney - gold, 20);
}
