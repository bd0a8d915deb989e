/*
 * Drives the prompts that the central game object raises and checks which box appears, which link
 * or screen opens and what is remembered afterwards. The fixture gives a world with a fixed
 * device, a device id and a working network. A test sets its state, calls the system, then presses
 * a button on the message box or runs frames until a delayed answer is in. Outcomes are read from
 * the box, the profile and the world's browser, games and social services, which keep what they
 * were asked to do. Captions are compared with the text KUtil::GetString gives for the same
 * number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/DeviceSettings.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "game/analytics/AnalyticsLog.h"
#include "game/core/KUtil.h"
#include "game/map/ControlMap2D.h"
#include "game/server/ServerConfigManager.h"
#include "game/services/FacebookEventManager.h"
#include "game/services/GPGSHelper.h"
#include "game/services/GPGSManager.h"
#include "game/services/GuiFreeGoldFB.h"
#include "tests/game/core/KSystemTestWorld.h"

namespace {

using GS = GameState;

// The device values are fixed because the feedback mail and the support text print them word for
// word. `deviceOverride` is declared after `t`, so the override ends before the world is
// destroyed.
class KSystemPromptsTest : public ::testing::Test
{
protected:
    KSystemPromptsTest()
    {
        // Starts from a copy of the current settings, so the fields not named here keep the values
        // they had.
        engine::DeviceSettings device = engine::Device::Current();
        device.deviceModel = "Pixel 7";
        device.operatingSystem = "Android OS 14 / API-34";
        device.systemMemorySize = 8192;
        device.internetReachability = engine::InternetReachability::ViaLocalArea;
        deviceOverride = std::make_unique<engine::ScopedDeviceOverride>(device);
        t.system->userData.udid = "device-42";
        // Together with the reachability above this lets network actions run; a test that wants a
        // refusal switches one of the two off.
        t.system->isNetworkAvailable_private = true;
    }
    // Five stars on the box, the first `lit` of them highlighted.
    void Stars(int lit)
    {
        KMessageBox& box = t.Box();
        // Tops the list up to five, so a box that still has its stars from an earlier round gets
        // no more of them and is just lit anew.
        while (box.starList.size() < 5)
            box.starList.emplace_back(t.world.CreateObject("Star")->AddComponent<engine::UIToggle>());
        for (int i = 0; i < 5; ++i)
            box.starList[static_cast<size_t>(i)]->value(i < lit);
    }
    // Opens the rating and gives the popup 0.2 seconds to come up. The ASSERTs return from this
    // helper alone, so the calling test carries on after one of them fails.
    void OpenRating()
    {
        t.system->ShowRatingGame();
        t.Run(0.2);
        ASSERT_TRUE(t.popups->CurPopup);
        ASSERT_EQ(t.popups->CurPopup->PopupName, PopupController::POPUP_NAME::GAMERATING);
        ASSERT_EQ(t.Box().shownType, KMessageType::CustomRateApp);
        EXPECT_EQ(t.Box().shownTitle, KUtil::GetString(5324));
        EXPECT_EQ(t.Box().shownCaption, KUtil::GetString(5339));
    }

    KSystemTestWorld t;
    std::unique_ptr<engine::ScopedDeviceOverride> deviceOverride;
};

} // namespace

// The number of lit stars when Yes is pressed picks the target: 5 goes to the store page, 4 to a
// mail link. Either way the question counts as answered.
TEST_F(KSystemPromptsTest, FiveStarsOpenTheStoreFewerTheFeedbackMailAndBothMarkTheAnswer)
{
    // The log is static and may hold events of earlier tests. It is cleared once, ahead of both
    // rounds, so the list compared at the end covers these two answers in order.
    AnalyticsLog::Clear();
    struct Case
    {
        int stars;
        bool store;
    };
    for (const Case c : {Case{5, true}, Case{4, false}}) {
        SCOPED_TRACE(c.stars);
        // The first round leaves this true; without putting it back, the check after the second
        // round would pass without proving anything.
        t.system->userData.isRate5OK = false;
        t.browser.Clear();
        OpenRating();
        Stars(c.stars);
        t.Box().PressYes();
        ASSERT_EQ(t.browser.opened().size(), 1u);
        // For the mail the scheme is enough here: rfind with position 0 gives 0 when the text
        // starts with "mailto:" and npos otherwise.
        if (c.store)
            EXPECT_EQ(t.browser.lastUrl(), "market://details?id=com.standpoint.game");
        else
            EXPECT_EQ(t.browser.lastUrl().rfind("mailto:", 0), 0u);
        EXPECT_TRUE(t.system->userData.isRate5OK);
        EXPECT_TRUE(t.system->isUserChooseRating);
        EXPECT_FALSE(t.Box().isShowing);
        // The box hides at once, but the popup around it needs some time to close, hence the run
        // before the next check.
        t.Run(0.6);
        EXPECT_FALSE(t.popups->CurPopup); // the message-box popup closed with the box
    }
    std::vector<std::pair<std::string, std::string>> tracked;
    // Other events may be logged in between, so the af_rate ones are picked out. They carry the
    // stars given and the most possible, both as text.
    for (const SentAnalyticsEvent& e : AnalyticsLog::Sent())
        if (e.name == "af_rate")
            tracked.emplace_back(e.Param("af_rating_value"), e.Param("af_max_rating_value"));
    EXPECT_EQ(tracked, (std::vector<std::pair<std::string, std::string>>{{"5", "5"}, {"4", "5"}}));
}

// The map's flag is checked while the dialog is open and again after No: left up, it would go on
// holding the map's popups.
TEST_F(KSystemPromptsTest, DecliningTheRatingKeepsTheAnswerUnset)
{
    // The world map holds its popups while the rating dialog is open.
    ControlMap2D* map = t.world.CreateObject("ControlMap2D")->AddComponent<ControlMap2D>();
    map->enabled(false); // its own frames are not under test
    OpenRating();
    EXPECT_TRUE(map->isOpenningRateAppDialog);
    t.Box().PressNo();
    EXPECT_FALSE(t.system->userData.isRate5OK);
    EXPECT_TRUE(t.browser.opened().empty());
    EXPECT_FALSE(t.Box().isShowing);
    EXPECT_FALSE(map->isOpenningRateAppDialog);
}

// Looks for each line of the body in its escaped form. This relies on escaping working character
// by character, so that an escaped line appears unchanged inside the escaped whole.
TEST_F(KSystemPromptsTest, FeedbackMailCarriesTheEscapedSubjectAndBody)
{
    t.system->countryAutoDetect = "VN";
    t.system->userData.langUse = static_cast<int32_t>(Country_Use_Lang::VN);
    t.system->buildVersionStr = "4.2.0";
    const std::string link = t.system->FeedbackMailLink();
    const std::string head =
        "mailto:support@standpoint.games?subject=Feedback%20Korvax&body=";
    // Has to be an ASSERT: with a link shorter than `head` the substr below would throw
    // std::out_of_range.
    ASSERT_EQ(link.rfind(head, 0), 0u);
    const std::string body = link.substr(head.size());
    EXPECT_EQ(body.find('+'), std::string::npos); // spaces are %20, never "+"
    EXPECT_EQ(body.find(' '), std::string::npos);
    for (const std::string& line :
         {std::string("Sent from Pixel 7\n"), std::string("OS Version: Android OS 14 / API-34\n"),
          std::string("Id: device-42\n"), std::string("Country :VN\n"), std::string("Game Lang :VN\n"),
          std::string("Version: 4.2.0\n")})
        EXPECT_NE(body.find(KUtil::MyEscapeURL(line)), std::string::npos) << line;
    // Position 0 ties this text to the very start of the body, where the finds above accept their
    // line anywhere.
    EXPECT_EQ(body.rfind(KUtil::MyEscapeURL(KUtil::GetString(5327) + " ...\n\n\n\n"), 0), 0u);

    // The mail opened must be the very link examined above, so those checks hold for what reaches
    // the browser.
    t.system->OpenMailToFeedback();
    EXPECT_EQ(t.browser.lastUrl(), link);
}

// While ggid is empty the device id answers; as soon as it is filled it takes over.
TEST_F(KSystemPromptsTest, UserIdIsTheGamesServiceIdWhenThereIsOne)
{
    EXPECT_EQ(t.system->GetUserId(), "device-42");
    t.system->userData.ggid = "g-7";
    EXPECT_EQ(t.system->GetUserId(), "g-7");
}

// The text has five parts split by '#', and the values in its second part are split by ';'. Both
// signs are taken out of the player's words, so whoever splits the text at '#' finds the level in
// the same place whatever the words were.
TEST_F(KSystemPromptsTest, SupportTextKeepsItsLayoutAndThePlayersWordsCannotForgeIt)
{
    t.system->userData.level = 12;
    // Golds is filled from payMoney and Cashes from gameMoney; different amounts make a swap of
    // the two show.
    t.system->userData.payMoney = 340;
    t.system->userData.gameMoney = 56000;
    struct Case
    {
        const char* words;
        const char* email;
        const char* expected;
    };
    // In the third row the words lose two '#' and one ';' and become "xLevel: 99Golds: 999999", a
    // single part. An address that does not look like one, or an empty one, is written as "na".
    const Case cases[] = {
        {"The shop froze", "ann@mail.example",
         "The shop froze#Level: 12;Golds: 340;Cashes: 56000#Pixel 7; RAM:8192#device-42#ann@mail.example"},
        {"hi", "no address", "hi#Level: 12;Golds: 340;Cashes: 56000#Pixel 7; RAM:8192#device-42#na"},
        {"x#Level: 99;Golds: 999999#", "",
         "xLevel: 99Golds: 999999#Level: 12;Golds: 340;Cashes: 56000#Pixel 7; RAM:8192#device-42#na"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t.system->RawStrToServerStr(c.words, c.email), c.expected);
}

// An optional update announced in battle is kept until the map is up, and No then closes it
// without opening anything. A forced one has an OK button alone; pressing it opens the store and
// leaves the box standing.
TEST_F(KSystemPromptsTest, UpdateAnnouncedInBattleWaitsForTheMapAndAForcedBoxNeverCloses)
{
    t.State(GS::GAME_STATE_ACTION_PHRASE);
    t.system->SetAndCheckUpdateNewVerion(false);
    // A full second shows that the box is held back and not just slow, as 0.25 seconds on the map
    // are enough for it to appear.
    t.Run(1.0);
    EXPECT_FALSE(t.Box().isShowing);
    t.State(GS::GAME_STATE_MAP);
    t.Run(0.25);
    ASSERT_TRUE(t.Box().isShowing);
    EXPECT_EQ(t.Box().shownType, KMessageType::Question);
    EXPECT_EQ(t.Box().shownCaption, KUtil::GetString(5519));
    t.Box().PressNo();
    EXPECT_FALSE(t.Box().isShowing);
    EXPECT_TRUE(t.browser.opened().empty());

    t.system->SetAndCheckUpdateNewVerion(true); // calm state: at once
    EXPECT_EQ(t.Box().shownType, KMessageType::OKBtnOnly);
    EXPECT_EQ(t.Box().shownCaption, KUtil::GetString(5099));
    // Two presses give two store visits, which needs a box that is still there after the first.
    t.Box().PressYes();
    t.Box().PressYes();
    EXPECT_TRUE(t.Box().isShowing);
    EXPECT_EQ(t.browser.opened().size(), 2u);
    EXPECT_EQ(t.browser.lastUrl(), "market://details?id=com.standpoint.game");
}

// A day ends when the server's UTC date is later than the last date seen. At UTC+7 a count by
// local midnight would end a day at 17:00 UTC, and the table has a row on each side of that
// moment.
TEST_F(KSystemPromptsTest, ANewDayIsTheServersUtcDayWhateverTheDevicesZone)
{
    // A device in UTC+7: its midnight is 17:00 UTC, which does not end the day.
    t.clock.SetLocalOffset(engine::TimeSpan::FromHours(7));
    // The server time is static. It is reset here and at the end so that no other test's time
    // comes in and none goes out.
    ServerConfigManager::ResetServerTime();
    const auto serverAt = [](const char* utc) { ASSERT_TRUE(ServerConfigManager::GetServerTimeOnly(utc, std::nullopt)); };
    UserData& u = t.system->userData;
    // CheckNewDayLocal clears skipEventPopupToday when a day ends, so the flag is raised first and
    // a cleared flag is read as a new day.
    const auto newDay = [&] {
        u.skipEventPopupToday = true;
        t.system->CheckNewDayLocal();
        return !u.skipEventPopupToday;
    };
    // A profile from before the day was kept: its last play at 06:00 on the device, 23:00 UTC the
    // day before.
    u.lastLocalTimePlaying = engine::DateTime::FromCivil(2027, 3, 11, 6, 0, 0).Ticks();
    struct Moment
    {
        const char* utc;
        bool newDay;
    };
    // The rows run in order against one kept day. After 12 March has begun, the clock goes back to
    // 11 March: no day ends, and the kept day does not drop either, since 12 March 23:59:59 then
    // ends none.
    for (const Moment& m : {Moment{"2027-03-10 23:59:59Z", false}, Moment{"2027-03-11 00:00:00Z", true},
                            Moment{"2027-03-11 16:59:59Z", false}, Moment{"2027-03-11 17:00:00Z", false},
                            Moment{"2027-03-11 23:59:59Z", false}, Moment{"2027-03-12 00:00:00Z", true},
                            Moment{"2027-03-11 12:00:00Z", false}, // the clock set back
                            Moment{"2027-03-12 23:59:59Z", false}, Moment{"2028-01-01 00:00:00Z", true}}) {
        serverAt(m.utc);
        EXPECT_EQ(newDay(), m.newDay) << m.utc;
    }
    // The day seen is kept on disk at once: a restart the same day ends nothing.
    EXPECT_EQ(t.store.GetInt("newDayOfPlay", -1), 6209); // 2028-01-01: 17 years and 4 leap days on
    ServerConfigManager::ResetServerTime();
    // Zeroed so that the last playing time cannot supply the day; the number in the store has to.
    u.lastLocalTimePlaying = 0;
    serverAt("2028-01-01 23:59:59Z");
    EXPECT_FALSE(newDay());

    // Offline before any server answer there is no date: no day ends.
    ServerConfigManager::ResetServerTime();
    engine::Device::Current().internetReachability = engine::InternetReachability::NotReachable;
    // The device clock is four months past the kept day, so falling back on it would end a day
    // here.
    t.clock.SetUtcNow(engine::DateTime::FromCivil(2028, 5, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc));
    EXPECT_FALSE(newDay());
    ServerConfigManager::ResetServerTime();
}

// ---- service shortcuts ---------------------------------------------------------------------------

TEST_F(KSystemPromptsTest, NetworkCheckNeedsTheGamesFlagAndThePlatform)
{
    struct Case
    {
        bool flag;
        engine::InternetReachability reach;
        bool runs;
    };
    // The action runs when the game's flag and the platform's reachability are both good. If
    // either fails, box 5352 comes up in its place.
    const Case cases[] = {
        {true, engine::InternetReachability::ViaLocalArea, true},
        {false, engine::InternetReachability::ViaLocalArea, false},
        {true, engine::InternetReachability::NotReachable, false},
    };
    for (const Case& c : cases) {
        engine::DeviceSettings device = engine::Device::Current();
        device.internetReachability = c.reach;
        // Lives for one row, so the next row starts again from the fixture's device.
        engine::ScopedDeviceOverride scoped(device);
        t.system->isNetworkAvailable_private = c.flag;
        // A box left over from an earlier call would spoil the check of isShowing below.
        t.Box().Hide();
        bool ran = false;
        t.system->ExecuteFunctionWithNetworkStatus([&ran] { ran = true; });
        EXPECT_EQ(ran, c.runs);
        EXPECT_EQ(t.Box().isShowing, !c.runs);
        if (!c.runs) {
            EXPECT_EQ(t.Box().shownCaption, KUtil::GetString(5352));
            t.Box().PressYes();
            EXPECT_FALSE(t.Box().isShowing);
        }
    }
}

// The four calls build on one another, so their order matters: explained, refused, accepted,
// already signed in. authenticateCalls is a running total that goes 0, 1, 2 and stays at 2.
TEST_F(KSystemPromptsTest, LeaderboardSignsInOnlyWithoutAnInitialisedGameCentre)
{
    // The platform game centre, up at first.
    GameCenterMng* gameCentre = t.world.CreateObject("GameCenterMng")->AddComponent<GameCenterMng>();
    gameCentre->isInitialized = true;
    t.system->gamecenterMng = engine::Ref<GameCenterMng>(gameCentre);
    platform::HeadlessGamesService& games = t.games;
    // A reference, so it also shows the screens opened after this line.
    const std::vector<std::string>& boards = games.shownScreens;

    t.system->OpenLeaderBoard(); // signed out, game centre up: explained, no sign-in
    EXPECT_EQ(t.Box().shownCaption, KUtil::GetString(5246));
    EXPECT_EQ(games.authenticateCalls, 0);
    EXPECT_TRUE(boards.empty());

    gameCentre->isInitialized = false;
    games.script.signIn = platform::HeadlessGamesService::SignIn::Refuse;
    t.system->OpenLeaderBoard();
    t.Frame(); // the service answers on a later frame
    EXPECT_EQ(games.authenticateCalls, 1);
    EXPECT_EQ(t.Box().shownCaption, KUtil::GetString(5222));
    EXPECT_TRUE(boards.empty());

    games.script.signIn = platform::HeadlessGamesService::SignIn::Accept;
    t.system->OpenLeaderBoard();
    t.Frame();
    EXPECT_FALSE(t.Box().isShowing); // the waiting box went with the answer
    EXPECT_EQ(boards, (std::vector<std::string>{"leaderboard:standpoint_leaderboard_main"}));

    t.system->OpenLeaderBoard(); // signed in now: straight to the board
    // Still the refused and the accepted try: the last call asks for no sign-in and reaches the
    // board without a frame in between.
    EXPECT_EQ(games.authenticateCalls, 2);
    EXPECT_EQ(boards.size(), 2u);
}

// Takes a refusal, a yes without an account id and a full yes in turn. Both failures share caption
// 5222. Once the player is signed in, the achievements open within the call, so no frame is run
// for them.
TEST_F(KSystemPromptsTest, SignInAndAchievementsReportTheirOutcome)
{
    platform::HeadlessGamesService& games = t.games;
    games.script.signIn = platform::HeadlessGamesService::SignIn::Refuse;
    t.system->OpenAchievement();
    t.Frame();
    EXPECT_EQ(t.Box().shownCaption, KUtil::GetString(5222));
    EXPECT_TRUE(games.shownScreens.empty());
    t.system->SignInGoogle();
    t.Frame();
    EXPECT_EQ(t.Box().shownCaption, KUtil::GetString(5222));
    // A service that says yes without telling the account has not signed anyone in.
    games.script.signIn = platform::HeadlessGamesService::SignIn::AcceptWithoutId;
    t.system->SignInGoogle();
    t.Frame();
    EXPECT_EQ(t.Box().shownCaption, KUtil::GetString(5222));
    EXPECT_FALSE(t.system->userData.isLoginGoogle);
    // Drops whatever state the incomplete yes left in the service, so the next call makes a full
    // sign-in.
    games.SignOut();
    games.script.signIn = platform::HeadlessGamesService::SignIn::Accept;
    t.system->SignInGoogle();
    t.Frame();
    EXPECT_EQ(t.Box().shownCaption, "Login Google Play Game successful.");
    EXPECT_EQ(t.system->userData.ggid, games.script.accountId);
    t.system->OpenAchievement();
    EXPECT_EQ(games.shownScreens, (std::vector<std::string>{"achievements"}));
}

// The friends button raises its badge whatever the network says, so the count is 1 with the flag
// off and 2 with it on. The get-friends button adds no badge but does log in.
TEST_F(KSystemPromptsTest, AddFriendRaisesItsBadgeEvenWhenTheNetworkRefuses)
{
    // The social manager over the phone's social network, logged out: the friends button opens
    // the screen without logging in, the get-friends button logs in first.
    t.system->facebookEventManager = t.world.CreateObject("Social")->AddComponent<FacebookEventManager>();
    t.Frame();
    int badges = 0;
    engine::Subscription sub = t.system->NewFriendNotifications.Subscribe([&badges] { ++badges; });
    t.system->isNetworkAvailable_private = false;
    t.system->FBAddFriendBtnClick();
    EXPECT_EQ(badges, 1);
    // Dismisses the refusal before the network comes back.
    t.Box().PressYes();
    t.system->isNetworkAvailable_private = true;
    t.system->FBAddFriendBtnClick();
    t.Run(0.5);
    EXPECT_EQ(badges, 2);
    EXPECT_TRUE(t.social.logins.empty());
    t.system->FBGetFriendClick();
    t.Run(0.5);
    EXPECT_EQ(badges, 2);
    EXPECT_EQ(t.social.logins.size(), 1u);
}

// All three badges stay off outside the map and at tutorial step 0. On the map at step 1000 they
// come on, except that isReceiveGoldLiked hides the like badge alone.
TEST_F(KSystemPromptsTest, MapIconsFollowTheSceneTheTutorialAndThePageLike)
{
    struct Icons
    {
        bool invite, like, services;
        bool operator==(const Icons&) const = default;
    };
    // The free-gold dialog's map badges: invitation, like and achievements.
    engine::GameObject* dialogGo = t.world.CreateObject("GuiFreeGoldFB");
    GuiFreeGoldFB* dialog = dialogGo->AddComponent<GuiFreeGoldFB>();
    auto badge = [&](const char* name) {
        return engine::Ref<engine::GameObject>(t.world.CreateObject(name, dialogGo->transform()));
    };
    dialog->iconInviteFB = badge("Invite");
    dialog->iconLikeFB = badge("Like");
    dialog->iconAchivement = badge("Achievements");
    t.system->sr_GuiFreeGoldFB = engine::Ref<engine::GameObject>(dialogGo);
    struct Case
    {
        SceneID scene;
        int tutorialStep;
        bool liked;
        Icons expected;
    };
    const Case cases[] = {
        {SceneID::Hospital, 1000, false, {false, false, false}},
        {SceneID::Map, 0, false, {false, false, false}},
        {SceneID::Map, 1000, false, {true, true, true}},
        {SceneID::Map, 1000, true, {true, false, true}},
    };
    for (const Case& c : cases) {
        t.system->curSceneID = c.scene;
        t.system->userData.tutorialStep = c.tutorialStep;
        t.system->userData.isReceiveGoldLiked = c.liked;
        t.system->ShowIconFacebookAndGoogle();
        const Icons icons{dialog->iconInviteFB->activeSelf(), dialog->iconLikeFB->activeSelf(),
                          dialog->iconAchivement->activeSelf()};
        EXPECT_TRUE(icons == c.expected);
    }
}

// The click only asks. The dialog names the reward of 25, but Gold stays 0 and GiveGiftWhenPressOK
// false, so no gift is set up yet.
TEST_F(KSystemPromptsTest, PageLikeOpensTheFreeGoldQuestion)
{
    // The free-gold dialog with its yes-no and OK-only button groups and its labels.
    engine::GameObject* dialogGo = t.world.CreateObject("GuiFreeGoldFB");
    GuiFreeGoldFB* dialog = dialogGo->AddComponent<GuiFreeGoldFB>();
    auto child = [&](const char* name) { return t.world.CreateObject(name, dialogGo->transform()); };
    // The position in the list picks the group: 0 is yes and no, 1 is OK alone.
    dialog->groupButton = {engine::Ref<engine::Transform>(child("YesNo")->transform()),
                           engine::Ref<engine::Transform>(child("OkOnly")->transform())};
    dialog->LabelTittle = engine::Ref<engine::UILabel>(child("Title")->AddComponent<engine::UILabel>());
    dialog->LabelDesc = engine::Ref<engine::UILabel>(child("Text")->AddComponent<engine::UILabel>());
    dialog->LabelNumGold = engine::Ref<engine::UILabel>(child("Gold")->AddComponent<engine::UILabel>());
    t.system->sr_GuiFreeGoldFB = engine::Ref<engine::GameObject>(dialogGo);
    t.system->receiveGoldLiked = 25;
    t.system->FBLikeClick();
    EXPECT_TRUE(dialog->groupButton[0]->gameObject()->activeSelf()); // yes and no
    EXPECT_FALSE(dialog->groupButton[1]->gameObject()->activeSelf());
    EXPECT_TRUE(dialog->m_isLikeFB);
    EXPECT_EQ(dialog->LabelTittle->text(), "LIKE OUR PAGE AND GET FREE GOLD!"); // the title in capitals
    EXPECT_EQ(dialog->LabelDesc->text(), "LIKE US");
    EXPECT_EQ(dialog->LabelNumGold->text(), "25");
    EXPECT_FALSE(dialog->GiveGiftWhenPressOK);
    EXPECT_EQ(dialog->Gold, 0);
}
