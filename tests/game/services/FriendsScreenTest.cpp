#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/DeviceSettings.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/core/KUtil.h"
#include "game/profile/FacebookFriendList.h"
#include "game/services/FacebookEventManager.h"
#include "game/services/FriendItem.h"
#include "game/services/FriendItemEvent.h"
#include "game/services/GuiFBEvent.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/GuiManager.h"
#include "tests/game/core/KSystemTestWorld.h"

namespace {

// The friends screen built from its template by the screen manager, over the game's own social
// scenario (content/Social/Scenarios/default.json), opened the way the map's friends button does.
class FriendsScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::DeviceSettings online = engine::Device::Current();
        online.internetReachability = engine::InternetReachability::ViaLocalArea;
        device = std::make_unique<engine::ScopedDeviceOverride>(online);
        t.system->isNetworkAvailable_private = true;
        t.system->isDataLoadOK = true;
        const std::optional<std::string> scenario = engine::Resources::LoadText("Social/Scenarios/default");
        ASSERT_TRUE(scenario);
        std::string error;
        ASSERT_TRUE(t.social.LoadScenario(*scenario, &error)) << error;
        engine::GameObject* cameraGo = t.world.CreateObject("_UICamera");
        gui = t.world.CreateObject("GuiManager")->AddComponent<GuiManager>();
        gui->_UIcamera = cameraGo->AddComponent<engine::UICamera>();
        social = t.world.CreateObject("Social")->AddComponent<FacebookEventManager>();
        t.system->facebookEventManager = social;
        t.Frame();
    }
    GuiFBEvent& Screen() { return *gui->lazyScreen<GuiFBEvent>(LazyScreen::guiFriendListEvent); }
    std::string Text(const engine::Ref<engine::UILabel>& label) { return label ? label->text() : "<none>"; }

    std::unique_ptr<engine::ScopedDeviceOverride> device;
    KSystemTestWorld t;
    GuiManager* gui = nullptr;
    FacebookEventManager* social = nullptr;
};

} // namespace

TEST_F(FriendsScreenTest, LoggedOutTheScreenOpensEmptyThenTheLogInFillsItAndPaysTheFirstLogInOnce)
{
    t.system->FBAddFriendBtnClick(); // logged out, no log-in asked: the screen opens at once
    GuiFBEvent& screen = Screen();
    EXPECT_EQ(t.system->subMapState(), SubMapState::MAP_STATE_FRIENDLIST);
    FriendItemEvent& mine = *screen.myFriendBoard;
    EXPECT_EQ(Text(mine.emptyWarning), KUtil::GetString(5388));
    EXPECT_TRUE(mine.buttonInvite->gameObject()->activeSelf()); // the log-in button
    EXPECT_EQ(Text(mine.lbFirstTimeRewardHint), KUtil::ParseString(5634, 10));
    EXPECT_EQ(Text(screen.invitableFriendBoard->emptyWarning), KUtil::GetString(5241));
    EXPECT_TRUE(t.social.graphRequests.empty());

    const int32_t gold = t.system->payMoney();
    mine.OnBtnLoginFBClick();
    t.Run(1.0);
    EXPECT_TRUE(t.social.IsLoggedIn());
    EXPECT_EQ(t.system->payMoney(), gold + 10);
    EXPECT_TRUE(t.system->userData.IsGetGoldFor1stLoginFB);
    ASSERT_EQ(mine.listFriendItem.size(), 3u);
    EXPECT_EQ(mine.listFriendItem[0]->friendName->text(), "Mara Quill");
    // Three friends who play: 3 of 20 and the first marker's 10 gold, claimable.
    EXPECT_EQ(Text(screen.currentProgress), "3");
    EXPECT_EQ(Text(screen.totalRequest), "20");
    EXPECT_EQ(Text(screen.rewardAmount), "10");
    EXPECT_EQ(screen.currentMarker, 0);

    // A second log-in pays nothing more.
    mine.OnBtnLoginFBClick();
    t.Run(1.0);
    EXPECT_EQ(t.system->payMoney(), gold + 10);
}

// Opening the screen switches on everything under it: the boards' row templates stay hidden (they
// would lie over the rows and take their taps), and each friend's row shows the picture the
// social network sent for that friend, not a sprite no atlas holds.
TEST_F(FriendsScreenTest, TheRowsShowTheirFriendsPicturesAndTheTemplatesStayHidden)
{
    t.system->FBAddFriendBtnClick();
    GuiFBEvent& screen = Screen();
    FriendItemEvent& mine = *screen.myFriendBoard;
    mine.OnBtnLoginFBClick();
    t.Run(1.0);
    t.system->FBAddFriendBtnClick();
    social->LoadAllAvatars();
    t.Run(5.0);
    for (FriendItemEvent* board : {&mine, screen.invitableFriendBoard.Get()})
        EXPECT_FALSE(board->templateItem->activeSelf()) << board->gameObject()->name();
    ASSERT_EQ(mine.listFriendItem.size(), 3u);
    for (const engine::Ref<FriendItem>& row : mine.listFriendItem) {
        const engine::UISprite& avatar = *row->friendAvatar;
        ASSERT_NE(avatar.picture(), nullptr) << row->friendName->text();
        EXPECT_EQ(avatar.picture()->width, 64) << "the headless network's portrait";
        EXPECT_TRUE(engine::Texture2D::Find(avatar.picture()->texture)) << row->friendName->text();
    }
}

TEST_F(FriendsScreenTest, TheClaimPaysTheReachedMarkerOnceAndNoMarkerNotReached)
{
    t.system->FBAddFriendBtnClick();
    GuiFBEvent& screen = Screen();
    screen.myFriendBoard->OnBtnLoginFBClick();
    t.Run(1.0);
    ASSERT_EQ(screen.currentMarker, 0); // three friends play: the first marker (3 friends, 10 gold)
    const int32_t gold = t.system->payMoney();
    screen.OnBtnClaimClick();
    EXPECT_EQ(t.system->payMoney(), gold + 10);
    EXPECT_EQ(t.system->userData.getRewardsFriendsInfo, (std::vector<int32_t>{1, 0, 0, 0}));
    EXPECT_EQ(screen.currentMarker, -1);
    EXPECT_EQ(Text(screen.rewardAmount), "20"); // the next marker's gold, 10 friends away
    EXPECT_FALSE(screen.claimButton->isEnabled());
    // The next marker is not reached: another tap pays nothing.
    screen.OnBtnClaimClick();
    EXPECT_EQ(t.system->payMoney(), gold + 10);
    EXPECT_EQ(t.system->userData.getRewardsFriendsInfo, (std::vector<int32_t>{1, 0, 0, 0}));
}

TEST_F(FriendsScreenTest, TickedFriendsAreInvitedTheirRowsGoAndLeavingEndsTheInviteTutorial)
{
    social->facebookManager->CallFBLogin({});
    t.Frame();
    // The invitable list is asked for on its own (the friends reply marks both fetched).
    social->facebookManager->AskAllFriendsHaveNotSeenKorvax();
    t.Frame();
    t.system->FBAddFriendBtnClick();
    t.Run(0.5);
    GuiFBEvent& screen = Screen();
    FriendItemEvent& invitable = *screen.invitableFriendBoard;
    ASSERT_EQ(invitable.listFriendItem.size(), 2u);
    // The invite tab itself opens the request dialog; the board is looked at directly.
    invitable.gameObject()->SetActive(true);
    EXPECT_FALSE(invitable.buttonInvite->isEnabled());

    FriendItem& first = *invitable.listFriendItem[0];
    first.OnClickFriendItem();
    first.OnClickFriendItem(); // ticked and unticked: the lists are as before
    EXPECT_TRUE(social->facebookManager->listToInvite.empty());
    EXPECT_TRUE(t.system->listToInviteByUniqueId.empty());
    first.OnClickFriendItem();
    EXPECT_EQ(social->facebookManager->listToInvite, (std::vector<std::string>{"inv-1"}));
    t.Run(0.2);
    EXPECT_TRUE(invitable.buttonInvite->isEnabled());
    invitable.OnBtnInviteClick();
    t.Run(0.3);
    ASSERT_EQ(invitable.listFriendItem.size(), 1u); // the invited row is gone
    EXPECT_EQ(invitable.listItemObj[0]->name(), "Friend2");
    const FacebookFriendList& lists = *t.system->userData.friendlist;
    EXPECT_TRUE(lists.IsIdAvailableInInvitedList("aa01bcd")); // the picture address's unique id
    EXPECT_TRUE(lists.IsIdAvailableInInvitedList("inv-1"));   // the recipient the network reported
    EXPECT_FALSE(lists.IsIdAvailableInInvitedList("inv-2"));
    EXPECT_EQ(t.store.GetString("FriendInvited"), lists.strInvitedList);

    KTutorialManager::isActiveTutorial2 = true;
    screen.OnBtnExitClick();
    EXPECT_FALSE(KTutorialManager::isActiveTutorial2);
    EXPECT_EQ(t.system->subMapState(), SubMapState::MAP_STATE_NONE);
}

// Picture addresses too short to carry an id give no id: ticking and inviting one such friend
// records the friend the network reported and nothing that would stand for the others.
TEST_F(FriendsScreenTest, FriendsWithoutAnIdInTheirPictureAreInvitedOneByOne)
{
    std::string scenario = *engine::Resources::LoadText("Social/Scenarios/default");
    for (const char* id : {"aa01bcd_q.jpg", "aa02bcd_q.jpg"}) {
        const std::size_t at = scenario.find(id);
        ASSERT_NE(at, std::string::npos) << id;
        scenario.replace(at, std::string(id).size(), "aq.jpg"); // six characters: no id
    }
    std::string error;
    ASSERT_TRUE(t.social.LoadScenario(scenario, &error)) << error;
    social->facebookManager->CallFBLogin({});
    t.Frame();
    social->facebookManager->AskAllFriendsHaveNotSeenKorvax();
    t.Frame();
    t.system->FBAddFriendBtnClick();
    t.Run(0.5);
    FriendItemEvent& invitable = *Screen().invitableFriendBoard;
    ASSERT_EQ(invitable.listFriendItem.size(), 2u);
    invitable.gameObject()->SetActive(true);
    invitable.listFriendItem[0]->OnClickFriendItem();
    EXPECT_TRUE(t.system->listToInviteByUniqueId.empty());
    t.Run(0.2);
    invitable.OnBtnInviteClick();
    t.Run(0.3);
    ASSERT_EQ(invitable.listFriendItem.size(), 1u) << "the friend not invited is still offered";
    EXPECT_EQ(invitable.listFriendItem[0]->friendId, "inv-2");
    EXPECT_TRUE(t.system->listToInviteByUniqueId.empty());
    const FacebookFriendList& lists = *t.system->userData.friendlist;
    EXPECT_EQ(lists.strInvitedList, "inv-1");
}

TEST_F(FriendsScreenTest, TheSocialNoticesHaveTheirTexts)
{
    // What the friends screen, the invitations and the shares tell, in English.
    const std::pair<std::string, std::string> texts[] = {
        {KUtil::ParseString(5653, 2), "Invitation sent to 2 friends!"},
        {KUtil::GetString(5652), "Invitation cancelled."},
        {KUtil::ParseString(5350, 3), "3 friends"},
        {KUtil::ParseString(5634, 10), "Log in and get 10 gold!"},
        {KUtil::GetString(5354), "The friends list could not be loaded. Please try again later."},
        {KUtil::GetString(5654), "Shared!"},
        {KUtil::GetString(5655), "Sharing failed. Please try again later."},
        {KUtil::GetString(5526), "The game was not allowed to post for you."},
        {KUtil::GetString(5233), "No internet connection. Please connect and try again."},
    };
    for (const auto& [shown, expected] : texts)
        EXPECT_EQ(shown, expected);
}
