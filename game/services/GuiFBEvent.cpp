/*
 * Drives the friends screen from opening to closing. ShowFriendList either fills the boards at
 * once through ChildInit or starts a wait, which PhysicsUpdate ends when both friend lists are
 * cached or the time runs out. CheckCurrentFriendToClaimRewards works out which friend-count
 * marker can be paid and redraws the progress, and OnBtnClaimClick pays the marker it finds. The
 * lists, the claimed marks and the sub-map state live in KSystem, so they outlast the screen.
 * Handlers are reached by the message names given in the constructor, and widget references are
 * tested before use because a scene may leave them unset.
 */
#include "game/services/GuiFBEvent.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/core/GameState.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/map/ControlMap2D.h"
#include "game/player/ReviveUI.h"
#include "game/profile/Currencies.h"
#include "game/profile/FacebookFriendList.h"
#include "game/profile/ProfileSave.h"
#include "game/services/FacebookEventManager.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/ManualScale.h"

namespace {

// Null without a GuiManager or its scale component; the two layout handlers then leave the scene's
// layout as it is.
const ManualScale* Scale()
{
    GuiManager* gui = GuiManager::Existing();
    return gui ? gui->manualScale.Get() : nullptr;
}

// The selected tab is the disabled one, so it cannot be pressed again while its board is open.
void SetTab(engine::UIButton* tab, bool selected)
{
    if (!tab)
        return;
    tab->isEnabled(!selected);
    tab->SetState(selected ? engine::UIButtonColor::State::Disabled : engine::UIButtonColor::State::Normal, true);
}

// A missing KSystem or a profile without a friend list counts as not cached, so the screen keeps
// waiting instead of showing empty boards.
bool BothListsCached()
{
    const KSystem* system = KSystem::instance();
    return system && system->userData.friendlist && system->userData.friendlist->fbMyFriends.isCache &&
           system->userData.friendlist->fbInvitableList.isCache;
}

void SetText(const engine::Ref<engine::UILabel>& label, std::string text)
{
    if (engine::UILabel* l = label.Get())
        l->text(std::move(text));
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active)
{
    if (engine::GameObject* g = go.Get())
        g->SetActive(active);
}

} // namespace

// Handlers are looked up by these texts, so a renamed method must keep its text unless the senders
// change as well.
GuiFBEvent::GuiFBEvent()
{
    RegisterMessage<GuiFBEvent>("Init", &GuiFBEvent::Init);
    RegisterMessage<GuiFBEvent>("AutoScaleIphoneX", &GuiFBEvent::AutoScaleIphoneX);
    RegisterMessage<GuiFBEvent>("AutoScale34", &GuiFBEvent::AutoScale34);
    RegisterMessage<GuiFBEvent>("TabMyFriend_Click", &GuiFBEvent::TabMyFriend_Click);
    RegisterMessage<GuiFBEvent>("TabInvitableFriend_Click", &GuiFBEvent::TabInvitableFriend_Click);
    RegisterMessage<GuiFBEvent>("OnBtnExitClick", &GuiFBEvent::OnBtnExitClick);
    RegisterMessage<GuiFBEvent>("OnBtnClaimClick", &GuiFBEvent::OnBtnClaimClick);
}

void GuiFBEvent::Init()
{
    // Bounded by both the scene's markers and the table, so a scene with fewer markers is fine.
    // Marker 0 passes 3 into text 5350, marker 1 passes 10.
    for (size_t i = 0; i < friendMarker.size() && i < INVITE_FRIEND_MARKER.size(); ++i)
        if (engine::GameObject* marker = friendMarker[i].Get())
            if (engine::Transform* child = marker->transform()->Find("Friends"))
                if (engine::UILabel* label = child->gameObject()->GetComponent<engine::UILabel>())
                    label->text(
                        KUtil::ParseString(5350, INVITE_FRIEND_MARKER[i][INVITE_FRIEND_MARKER_FRIENDNUM_INDEX]));
}

void GuiFBEvent::AutoScaleIphoneX()
{
    const ManualScale* scale = Scale();
    if (!scale || !scale->isIphoneX)
        return;
    // The shift is relative to the current position, so each call moves the button another 50
    // units.
    if (engine::Transform* exit = btnExitFB.Get())
        exit->localPosition(exit->localPosition() + engine::Vector3(50.0f, 0.0f, 0.0f));
}

void GuiFBEvent::AutoScale34()
{
    const ManualScale* scale = Scale();
    if (!scale || !scale->isScale)
        return;
    // The positions and scales assigned here are absolute, apart from coordinates carried over
    // unchanged, so a second call leaves them the same.
    if (engine::Transform* info = infoPanelFB.Get()) {
        info->localScale(engine::Vector3(0.85f, 0.85f, 1.0f));
        info->localPosition(engine::Vector3(10.0f, info->localPosition().y, info->localPosition().z));
    }
    for (engine::Transform* panel : {myFriendsPanelFB.Get(), inFriendsPanelFB.Get()})
        if (panel) {
            panel->localPosition(engine::Vector3(-35.0f, 36.0f, panel->localPosition().z));
            // Keeps the first two components of the clip region and replaces only the last two.
            if (engine::UIPanel* clip = panel->gameObject()->GetComponent<engine::UIPanel>())
                clip->baseClipRegion = engine::Vector4(clip->baseClipRegion.x, clip->baseClipRegion.y, 530.0f, 390.0f);
        }
    for (engine::Transform* container : {myFriendsContainerFB.Get(), inFriendsContainerFB.Get()})
        if (container) {
            container->localScale(engine::Vector3(0.8f, 0.8f, 1.0f));
            container->localPosition(engine::Vector3(0.0f, 137.0f, 0.0f));
        }
    ManualScale::SetUpButton(btnInviteFB.Get(), 0.8f, 178.0f, -244.0f);
    ManualScale::SetUpButton(btnExitFB.Get(), 0.8f, 29.0f, 281.0f);
    if (engine::Transform* tags = tagGroupFB.Get())
        tags->localPosition(engine::Vector3(7.0f, 253.0f, tags->localPosition().z));
}

int32_t GuiFBEvent::currentNumOfFriend() const
{
    const KSystem* system = KSystem::instance();
    if (!system)
        return 0;
    const int32_t playing = system->userData.friendlist ? system->userData.friendlist->CountMyFriendList() : 0;
    const int32_t joined = system->userData.numOfOtherFriend;
    // Compares before adding, because signed overflow is undefined. With 5 playing, the limit for
    // joined is INT32_MAX - 5; anything above it gives INT32_MAX. The test relies on the playing
    // count not being negative.
    return joined > INT32_MAX - playing ? INT32_MAX : playing + joined;
}

bool GuiFBEvent::IsShowing() const
{
    const engine::GameObject* go = gameObject();
    // Being active is not enough: a screen scaled to half its width or less counts as closed.
    return go && go->activeInHierarchy() && go->transform()->localScale().x > 0.5f;
}

void GuiFBEvent::ShowFriendList(bool forceShowWithoutFB)
{
    KSystem* system = KSystem::instance();
    // Takes the sub-map state only when nobody holds it, so opening the friends screen over
    // another sub-map screen does not overwrite that screen's state.
    if (system && system->subMapState() == SubMapState::MAP_STATE_NONE) {
        system->subMapState(SubMapState::MAP_STATE_FRIENDLIST);
        system->CheckForHidingAd();
    }
    if (GuiManager* gui = GuiManager::Existing())
        gui->ShowShow(gameObject());
    // Turns on every child, including ones meant to stay hidden. The calls that switch parts off
    // must therefore come after it, or they would be undone.
    if (gameObject())
        gameObject()->SetActiveRecursively(true);
    // The boards' row templates came on with the rest: they only stand to be copied.
    for (FriendItemEvent* board : {myFriendBoard.Get(), invitableFriendBoard.Get()})
        if (engine::GameObject* row = board ? board->templateItem.Get() : nullptr)
            row->SetActive(false);
    SetActive(goTabs, false);
    // Zero scale keeps the info panel out of sight although its object was just activated.
    if (engine::Transform* info = infoPanelFB.Get())
        info->localScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    // Both boards are active after the recursive activation; this leaves only the friends board
    // on.
    TabMyFriend_Click();
    // A forced opening does not wait: the boards are filled with whatever lists the profile has,
    // even none.
    if (BothListsCached() || forceShowWithoutFB) {
        ChildInit();
        return;
    }
    SetActive(loadingObj, true);
    SetActive(leftboardInfo, false);
    // Hands over to PhysicsUpdate. The timer restarts from zero because an earlier wait leaves its
    // last value behind.
    isWaitToLoadList = true;
    getFriendListTimer = 0.0f;
    // Until the lists arrive nobody knows whether the board is empty, so neither the invite button
    // nor the empty warning may show.
    if (FriendItemEvent* board = myFriendBoard.Get()) {
        if (engine::UIButton* button = board->buttonInvite.Get())
            if (button->gameObject())
                button->gameObject()->SetActive(false);
        if (engine::UILabel* warning = board->emptyWarning.Get())
            if (warning->gameObject())
                warning->gameObject()->SetActive(false);
    }
}

void GuiFBEvent::PhysicsUpdate()
{
    if (!isWaitToLoadList)
        return;
    // Tested before the timer, so lists that arrive in the very step the time would run out still
    // open the screen.
    if (BothListsCached()) {
        isWaitToLoadList = false;
        ChildInit();
        return;
    }
    getFriendListTimer += engine::Time::fixedDeltaTime();
    // Only fixed steps taken while waiting add up. Exactly 30 seconds still waits; the first step
    // beyond it gives up.
    if (getFriendListTimer <= GET_FRIENDLIST_TIMEOUT)
        return;
    // Cleared before the box is raised, so the timeout message appears once and not on each
    // following step.
    isWaitToLoadList = false;
    SetActive(loadingObj, false);
    // The box is answered later, so the closure holds a Ref and tests it at that moment instead of
    // keeping a bare this pointer.
    engine::Ref<GuiFBEvent> self(this);
    if (KMessageBox* box = KMessageBox::instance())
        box->Show(KMessageType::OKBtnOnly, KUtil::GetString(5178), KUtil::GetString(5354), [self] {
            KMessageBox::HideExisting();
            if (GuiFBEvent* screen = self.Get())
                screen->Hide();
        });
}

// Ends the loading state and fills both boards. Reached from ShowFriendList when no wait is
// needed, or from PhysicsUpdate when the wait succeeds.
void GuiFBEvent::ChildInit()
{
    SetActive(loadingObj, false);
    SetActive(leftboardInfo, true);
    CheckCurrentFriendToClaimRewards();
    if (FacebookEventManager* social = FacebookEventManager::Existing())
        if (FacebookManager* manager = social->facebookManager.get()) {
            // Drops the friends picked during an earlier visit. The two lists are emptied together
            // so that neither keeps entries the other has lost.
            manager->listToInvite.clear();
            manager->listNameToInvite.clear();
        }
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // A forced opening can get here with no friend list in the profile. An empty one is created so
    // that both boards are still initialised.
    if (!system->userData.friendlist)
        system->userData.friendlist.emplace();
    const FacebookFriendList& lists = *system->userData.friendlist;
    if (FriendItemEvent* board = myFriendBoard.Get())
        board->Init(FriendlistSubTab::MyFriends, lists.fbMyFriends);
    if (FriendItemEvent* board = invitableFriendBoard.Get())
        board->Init(FriendlistSubTab::InvitableFriends, lists.fbInvitableList);
}

// Refreshes the progress widgets and currentMarker, then tells whether a reward can be claimed.
// With 12 friends and only marker 0 claimed, the label offers 20 gold, currentMarker becomes 1
// because 10 <= 12, and the answer is true.
bool GuiFBEvent::CheckCurrentFriendToClaimRewards()
{
    const KSystem* system = KSystem::instance();
    const int32_t friends = currentNumOfFriend();
    const int32_t last = INVITE_FRIEND_MARKER.back()[INVITE_FRIEND_MARKER_FRIENDNUM_INDEX];
    const int32_t lastGold = INVITE_FRIEND_MARKER.back()[INVITE_FRIEND_MARKER_GOLDREWARD_INDEX];
    // The shown count stops at the last marker: 27 friends read as 20 of 20.
    SetText(currentProgress, std::to_string(std::min(last, friends)));
    SetText(totalRequest, std::to_string(last));
    // Markers past the end of the saved record count as unclaimed, so a profile with an empty
    // record has all of them open.
    auto claimed = [system](size_t i) {
        return system && i < system->userData.getRewardsFriendsInfo.size() &&
               system->userData.getRewardsFriendsInfo[i] != 0;
    };
    currentMarker = -1;
    int32_t firstUnclaimedGold = lastGold;
    bool foundUnclaimed = false;
    int32_t claimedCount = 0;
    for (size_t i = 0; i < INVITE_FRIEND_MARKER.size(); ++i) {
        if (claimed(i)) {
            ++claimedCount;
        } else {
            // The label names the first unclaimed reward even when it is not reached yet, while
            // currentMarker also needs enough friends. With 4 friends and marker 0 claimed, the
            // label says 20 but currentMarker stays -1.
            if (!foundUnclaimed) {
                foundUnclaimed = true;
                firstUnclaimedGold = INVITE_FRIEND_MARKER[i][INVITE_FRIEND_MARKER_GOLDREWARD_INDEX];
            }
            if (currentMarker == -1 && INVITE_FRIEND_MARKER[i][INVITE_FRIEND_MARKER_FRIENDNUM_INDEX] <= friends)
                currentMarker = static_cast<int32_t>(i);
        }
        if (i < friendMarker.size())
            SetActive(friendMarker[i], !claimed(i));
    }
    SetText(rewardAmount, std::to_string(firstUnclaimedGold));
    // The 4 stands for the number of rows in INVITE_FRIEND_MARKER and has to change with it. Once
    // all are claimed, the reward text and the button disappear.
    SetActive(rewardInfo, claimedCount < 4);
    // Converted to float before dividing, since 5 / 20 in integers would be 0 instead of 0.25.
    if (engine::UIProgressBar* bar = UIProgress.Get())
        bar->value(static_cast<float>(friends) / static_cast<float>(last));
    if (engine::UIButton* claim = claimButton.Get()) {
        // While rewards remain but none is reached, the button stays visible and disabled.
        claim->isEnabled(currentMarker != -1);
        if (claim->gameObject())
            claim->gameObject()->SetActive(claimedCount < 4);
    }
    return currentMarker != -1;
}

void GuiFBEvent::OnBtnClaimClick()
{
    KSystem* system = KSystem::instance();
    // Runs the check again at the press, so currentMarker matches the present friend count and
    // record rather than the last redraw.
    if (!system || !CheckCurrentFriendToClaimRewards())
        return;
    const size_t marker = static_cast<size_t>(currentMarker);
    std::vector<int32_t>& claimed = system->userData.getRewardsFriendsInfo;
    // Grows a short record before it is indexed; new entries are 0, which means unclaimed, and
    // existing ones keep their value.
    if (claimed.size() < INVITE_FRIEND_MARKER.size())
        claimed.resize(INVITE_FRIEND_MARKER.size(), 0);
    // The mark and the gold are both set before the one save, so the saved profile holds the two
    // together.
    claimed[marker] = 1;
    AddPayMoney(*system, INVITE_FRIEND_MARKER[marker][INVITE_FRIEND_MARKER_GOLDREWARD_INDEX]);
    system->isGameResourceChanged = true;
    SaveGame(*system);
    // Moves the screen on to the next marker. With 12 friends and nothing claimed, the first press
    // pays 10 gold, the second 20, and then the button is disabled.
    CheckCurrentFriendToClaimRewards();
}

bool GuiFBEvent::NeedToGetReward()
{
    // Asking is not passive: it also redraws the progress widgets and changes currentMarker.
    return CheckCurrentFriendToClaimRewards();
}

void GuiFBEvent::SetActiveBtnBack()
{
    if (engine::GameObject* back = btnBackGO.Get())
        back->SetActiveRecursively(true);
}

void GuiFBEvent::TabMyFriend_Click()
{
    if (FriendItemEvent* board = myFriendBoard.Get())
        if (board->gameObject())
            board->gameObject()->SetActive(true);
    if (FriendItemEvent* board = invitableFriendBoard.Get())
        if (board->gameObject())
            board->gameObject()->SetActive(false);
    // Tab 0 belongs to the friends board and tab 1 to the invitation board; a shorter list of tabs
    // is accepted.
    if (!tabs.empty())
        SetTab(tabs[0].Get(), true);
    if (tabs.size() > 1)
        SetTab(tabs[1].Get(), false);
}

void GuiFBEvent::TabInvitableFriend_Click()
{
    // Opens the app request and leaves the boards and tab states alone, so the friends board stays
    // in view.
    if (FacebookEventManager* social = FacebookEventManager::Existing())
        social->OpenAppRequest(true);
}

void GuiFBEvent::OnBtnExitClick()
{
    KSystem* system = KSystem::instance();
    // Outside the map scene there is no map to fall back to, so leaving loads it; on the map, or
    // without a KSystem, the screen just closes.
    if (system && system->curSceneID != SceneID::Map) {
        system->SwitchState(GameState::GAME_STATE_LOADING_MAP);
        ReviveUI::isNeedPauseZB = false;
    } else {
        Hide();
    }
    // Runs for both ways of leaving. The tutorial is completed before the save so that the saved
    // profile includes it.
    if (KTutorialManager::isActiveTutorial2) {
        KTutorialManager::CompleteTutorial2();
        if (system)
            SaveGame(*system);
    }
}

void GuiFBEvent::Hide()
{
    KSystem* system = KSystem::instance();
    // Gives back the sub-map state only if it is this screen's own, the counterpart of the test in
    // ShowFriendList.
    if (system && system->subMapState() == SubMapState::MAP_STATE_FRIENDLIST)
        system->subMapState(SubMapState::MAP_STATE_NONE);
    GuiManager* gui = GuiManager::Existing();
    if (gui) {
        if (ControlMap2D* map = gui->bigMap.Get())
            map->waitingbackfromquest = false;
        gui->HideHide(gameObject());
    }
}

// Binds scene data to fields by name. The wait flag, the timer and currentMarker are left out
// because they are run-time state and start from their header defaults.
SP_REGISTER_COMPONENT(
    GuiFBEvent, "GuiFBEvent", engine::Field("btnBackGO", &GuiFBEvent::btnBackGO),
    engine::Field("loadingObj", &GuiFBEvent::loadingObj), engine::Field("UIProgress", &GuiFBEvent::UIProgress),
    engine::Field("goTabs", &GuiFBEvent::goTabs), engine::Field("tabs", &GuiFBEvent::tabs),
    engine::Field("leftboardInfo", &GuiFBEvent::leftboardInfo), engine::Field("claimButton", &GuiFBEvent::claimButton),
    engine::Field("currentProgress", &GuiFBEvent::currentProgress),
    engine::Field("totalRequest", &GuiFBEvent::totalRequest), engine::Field("rewardInfo", &GuiFBEvent::rewardInfo),
    engine::Field("rewardAmount", &GuiFBEvent::rewardAmount), engine::Field("friendMarker", &GuiFBEvent::friendMarker),
    engine::Field("myFriendBoard", &GuiFBEvent::myFriendBoard),
    engine::Field("invitableFriendBoard", &GuiFBEvent::invitableFriendBoard),
    engine::Field("infoPanelFB", &GuiFBEvent::infoPanelFB),
    engine::Field("myFriendsPanelFB", &GuiFBEvent::myFriendsPanelFB),
    engine::Field("myFriendsContainerFB", &GuiFBEvent::myFriendsContainerFB),
    engine::Field("inFriendsPanelFB", &GuiFBEvent::inFriendsPanelFB),
    engine::Field("inFriendsContainerFB", &GuiFBEvent::inFriendsContainerFB),
    engine::Field("btnInviteFB", &GuiFBEvent::btnInviteFB), engine::Field("btnExitFB", &GuiFBEvent::btnExitFB),
    engine::Field("tagGroupFB", &GuiFBEvent::tagGroupFB));
