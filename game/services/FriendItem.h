#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class UILabel;
class UISprite;
} // namespace engine

// The two boards of the friends screen.
enum class FriendlistSubTab : int32_t
{
    MyFriends = 0,
    InvitableFriends = 1,
};

// One row of a friends board: a friend's name and picture and, on the invitable board, a tick.
class FriendItem : public engine::Component
{
public:
    FriendItem();
    FriendItem(const FriendItem&) = default;

    void PhysicsUpdate() override;
    void Init(const std::string& idOfFriend, const std::string& nameOfFriend, const std::string& avatarOfFriend,
              FriendlistSubTab cTab, int32_t idx);
    void OnClickFriendItem();
    void Show();
    void ToggleCheckbox(bool isInit);
    // action 0 adds the friend to the three invite lists; any other removes them.
    void HandleAddOrRemoveId(const std::string& id, const std::string& uniqueId, int32_t action);
    void SetIdAndAvatarUrl(const std::string& id, const std::string& avatarUrl);
    // A row copied from the board's template finds its own name, picture and check boxes (the
    // copy's references still name the template row's).
    void BindOwnWidgets();

    engine::Ref<engine::UILabel> friendName;
    engine::Ref<engine::UISprite> friendAvatar;
    engine::Ref<engine::GameObject> checkboxUncheck;
    engine::Ref<engine::GameObject> checkboxChecked;
    std::string friendId;
    std::string friendAvatarUrl;
    std::string friendIdFromAvatarUrl;
    int32_t idxOfList = -1;
    FriendlistSubTab currentTab = FriendlistSubTab::MyFriends;
    bool isChecked = false;
    bool isClickableCell = false;
    bool isAvatarLoaded = false;
};
