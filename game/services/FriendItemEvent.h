#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/services/FriendItem.h"

struct FBUserList;
namespace engine {
class UIButton;
class UIGrid;
class UILabel;
class UIPanel;
} // namespace engine

// One board of the friends screen: the rows of one list, its button (invite on the invitable
// board, log in on the my-friends board), the empty-list text and the first-log-in reward hint.
class FriendItemEvent : public engine::Component
{
public:
    static constexpr int32_t REWARDS_FOR_1ST_LOGIN_BY_GOLD = 10;

    FriendItemEvent();
    FriendItemEvent(const FriendItemEvent&) = default;

    void PhysicsUpdate() override;
    void Init(FriendlistSubTab tab, const FBUserList& list);
    void RefreshListInvitable();
    void OnBtnInviteClick();
    void OnBtnLoginFBClick();
    void Show();
    void SetGo1stRewardsActive(bool isActive);
    void GiveReward1stLogin();

    engine::Ref<engine::UIPanel> MyPanel;
    engine::Ref<engine::UIGrid> TaskGrid;
    engine::Ref<engine::GameObject> templateItem;
    engine::Ref<engine::UIButton> buttonInvite;
    engine::Ref<engine::UILabel> emptyWarning;
    engine::Ref<engine::GameObject> goFirstTimeRewardHint;
    engine::Ref<engine::UILabel> lbFirstTimeRewardHint;
    std::vector<engine::Ref<FriendItem>> listFriendItem;
    std::vector<engine::Ref<engine::GameObject>> listItemObj;
    bool isCached = false;
    FriendlistSubTab curTab = FriendlistSubTab::MyFriends;
    bool isListenningLoginFB = false;
};
