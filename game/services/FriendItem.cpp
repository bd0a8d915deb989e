/*
 * Drives one row of a friends board, from its text and tick to its downloaded picture. Init stores
 * the friend's data and Show draws the row unticked; a tap then flips the tick and mirrors it into
 * invite lists shared through FacebookManager and KSystem. PhysicsUpdate keeps checking the
 * player's friend list until the picture has arrived. A copied row needs BindOwnWidgets before
 * Init, because Init writes the name through the bound label.
 */
#include "game/services/FriendItem.h"

#include <algorithm>
#include <memory>
#include <span>

#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/services/FacebookEventManager.h"
#include "platform/social/SocialClient.h"

namespace {

// Keeps the lists free of duplicates, which RemoveIfThere relies on: it erases just the first
// match, so a second copy would survive an untick.
void AddOnce(std::vector<std::string>& list, const std::string& value)
{
    if (std::find(list.begin(), list.end(), value) == list.end())
        list.push_back(value);
}

void RemoveIfThere(std::vector<std::string>& list, const std::string& value)
{
    if (const auto it = std::find(list.begin(), list.end(), value); it != list.end())
        list.erase(it);
}

// Null while there is no event manager or it holds no FacebookManager, so callers check before
// use.
FacebookManager* Social()
{
    FacebookEventManager* manager = FacebookEventManager::Existing();
    return manager ? manager->facebookManager.get() : nullptr;
}

// Tries the bytes as raw pixels of the given size first, then as an encoded image file. Null means
// neither worked; otherwise the sprite covers the whole texture.
std::shared_ptr<const engine::Sprite> AvatarSprite(const platform::SocialPicture& avatar)
{
    std::shared_ptr<engine::Texture2D> texture = engine::Texture2D::Create("avatar");
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(avatar.bytes.data()), avatar.bytes.size());
    if (!texture->LoadPixels(avatar.width, avatar.height, bytes) && !texture->LoadImage(bytes))
        return nullptr;
    return engine::Sprite::Create(texture, engine::Rect(0.0f, 0.0f, static_cast<float>(texture->width()),
                                                        static_cast<float>(texture->height())));
}

} // namespace

FriendItem::FriendItem()
{
    RegisterMessage<FriendItem>("OnClickFriendItem", &FriendItem::OnClickFriendItem);
}

void FriendItem::Init(const std::string& idOfFriend, const std::string& nameOfFriend, const std::string& avatarOfFriend,
                      FriendlistSubTab cTab, int32_t idx)
{
    if (engine::UILabel* label = friendName.Get())
        label->text(nameOfFriend);
    friendId = idOfFriend;
    friendAvatarUrl = avatarOfFriend;
    idxOfList = idx;
    currentTab = cTab;
    isClickableCell = cTab == FriendlistSubTab::InvitableFriends;
    // The unique id is parsed for invitable friends with a picture address. Elsewhere it is not
    // set, and HandleAddOrRemoveId leaves the unique-id list alone when it is empty.
    if (isClickableCell && !avatarOfFriend.empty())
        friendIdFromAvatarUrl = KUtil::ParseUniqueIdFromAvatarUrlFB(avatarOfFriend);
}

void FriendItem::Show()
{
    if (gameObject())
        gameObject()->SetActive(true);
    isChecked = false;
    // Passing true draws the cleared tick without flipping it.
    ToggleCheckbox(true);
}

void FriendItem::ToggleCheckbox(bool isInit)
{
    engine::GameObject* checked = checkboxChecked.Get();
    engine::GameObject* unchecked = checkboxUncheck.Get();
    // Rows that cannot be ticked show neither box, rather than an empty one.
    if (!isClickableCell) {
        if (checked)
            checked->SetActive(false);
        if (unchecked)
            unchecked->SetActive(false);
        return;
    }
    // A tap passes false: on an unticked row isChecked goes from false to true, so the checked box
    // shows and the unchecked one hides.
    if (!isInit)
        isChecked = !isChecked;
    if (checked)
        checked->SetActive(isChecked);
    if (unchecked)
        unchecked->SetActive(!isChecked);
}

void FriendItem::OnClickFriendItem()
{
    if (!isClickableCell)
        return;
    ToggleCheckbox(false);
    // The toggle has already run, so isChecked is the new state: a row just ticked sends 0 and is
    // added, one just unticked sends 1 and is removed.
    HandleAddOrRemoveId(friendId, friendIdFromAvatarUrl, isChecked ? 0 : 1);
}

void FriendItem::HandleAddOrRemoveId(const std::string& id, const std::string& uniqueId, int32_t action)
{
    FacebookManager* social = Social();
    KSystem* system = KSystem::instance();
    // The row's object name is recorded beside the friend's id because
    // FriendItemEvent::RefreshListInvitable finds the rows to remove by that name.
    const std::string rowName = gameObject() ? gameObject()->name() : std::string();
    if (action == 0) {
        if (social) {
            AddOnce(social->listToInvite, id);
            AddOnce(social->listNameToInvite, rowName);
        }
        if (system && !uniqueId.empty())
            AddOnce(system->listToInviteByUniqueId, uniqueId);
        return;
    }
    if (social) {
        RemoveIfThere(social->listToInvite, id);
        RemoveIfThere(social->listNameToInvite, rowName);
    }
    if (system && !uniqueId.empty())
        RemoveIfThere(system->listToInviteByUniqueId, uniqueId);
}

void FriendItem::BindOwnWidgets()
{
    engine::Transform* self = transform();
    if (!self)
        return;
    // A missing child gives null and so an empty reference, which the other methods check for
    // before use.
    auto child = [self](const char* name) -> engine::GameObject* {
        engine::Transform* t = self->Find(name);
        return t ? t->gameObject() : nullptr;
    };
    engine::GameObject* name = child("Name");
    engine::GameObject* avatar = child("Avatar");
    friendName = engine::Ref<engine::UILabel>(name ? name->GetComponent<engine::UILabel>() : nullptr);
    friendAvatar = engine::Ref<engine::UISprite>(avatar ? avatar->GetComponent<engine::UISprite>() : nullptr);
    checkboxUncheck = engine::Ref<engine::GameObject>(child("Uncheck"));
    checkboxChecked = engine::Ref<engine::GameObject>(child("Checked"));
}

void FriendItem::SetIdAndAvatarUrl(const std::string& id, const std::string& avatarUrl)
{
    friendId = id;
    friendAvatarUrl = avatarUrl;
}

void FriendItem::PhysicsUpdate()
{
    // An index of -1 means Init has not given the row a place in a list yet.
    if (isAvatarLoaded || idxOfList == -1)
        return;
    const KSystem* system = KSystem::instance();
    if (!system || !system->userData.friendlist)
        return;
    // idxOfList counts within the list the row was built from, so the tab must pick that same list
    // or the row would show another friend's picture.
    const FBUserList& list = currentTab == FriendlistSubTab::InvitableFriends
                                 ? system->userData.friendlist->fbInvitableList
                                 : system->userData.friendlist->fbMyFriends;
    // The list can differ from the one the row was built from, so the index is checked again
    // before use.
    if (static_cast<size_t>(idxOfList) >= list.flist.size())
        return;
    if (!list.flist[static_cast<size_t>(idxOfList)].avatarWasSeted())
        return;
    // The friend's own picture, as it was downloaded (its pixels, or a picture file); one that
    // cannot be shown leaves the row's own avatar.
    if (engine::UISprite* picture = friendAvatar.Get())
        if (std::shared_ptr<const engine::Sprite> sprite =
                AvatarSprite(*list.flist[static_cast<size_t>(idxOfList)].avatar))
            engine::ShowSprite(*picture, sprite);
    // Set even when the picture could not be decoded, so a bad one is not tried again on each
    // update.
    isAvatarLoaded = true;
}

SP_REGISTER_COMPONENT(FriendItem, "FriendItem", engine::Field("friendName", &FriendItem::friendName),
                      engine::Field("friendAvatar", &FriendItem::friendAvatar),
                      engine::Field("checkboxUncheck", &FriendItem::checkboxUncheck),
                      engine::Field("checkboxChecked", &FriendItem::checkboxChecked));
