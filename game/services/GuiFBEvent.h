/*
 * Declares the friends screen component, whose references are bound by name in the source file.
 * The reward table and the timeout here steer its logic, and three plain fields at the end carry
 * state between calls.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/services/FriendItemEvent.h"

namespace engine {
class UIButton;
class UILabel;
class UIProgressBar;
} // namespace engine

// The friends screen of the world map: the friends who play, the progress toward the four
// friend-count markers, and the board of friends to invite.
class GuiFBEvent : public engine::Component
{
public:
    using FriendlistSubTab = ::FriendlistSubTab;
    // Columns of INVITE_FRIEND_MARKER: the friends needed, then the gold paid.
    static constexpr int32_t INVITE_FRIEND_MARKER_FRIENDNUM_INDEX = 0;
    static constexpr int32_t INVITE_FRIEND_MARKER_GOLDREWARD_INDEX = 1;
    // Rows must rise by friend count: the last row serves as the total of the progress bar, and
    // claims go to the first open row that is reached. A row's index is also its place in the
    // saved claim record, so reordering would shift old claims to other rewards.
    static constexpr std::array<std::array<int32_t, 2>, 4> INVITE_FRIEND_MARKER = {
        {{3, 10}, {10, 20}, {15, 30}, {20, 40}}};
    // In seconds, measured in fixed steps.
    static constexpr float GET_FRIENDLIST_TIMEOUT = 30.0f;

    GuiFBEvent();
    GuiFBEvent(const GuiFBEvent&) = default;

    void PhysicsUpdate() override;
    void Init();
    void AutoScaleIphoneX();
    void AutoScale34();
    void ShowFriendList(bool forceShowWithoutFB);
    void Hide();
    void TabMyFriend_Click();
    void TabInvitableFriend_Click();
    void OnBtnExitClick();
    // Pays the gold of the first friend-count marker reached and not yet claimed, once.
    void OnBtnClaimClick();
    bool CheckCurrentFriendToClaimRewards();
    bool NeedToGetReward();
    void CheckUpdateNotifier() {}
    void SetActiveBtnBack();
    void ChildInit();
    int32_t currentNumOfFriend() const;
    bool IsShowing() const;

    engine::Ref<engine::GameObject> btnBackGO;
    engine::Ref<engine::GameObject> loadingObj;
    engine::Ref<engine::UIProgressBar> UIProgress;
    engine::Ref<engine::GameObject> goTabs;
    // Friends first, invitations second.
    std::vector<engine::Ref<engine::UIButton>> tabs;
    engine::Ref<engine::GameObject> leftboardInfo;
    engine::Ref<engine::UIButton> claimButton;
    engine::Ref<engine::UILabel> currentProgress;
    engine::Ref<engine::UILabel> totalRequest;
    engine::Ref<engine::GameObject> rewardInfo;
    engine::Ref<engine::UILabel> rewardAmount;
    // Indexed like INVITE_FRIEND_MARKER; each is hidden once claimed.
    std::vector<engine::Ref<engine::GameObject>> friendMarker;
    engine::Ref<FriendItemEvent> myFriendBoard;
    engine::Ref<FriendItemEvent> invitableFriendBoard;
    engine::Ref<engine::Transform> infoPanelFB, myFriendsPanelFB, myFriendsContainerFB, inFriendsPanelFB,
        inFriendsContainerFB, btnInviteFB, btnExitFB, tagGroupFB;
    // True from an opening without cached lists until they arrive or the time runs out.
    bool isWaitToLoadList = false;
    // Row that a claim would pay now, or -1 for none; valid only right after
    // CheckCurrentFriendToClaimRewards.
    int32_t currentMarker = -1;
    float getFriendListTimer = 0.0f;
};
