/*
 * Checks the popups that KSystem shows outside battle: the new-version question, the picture
 * popup, the toast, the comeback rewards and the invite tutorial, along with the free-spin
 * counters. A configuration text gives the server version, picture address and target address; the
 * version question comes first, and the picture is fetched and shown after it. Replies come from a
 * scripted transport, and the HTTP client advances by one step at the start of each frame, so
 * requests move only while a test runs frames. Tests that do not need the configuration download
 * set isDownloadConfig and pass the text straight to SetCommonConfig.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/net/ScriptedHttpTransport.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "game/analytics/AnalyticsLog.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigNotification.h"
#include "game/server/NetworkInfos.h"
#include "game/services/GuiFreeGoldFB.h"
#include "game/ui/GuiManager.h"
#include "tests/game/core/KSystemTestWorld.h"

namespace {

using GS = GameState;
using engine::TimeSpan;

constexpr const char* kPicture = "https://cdn.standpoint.games/popup/summer.png";
// The address the system is expected to build, with the host that the fixture puts into CDN_HOST.
constexpr const char* kConfigUrl = "https://cdn.standpoint.games/StaticCDN/CommonConfig.txt";

// Each entry is an array of three, and only the first place is filled from the arguments: 412
// becomes [412, 0, 0]. The spaces in front and the line break at the end make the reader cope with
// padding. The addresses are inserted without escaping, so they must not contain quotes or
// backslashes.
std::string CommonConfig(int version, bool popup, const std::string& image, const std::string& dest)
{
    return "  {\"version\": [" + std::to_string(version) + ", 0, 0], \"popup\": [" + (popup ? "true" : "false") +
           ", false, false], \"imageurl\": [\"" + image + "\", \"\", \"\"], \"desturl\": [\"" + dest +
           "\", \"\", \"\"]}\n";
}

class KSystemPopupsTest : public ::testing::Test
{
protected:
    KSystemPopupsTest()
    {
        engine::HttpClientSettings settings;
        // Plain http is on the client's list as well, so when an http picture is not requested,
        // this list is not what stopped it.
        settings.allowedAddressPrefixes = {"https://cdn.standpoint.games/", "http://cdn.standpoint.games/"};
        client = std::make_unique<engine::HttpClient>(transport, settings);
        engine::HttpClient::SetCurrent(client.get());
        NetworkInfos::CDN_HOST = "cdn.standpoint.games";
        // The client does no work by itself; without this hook no reply would ever arrive, however
        // long a test runs.
        t.world.AddHook(engine::World::Phase::FrameStart, [this] { client->Update(KSystemTestWorld::kFrame); });
        popup = t.world.CreateObject("Popup");
        // Starts hidden, so an active object later means that the system opened the popup.
        popup->SetActive(false);
        t.system->goPopup = popup;
    }
    ~KSystemPopupsTest() override
    {
        // The destructor body runs before the members are destroyed, so the global pointer is
        // cleared while the client still exists.
        engine::HttpClient::SetCurrent(nullptr);
        NetworkInfos::CDN_HOST = cdnHost;
    }

    // The open popup of the queue, after the frames it needs to open.
    PopupController::POPUP_NAME OpenPopup()
    {
        t.Run(0.2);
        return t.popups->CurPopup ? t.popups->CurPopup->PopupName : PopupController::POPUP_NAME::UNKNOWN;
    }

    // Member initialisers run before the constructor body, so this keeps the host as it was before
    // the fixture replaces it; the destructor puts it back.
    const std::string cdnHost = NetworkInfos::CDN_HOST;
    KSystemTestWorld t;
    engine::ScriptedHttpTransport transport;
    // Declared after the transport it uses, so it is destroyed first.
    std::unique_ptr<engine::HttpClient> client;
    engine::GameObject* popup = nullptr;
};

} // namespace

TEST_F(KSystemPopupsTest, CommonConfigurationTakesTheAndroidEntriesAndIgnoresAnythingElse)
{
    t.system->SetCommonConfig(CommonConfig(412, true, kPicture, "https://standpoint.games/summer"));
    EXPECT_EQ(t.system->serverVersion, 412);
    EXPECT_TRUE(t.system->isHasPopup);
    EXPECT_EQ(t.system->imageURL, kPicture);
    EXPECT_EQ(t.system->destURL, "https://standpoint.games/summer");

    // The rows run from text that is not JSON, through JSON of the wrong shape, to complete
    // configurations whose version has a group that is not a number. In those last two the picture
    // address is well formed and still must not be stored: a configuration is taken whole or not
    // at all.
    for (const char* bad :
         {"", "   ", "{not json", "[1, 2]", "{\"version\": [1], \"popup\": [true]}",
          "{\"version\": [], \"popup\": [], \"imageurl\": [], \"desturl\": []}",
          "{\"version\": [\"9.x\"], \"popup\": [true], \"imageurl\": [\"a\"], \"desturl\": [\"b\"]}",
          "{\"version\": [\"2..1\"], \"popup\": [true], \"imageurl\": [\"a\"], \"desturl\": [\"b\"]}"}) {
        SCOPED_TRACE(bad);
        t.system->SetCommonConfig(bad);
        EXPECT_EQ(t.system->serverVersion, 412);
        EXPECT_EQ(t.system->imageURL, kPicture);
    }
}

TEST_F(KSystemPopupsTest, NewVersionQuestionComesFirstAndNoStillLeadsToThePicturePopup)
{
    // The common configuration comes from the content server when the popup is first asked for.
    transport.AddReply(kConfigUrl, engine::ScriptedHttpTransport::Reply::Text(CommonConfig(412, true, kPicture, ""), 200, 5));
    transport.AddReply(kPicture, engine::ScriptedHttpTransport::Reply::Text("PNG-bytes"));
    // Build 400 is below the server's 412, which is what makes the question appear.
    t.system->buildVersion = 400;
    t.system->AutoShowPopup();
    t.Run(0.3);
    EXPECT_FALSE(t.Box().isShowing); // the configuration is on its way: the popup waits for it
    ASSERT_EQ(transport.sent().size(), 1u);
    EXPECT_EQ(transport.sent()[0].url, kConfigUrl);

    t.Run(1.5);
    EXPECT_TRUE(t.system->isDownloadConfig);
    ASSERT_TRUE(t.Box().isShowing);
    EXPECT_EQ(t.Box().shownType, KMessageType::Question);
    EXPECT_EQ(t.Box().shownCaption, KUtil::GetString(5099));
    t.Box().PressNo();
    t.Run(0.5);
    // The picture is requested only after the question has been answered, as the second request
    // after the configuration.
    ASSERT_EQ(transport.sent().size(), 2u);
    // The picture is kept as the raw bytes of the reply; "PNG-bytes" has 9.
    EXPECT_EQ(t.system->popupPicture.size(), 9u);
    EXPECT_TRUE(popup->activeSelf());

    // Closing drops the picture.
    t.system->ClosePopupClick();
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_TRUE(t.system->popupPicture.empty());
}

// An error status, a broken connection and an empty body must all end the wait. isDownloadConfig
// therefore means that the attempt is over, not that a configuration arrived; if it stayed false
// after a failure, the popup would go on waiting.
TEST_F(KSystemPopupsTest, ACommonConfigurationThatDoesNotComeEndsThePopupsWaitWithNothingShown)
{
    const engine::ScriptedHttpTransport::Reply replies[] = {
        engine::ScriptedHttpTransport::Reply::Text("gone", 404),
        engine::ScriptedHttpTransport::Reply::Failure("connection refused"),
        engine::ScriptedHttpTransport::Reply::Text(""),
    };
    t.system->buildVersion = 400;
    for (const engine::ScriptedHttpTransport::Reply& reply : replies) {
        // Cleared in each round, or the next AutoShowPopup would take the download as done and
        // send no request.
        t.system->isDownloadConfig = false;
        transport.AddReply(kConfigUrl, reply);
        const size_t before = transport.sent().size();
        t.system->AutoShowPopup();
        t.Run(1.5);
        EXPECT_EQ(transport.sent().size(), before + 1);
        EXPECT_TRUE(t.system->isDownloadConfig);
        EXPECT_FALSE(t.Box().isShowing);
        EXPECT_FALSE(popup->activeSelf());
    }
}

// The new-version question compares the dotted versions number by number: the dotless numbers put
// build 2.10.0 (2100) above a server's 3.0.0 (300), and the question never came.
TEST_F(KSystemPopupsTest, TheNewVersionQuestionComparesDottedVersionsNumberByNumber)
{
    struct Case
    {
        const char* build;
        const char* server;
        bool asked;
    };
    // In 2.10.0 against 2.9.9 the second groups compare as 10 and 9, so the build is newer,
    // although as text "10" sorts before "9". A missing group counts as 0: 2.10 equals 2.10.0 and
    // is older than 2.10.1.
    const Case cases[] = {
        {"2.10.0", "3.0.0", true}, {"2.10.0", "2.9.9", false}, {"2.9.9", "2.10.0", true},
        {"2.10.0", "2.10", false}, {"2.10", "2.10.1", true},   {"3.0.0", "3.0.0", false},
    };
    t.system->isDownloadConfig = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.build) + " / " + c.server);
        t.system->buildVersionStr = c.build;
        t.system->buildVersion = KSystem::VersionToInt(c.build);
        // Here the version is a JSON string, the form that keeps its dots; the CommonConfig helper
        // writes a bare number.
        t.system->SetCommonConfig("{\"version\": [\"" + std::string(c.server) +
                                  "\", \"0\", \"0\"], \"popup\": [false, false, false], \"imageurl\": [\"\", \"\", "
                                  "\"\"], \"desturl\": [\"\", \"\", \"\"]}");
        EXPECT_EQ(t.system->serverVersionStr, c.server);
        t.system->AutoShowPopup();
        t.Run(0.2);
        EXPECT_EQ(t.Box().isShowing, c.asked);
        // An open box would carry over and make the next case look as if it had been asked.
        if (t.Box().isShowing)
            t.Box().PressNo();
    }
    // The number form carries no groups: it is compared as the number it is.
    t.system->buildVersion = 400;
    // buildVersionStr still holds 3.0.0 from the last case. With no dotted server version the
    // question has to rest on the numbers, 400 against 412.
    t.system->SetCommonConfig(CommonConfig(412, false, "", ""));
    EXPECT_TRUE(t.system->serverVersionStr.empty());
    t.system->AutoShowPopup();
    t.Run(0.2);
    EXPECT_TRUE(t.Box().isShowing);
}

TEST_F(KSystemPopupsTest, NewVersionYesOpensTheStorePage)
{
    t.system->buildVersion = 400;
    // Marks the configuration as already fetched, so AutoShowPopup goes on with the values set
    // here and needs no reply.
    t.system->isDownloadConfig = true;
    t.system->SetCommonConfig(CommonConfig(412, false, "", ""));
    t.system->AutoShowPopup();
    t.Run(0.2);
    t.Box().PressYes();
    EXPECT_EQ(t.browser.lastUrl(), "market://details?id=com.standpoint.game");
    EXPECT_FALSE(t.Box().isShowing);
}

TEST_F(KSystemPopupsTest, PicturePopupWaitsThroughTheMapLoadingAndNeverOpensInBattleOrTutorial)
{
    transport.AddReply(kPicture, engine::ScriptedHttpTransport::Reply::Text("PNG"));
    t.system->isDownloadConfig = true;
    // Server version 0 raises no new-version question, so nothing stands between the request and
    // the picture popup.
    t.system->SetCommonConfig(CommonConfig(0, true, kPicture, ""));
    t.State(GS::GAME_STATE_LOADING_MAP);
    t.system->AutoShowPopup();
    t.Run(2.0);
    EXPECT_FALSE(popup->activeSelf());
    // The request made during loading is still pending; it finishes once the map state arrives,
    // without a second AutoShowPopup.
    t.State(GS::GAME_STATE_MAP);
    t.Run(1.1);
    EXPECT_TRUE(popup->activeSelf());

    popup->SetActive(false);
    t.State(GS::GAME_STATE_ACTION_PHRASE);
    t.system->AutoShowPopup();
    t.Run(1.0);
    EXPECT_FALSE(popup->activeSelf());

    t.State(GS::GAME_STATE_MAP);
    // The state is the map again, so only the running first tutorial can hold the popup back here.
    t.system->isShowFirstPlay = true;
    t.system->userData.tutorialStep = 0;
    t.system->AutoShowPopup();
    t.Run(1.0);
    EXPECT_FALSE(popup->activeSelf());
}

TEST_F(KSystemPopupsTest, AFailedPictureDownloadShowsNothing)
{
    transport.AddReply(kPicture, engine::ScriptedHttpTransport::Reply::Text("gone", 404));
    t.system->isDownloadConfig = true;
    t.system->SetCommonConfig(CommonConfig(0, true, kPicture, ""));
    t.system->AutoShowPopup();
    t.Run(1.0);
    // One request and no more: a failed picture is not asked for again during this second.
    EXPECT_EQ(transport.sent().size(), 1u);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_TRUE(t.system->popupPicture.empty());
}

TEST_F(KSystemPopupsTest, OnlyHttpsAddressesFromTheConfigurationAreFetchedOrOpened)
{
    struct Case
    {
        const char* url;
        bool accepted;
    };
    // The scheme must be https in upper or lower case, a host must follow it, and spaces are
    // refused. The store scheme is refused as well, although the Yes answer opens such a page:
    // this rule is for addresses that come from the configuration.
    const Case cases[] = {
        {"https://cdn.standpoint.games/a.png", true},
        {"HTTPS://standpoint.games/", true},
        {"http://cdn.standpoint.games/a.png", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"market://details?id=x", false},
        {"intent://scan/#Intent;end", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"https://a.games/x y", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(KSystem::IsAcceptedOutsideAddress(c.url), c.accepted);
        t.browser.Clear();
        t.system->destURL = c.url;
        // The popup is opened by hand so that its closing can be seen; GoToPopup closes it whether
        // or not the address is accepted.
        popup->SetActive(true);
        t.system->GoToPopup();
        EXPECT_FALSE(popup->activeSelf());
        EXPECT_EQ(t.browser.opened().size(), c.accepted ? 1u : 0u);
    }

    // A plain-http picture address is never requested.
    transport.AddReply("http://cdn.standpoint.games/a.png", engine::ScriptedHttpTransport::Reply::Text("PNG"));
    t.system->isDownloadConfig = true;
    t.system->SetCommonConfig(CommonConfig(0, true, "http://cdn.standpoint.games/a.png", ""));
    t.system->AutoShowPopup();
    t.Run(1.0);
    EXPECT_TRUE(transport.sent().empty());
    EXPECT_FALSE(popup->activeSelf());
}

TEST_F(KSystemPopupsTest, ToastShowsTheTextAndRestartsItsFade)
{
    engine::GameObject* fadeGo = t.world.CreateObject("Toast");
    auto* fade = fadeGo->AddComponent<engine::TweenAlpha>();
    fade->duration = 1.0f;
    engine::GameObject* labelGo = t.world.CreateObject("Label", fadeGo->transform());
    auto* label = labelGo->AddComponent<engine::UILabel>();
    fadeGo->SetActive(false);
    t.system->tweenAlpha = fadeGo;
    // The text sits on a child of the fading object, so the fade reaches it only when it includes
    // children.
    t.system->lbNotify = labelGo;

    t.system->ShowNotify(5178);
    EXPECT_TRUE(fadeGo->activeSelf());
    EXPECT_EQ(label->text(), KUtil::GetString(5178));
    EXPECT_TRUE(fade->includeChildren);
    t.Run(0.5);
    // About half of the one-second fade has passed. The next toast must bring the factor below
    // this value, which a change of text alone would not do.
    const float halfway = fade->tweenFactor();
    EXPECT_GT(halfway, 0.2f);
    t.system->ShowNotify(5099); // while fading: from the beginning with the new text
    EXPECT_EQ(label->text(), KUtil::GetString(5099));
    t.Frame();
    EXPECT_LT(fade->tweenFactor(), halfway);
    // Longer than the full duration, because the second toast started the fade again from its
    // beginning.
    t.Run(1.2);
    EXPECT_FALSE(fadeGo->activeSelf()); // the end of the fade hides it
}

TEST_F(KSystemPopupsTest, ComebackRewardsPayEachPeriodOnceUnderTheShortestPeriodsTitle)
{
    // The central object's free-gold dialog with its title and text labels.
    engine::GameObject* dialogGo = t.world.CreateObject("GuiFreeGoldFB");
    GuiFreeGoldFB* dialog = dialogGo->AddComponent<GuiFreeGoldFB>();
    auto label = [&](const char* name) {
        return engine::Ref<engine::UILabel>(
            t.world.CreateObject(name, dialogGo->transform())->AddComponent<engine::UILabel>());
    };
    dialog->LabelTittle = label("Title");
    dialog->LabelDesc = label("Text");
    // With this reference set the reward goes to the free-gold dialog; a later test leaves it
    // unset and gets the plain message box.
    t.system->sr_GuiFreeGoldFB = engine::Ref<engine::GameObject>(dialogGo);
    AnalyticsLog::Clear();
    // All absences below are counted back from this one reading, so the 7-day and 14-day cases sit
    // exactly on their limits.
    const int64_t now = engine::Clock::Now().Ticks();
    UserData& u = t.system->userData;

    // Exactly 7 days away: the 7-day and 3-day rows together.
    u.lastLocalTimePlaying = now - 7 * TimeSpan::TicksPerDay;
    t.system->CheckNotificationReward();
    EXPECT_TRUE(u.isGet7DayOffReward);
    EXPECT_TRUE(u.isGet3DayOffReward);
    EXPECT_FALSE(u.isGet14DayOffReward);
    EXPECT_EQ(OpenPopup(), PopupController::POPUP_NAME::RECALLREWARD);
    EXPECT_TRUE(dialog->isRewardsFromRecallNotification);
    EXPECT_EQ(dialog->LabelTittle->text(), "WELCOME BACK, SOLDIER!");
    EXPECT_EQ(dialog->LabelDesc->text(), KUtil::GetString(5080));
    // The rows add up. The 3-day row is worth 5 gold and 2000 cash, as the plain-box test shows,
    // so the 7-day row brings the other 10 and 5000. The title is the 3-day one, the shortest
    // period paid.
    EXPECT_EQ(dialog->Gold, 15);
    EXPECT_EQ(dialog->Cash, 7000);
    EXPECT_TRUE(dialog->GiveGiftWhenPressOK);
    ASSERT_EQ(AnalyticsLog::Count("Receive gold"), 1);
    EXPECT_EQ(AnalyticsLog::Last("Receive gold")->Param("ReceiveSource"), "RECALL_USER");
    EXPECT_EQ(AnalyticsLog::Last("Receive gold")->Param("ReceiveValue"), "15");
    t.popups->Pop();
    t.Run(0.6);
    // Cleared by the test so that the next checks cannot pass on amounts left over from this
    // reward.
    dialog->Gold = dialog->Cash = 0;

    // A later 14-day absence pays only the 14-day row.
    u.lastLocalTimePlaying = now - 14 * TimeSpan::TicksPerDay;
    // 14 days also cover the two shorter periods, but their flags are already set. The dialog
    // therefore gets 20 and 10000, not the sum of all three rows.
    t.system->CheckNotificationReward();
    EXPECT_EQ(OpenPopup(), PopupController::POPUP_NAME::RECALLREWARD);
    EXPECT_EQ(dialog->LabelTittle->text(), "YOUR SQUAD IS WAITING!");
    EXPECT_EQ(dialog->Gold, 20);
    EXPECT_EQ(dialog->Cash, 10000);
    t.popups->Pop();
    t.Run(0.6);
    dialog->Gold = dialog->Cash = 0;

    // Everything paid: nothing more.
    u.lastLocalTimePlaying = now - 30 * TimeSpan::TicksPerDay;
    // All three flags are set by now, so even 30 days away leaves the amounts at the 0 written
    // above.
    t.system->CheckNotificationReward();
    t.Run(0.3);
    EXPECT_EQ(dialog->Gold, 0);
}

TEST_F(KSystemPopupsTest, ComebackRewardIgnoresAClockSetBackAndAFirstPlay)
{
    UserData& u = t.system->userData;
    // 0 stands for a player with no earlier session, and a time one day ahead for a clock that was
    // set back. Taken as a plain difference, the 0 would look like a very long absence.
    for (const int64_t last : {int64_t{0}, engine::Clock::Now().Ticks() + TimeSpan::TicksPerDay}) {
        u.lastLocalTimePlaying = last;
        t.system->CheckNotificationReward();
        EXPECT_FALSE(u.isGet3DayOffReward || u.isGet7DayOffReward || u.isGet14DayOffReward);
        EXPECT_TRUE(t.popups->PopupList.empty());
    }
    // 2.9 days: nothing yet.
    u.lastLocalTimePlaying = engine::Clock::Now().Ticks() - static_cast<int64_t>(2.9 * TimeSpan::TicksPerDay);
    // 2.9 days must not be rounded up to the 3-day limit.
    t.system->CheckNotificationReward();
    EXPECT_FALSE(u.isGet3DayOffReward);
}

TEST_F(KSystemPopupsTest, WithoutTheFreeGoldDialogThePlainBoxPaysOnOk)
{
    t.system->userData.lastLocalTimePlaying = engine::Clock::Now().Ticks() - 4 * TimeSpan::TicksPerDay;
    // The balances are read before the check, so the sums below show what was paid in total,
    // whether at the check or on the press.
    const int gold = t.system->payMoney();
    const int cash = t.system->gameMoney();
    t.system->CheckNotificationReward();
    EXPECT_EQ(OpenPopup(), PopupController::POPUP_NAME::RECALLREWARD);
    ASSERT_TRUE(t.Box().isShowing);
    EXPECT_EQ(t.Box().shownTitle, "WELCOME BACK, SOLDIER!");
    t.Box().PressYes();
    // Four days reach only the 3-day row, so its amounts are paid alone.
    EXPECT_EQ(t.system->payMoney(), gold + 5);
    EXPECT_EQ(t.system->gameMoney(), cash + 2000);
    t.Run(0.7);
    // Answering the box has to release the queue's current popup too, or it would block the ones
    // behind it.
    EXPECT_FALSE(t.popups->CurPopup);
}

TEST_F(KSystemPopupsTest, InviteFriendsTutorialWaitsForTheIdleMap)
{
    GuiManager* gui = t.world.CreateObject("GuiManager")->AddComponent<GuiManager>();
    gui->enabled(false); // its own handling of the pending screens is not under test
    // Holds the tutorial back: the request stays pending for as long as the manager has screens
    // waiting, and it is not lost.
    gui->delayShowQ = true;
    t.system->ActiveTutorialInviteFriends();
    t.Run(1.0);
    EXPECT_FALSE(KTutorialManager::isActiveTutorial2);
    gui->delayShowQ = false;
    // The map must have no sub-state open, the second half of being idle; after that the waiting
    // request goes through on its own.
    t.system->subMapState(SubMapState::MAP_STATE_NONE);
    t.Run(0.3);
    EXPECT_TRUE(KTutorialManager::isActiveTutorial2);
    EXPECT_TRUE(t.system->userData.tutorialStep2Active);
    // Starting the tutorial changes the user data, and this flag marks it as needing a save.
    EXPECT_TRUE(t.system->isGameResourceChanged);
}

TEST_F(KSystemPopupsTest, FreeSpinsAndWatchedVideos)
{
    UserData& u = t.system->userData;
    u.numOfFreeSpin = {0, 3, 0};
    u.remainFreeSpinTime = {10.0f, 20.0f, 30.0f};
    t.system->SetFreeSpinInNewDay(true);
    // A new day clears the waiting times and leaves the spin counts alone, so the 3 in the middle
    // stays.
    EXPECT_EQ(u.remainFreeSpinTime, (std::vector<float>{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(u.numOfFreeSpin, (std::vector<int32_t>{0, 3, 0}));
    u.remainFreeSpinTime = {5.0f, 5.0f, 5.0f};
    t.system->ResetFreeSpin();
    // Unlike the new-day call, a reset writes the counts too, and it sets them instead of adding:
    // 0, 3, 0 becomes 1, 1, 1, which lowers the middle one.
    EXPECT_EQ(u.numOfFreeSpin, (std::vector<int32_t>{1, 1, 1}));
    EXPECT_EQ(u.remainFreeSpinTime, (std::vector<float>{0.0f, 0.0f, 0.0f}));
    t.system->SetFreeVideoWatched(0);
    EXPECT_EQ(u.watchedVideoCount, 0);
}
