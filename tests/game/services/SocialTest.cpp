/*
 * Runs the social features against a scripted network: invitations, the like reward, friend lists,
 * publish permission and app events. A test puts replies, errors or a dialog outcome into
 * t.social, makes the call and runs a frame so that the answer arrives before the checks. Results
 * are read from the profile's friend lists, the key-value store, the system's flags and the
 * requests the network recorded. Replies are found by the request's text, so the scripted keys
 * must match what the game asks for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/core/KUtil.h"
#include "game/profile/FacebookFriendList.h"
#include "game/services/FacebookEventManager.h"
#include "game/services/GuiFreeGoldFB.h"
#include "tests/game/core/KSystemTestWorld.h"

namespace {

// The central object with its social manager over a scripted social network, logged in.
class SocialTest : public ::testing::Test
{
protected:
    // The manager and the free-gold object are registered on the system before the first frame, so
    // code run by that frame finds both. Login is a separate step, because some tests check
    // behaviour that needs none.
    void SetUp() override
    {
        t.system->isDataLoadOK = true;
        social = t.world.CreateObject("Social")->AddComponent<FacebookEventManager>();
        t.system->facebookEventManager = social;
        freeGoldObject = t.world.CreateObject("FreeGold");
        freeGold = freeGoldObject->AddComponent<GuiFreeGoldFB>();
        t.system->sr_GuiFreeGoldFB = freeGoldObject;
        t.system->idFanpapeFacebook = "page1";
        t.Frame();
    }
    void LogIn()
    {
        // The login is answered on a frame, so the state is checked only after one has run.
        social->facebookManager->CallFBLogin({});
        t.Frame();
        ASSERT_TRUE(t.social.IsLoggedIn());
    }
    // The profile's lists are optional and are created empty on first use. The result refers into
    // the profile itself, so writing through it changes what the game sees.
    FacebookFriendList& Lists()
    {
        if (!t.system->userData.friendlist)
            t.system->userData.friendlist.emplace();
        return *t.system->userData.friendlist;
    }

    KSystemTestWorld t;
    FacebookEventManager* social = nullptr;
    engine::GameObject* freeGoldObject = nullptr;
    GuiFreeGoldFB* freeGold = nullptr;
};

} // namespace

TEST(FacebookFriendListTest, InvitedIdsAreWholePiecesAndTheListsJoinAsKept)
{
    FacebookFriendList lists;
    lists.AddFriendIdToInvitedList("x");
    EXPECT_EQ(lists.strInvitedList, "x");
    lists.AddFriendIdToInvitedList("a");
    EXPECT_EQ(lists.strInvitedList, "x;a");
    // A kept string may already end in a separator. Adding 1 and 2 to "u1;" gives "u1;;1;2": the
    // empty piece stays, and the ids on both sides of it must still be found.
    lists.strInvitedList = "u1;";
    lists.AddFriendIdToInvitedList(std::vector<std::string>{"1", "2"});
    EXPECT_EQ(lists.strInvitedList, "u1;;1;2");
    // An empty batch must not even add a separator.
    lists.AddFriendIdToInvitedList(std::vector<std::string>{});
    EXPECT_EQ(lists.strInvitedList, "u1;;1;2");
    // A piece is an id only as a whole: "u" and "11" are other people.
    const std::pair<const char*, bool> ids[] = {{"u1", true},  {"1", true}, {"2", true}, {"u", false},
                                                {"11", false}, {"", false}, {";", false}};
    // The empty id is refused although the string does contain an empty piece between its two
    // separators.
    for (const auto& [id, invited] : ids)
        EXPECT_EQ(lists.IsIdAvailableInInvitedList(id), invited) << id;

    FBUserList list;
    list.AddFriend({"a", "A", "", nullptr});
    list.AddFriend({"b", "B", "", nullptr});
    // Here a separator follows every id, the last one too, unlike the invited list, which puts it
    // between ids.
    EXPECT_EQ(list.ToDBString(), "a;b;");
    // Removal goes by id: "A" is only the friend's name, so nothing is removed.
    EXPECT_FALSE(list.RemoveFriend("A"));
    EXPECT_TRUE(list.RemoveFriend("a"));
    EXPECT_EQ(list.ToDBString(), "b;");
}

TEST_F(SocialTest, AnInvitationIsRecordedOnlyOnceSentAndAddsToWhatWasKept)
{
    LogIn();
    Lists().strInvitedList = "old1;old2";
    // The part of the picture's file name before the underscore, abc1234, is what a sent
    // invitation records for this friend.
    Lists().AddInfoToInvitableList({"inv-1", "Jun", "https://p.example.com/x/abc1234_q.jpg?s=1", nullptr});
    FacebookManager& manager = *social->facebookManager;

    t.social.appRequest = "cancel";
    manager.listNameToInvite = {"Friend1"};
    manager.DoAppRequest("me", {"inv-1"});
    EXPECT_EQ(Lists().strInvitedList, "old1;old2"); // nothing before the answer
    t.Frame();
    EXPECT_EQ(Lists().strInvitedList, "old1;old2"); // nor after a cancelled one
    EXPECT_FALSE(t.store.HasKey("FriendInvited"));
    // The names are dropped after a cancelled dialog too, so they cannot carry over into the next
    // invitation.
    EXPECT_TRUE(manager.listNameToInvite.empty());
    ASSERT_EQ(t.social.appRequests.size(), 1u);
    EXPECT_EQ(t.social.appRequests[0].to, (std::vector<std::string>{"inv-1"}));
    EXPECT_EQ(t.social.appRequests[0].maxRecipients, 100);

    t.social.appRequest = "send";
    // The ticked id leads to the entry added above, and from its picture address to abc1234.
    manager.listToInvite = {"inv-1"};
    manager.DoAppRequest("me", {"inv-1"});
    t.Frame();
    // The union: the kept ids, the ticked friend's unique id from the picture address, and the
    // recipient the social network reports.
    const std::vector<std::string> kept = KUtil::String2List(Lists().strInvitedList);
    EXPECT_EQ(kept, (std::vector<std::string>{"old1", "old2", "abc1234", "inv-1"}));
    // The store receives the same joined text as the profile; after the cancelled request the key
    // did not exist at all.
    EXPECT_EQ(t.store.GetString("FriendInvited"), Lists().strInvitedList);
    EXPECT_TRUE(manager.listToInvite.empty());

    // Inviting the same friend again keeps one entry of each.
    manager.DoAppRequest("me", {"inv-1"});
    t.Frame();
    EXPECT_EQ(KUtil::String2List(Lists().strInvitedList).size(), 4u);
}

TEST_F(SocialTest, TheLikeRewardIsPaidOnceAndAFailedCheckKeepsTheOffer)
{
    LogIn();
    t.system->receiveGoldLiked = 5;
    const int32_t gold = t.system->payMoney();
    t.social.graphErrors["me/likes/page1"] = "timeout";
    // Set as if a check were under way. A failed answer has to clear it as well, while paying
    // nothing and leaving the reward open.
    freeGold->isChecking = true;
    FacebookEventManager::RecheckLikeOnResume(); // back from the fan page
    t.Frame();
    EXPECT_EQ(t.system->payMoney(), gold);
    EXPECT_FALSE(t.system->isReceiveGoldLiked());
    EXPECT_FALSE(freeGold->isChecking);

    t.social.graphErrors.clear();
    // An empty data array is a valid answer meaning "not liked", unlike the error above; neither
    // may pay.
    t.social.graphReplies["me/likes/page1"] = R"({"data": []})"; // not liked
    social->CheckLikedPage(false);
    t.Frame();
    EXPECT_EQ(t.system->payMoney(), gold);
    EXPECT_FALSE(t.system->isReceiveGoldLiked());

    t.social.graphReplies["me/likes/page1"] = R"({"data": [{"id": "page1"}]})";
    // The second round finds the reward already received, so the total is gold + 5 and not gold +
    // 10.
    for (int i = 0; i < 2; ++i) {
        social->CheckLikedPage(false);
        t.Frame();
    }
    EXPECT_EQ(t.system->payMoney(), gold + 5);
    EXPECT_TRUE(t.system->isReceiveGoldLiked());
}

TEST_F(SocialTest, FriendsRepliesFillTheListsAndAFailedPictureDoesNotStopTheOthers)
{
    LogIn();
    // The key is the whole request, so a change to its fields, their order or the limit would miss
    // this reply.
    t.social.graphReplies["/me/friends?fields=id,first_name,last_name&limit=100"] =
        R"({"data": [{"id": "1", "first_name": "A", "last_name": "One"},
                     {"id": "2", "first_name": "B", "last_name": "Two"},
                     {"id": "3", "first_name": "C", "last_name": "Three"}]})";
    // A picture takes two steps: this reply gives its address, then the address is loaded. Friend
    // 2 gets an address like the others and fails only at the second step.
    for (const char* id : {"1", "2", "3"})
        t.social.graphReplies[KUtil::GetPictureURL(id, 160, 160)] =
            std::string(R"({"data": {"url": "https://p.example.com/)") + id + R"(.jpg"}})";
    t.social.failingPictures["https://p.example.com/2.jpg"] = true;
    social->facebookManager->GetFriendList();
    t.Frame();
    FacebookFriendList& lists = Lists();
    ASSERT_EQ(lists.CountMyFriendList(), 3);
    EXPECT_EQ(lists.fbMyFriends.flist[1].fbName, "B Two");
    EXPECT_TRUE(lists.fbMyFriends.isCache);
    // No reply is scripted for the invitable friends, yet their list must be marked as well.
    EXPECT_TRUE(lists.fbInvitableList.isCache);
    // The names are there after one frame; the pictures are loaded over the following ones.
    t.Run(3.0);
    EXPECT_TRUE(lists.fbMyFriends.flist[0].avatarWasSeted());
    EXPECT_FALSE(lists.fbMyFriends.flist[1].avatarWasSeted());
    EXPECT_TRUE(lists.fbMyFriends.flist[2].avatarWasSeted());
    EXPECT_FALSE(social->requestLoadAvatar); // done with both lists
    // The list is fetched once per run.
    const size_t asked = t.social.graphRequests.size();
    // No frame is needed here: the number of requests is compared straight after the call, so even
    // starting one would fail the test.
    social->facebookManager->GetFriendList();
    EXPECT_EQ(t.social.graphRequests.size(), asked);
}

TEST_F(SocialTest, PublishPermissionFollowsTheReplyAndTheRawReplyIsNeverLogged)
{
    social->checkPublishPermissionGranted(R"({"granted_permissions": ["public_profile"]})");
    EXPECT_FALSE(t.system->isGrantedFacebookPublishActions);
    // A permission listed as both granted and declined counts as not granted.
    social->checkPublishPermissionGranted(
        R"({"granted_permissions": ["publish_to_groups"], "declined_permissions": ["publish_to_groups"]})");
    EXPECT_FALSE(t.system->isGrantedFacebookPublishActions);
    social->checkPublishPermissionGranted(R"({"granted_permissions": ["publish_to_groups"]})");
    EXPECT_TRUE(t.system->isGrantedFacebookPublishActions);

    std::vector<std::string> lines;
    engine::Log::Sink previous =
        engine::Log::SetSink([&lines](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    const bool saved = FacebookEventManager::USE_PERMISSION_FACEBOOK;
    FacebookEventManager::USE_PERMISSION_FACEBOOK = true;
    // With the flow switched on and the grant taken away, the action cannot rely on the permission
    // the test gave earlier.
    t.system->isGrantedFacebookPublishActions = false;
    LogIn();
    bool done = false;
    social->DoPublishAction([&done] { done = true; });
    t.Frame();
    FacebookEventManager::USE_PERMISSION_FACEBOOK = saved;
    // The sink writes into a local vector by reference, so it must be taken out before the test
    // ends.
    engine::Log::SetSink(previous);
    EXPECT_TRUE(done);
    for (const std::string& line : lines)
        EXPECT_EQ(line.find(t.social.tokenText), std::string::npos) << line;
}

TEST_F(SocialTest, AppEventsReachTheSdkWithTheDebugPrefixOnlyWhenAsked)
{
    // The values are typed here but reach the SDK as text: 3 becomes "3" and true becomes "true".
    AppEventParameters parameters = {{"Level", 3}, {"Paid", true}};
    social->LogEvent("Win battle", 1.0f, &parameters);
    // The flag is read when an event is logged, so only the event between these two assignments
    // gets the prefix.
    t.system->isUsedLogAsDebugging = true;
    social->LogEvent("Stop game");
    t.system->isUsedLogAsDebugging = false;
    social->LogPurchase(4.99f, nullptr);
    ASSERT_GE(t.social.events.size(), 3u);
    const auto& events = t.social.events;
    // Counted from the back, because events logged before this test's three may come first: the
    // win is third from the end, the stop second and the purchase last.
    const auto& win = events[events.size() - 3];
    EXPECT_EQ(win.name, "Win battle");
    EXPECT_EQ(win.parameters.at("Level"), "3");
    EXPECT_EQ(win.parameters.at("Paid"), "true");
    EXPECT_EQ(events[events.size() - 2].name, "[QCTesting] Stop game");
    EXPECT_FALSE(events[events.size() - 2].valueToSum);
    // The purchase was logged without parameters, so the currency is filled in by the manager's
    // side of the call.
    EXPECT_EQ(events.back().parameters.at("fb_currency"), "USD");
}
