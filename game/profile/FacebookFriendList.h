#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
struct SocialPicture;
}

// One social-network user of the player's lists.
struct FBUserInfo
{
    std::string fbId;
    std::string fbName;
    std::string fbAvatarUrl; // empty for the friends who play
    std::shared_ptr<const platform::SocialPicture> avatar;

    bool avatarWasSeted() const { return avatar != nullptr; }
    void setAvatar(std::shared_ptr<const platform::SocialPicture> picture) { avatar = std::move(picture); }
};

// One list of users; `isCache` says it was fetched in this run (never saved).
struct FBUserList
{
    std::vector<FBUserInfo> flist;
    bool isCache = false;

    int32_t AddFriend(FBUserInfo info);
    // Removes the first entry with exactly this id.
    bool RemoveFriend(const std::string& id);
    // The ids, each followed by ";".
    std::string ToDBString() const;
};

// The player's friend lists. Only the invited-ids text is saved (and travels with the server copy).
struct FacebookFriendList
{
    FBUserList fbInvitableList;
    FBUserList fbMyFriends;
    // Ids already invited, separated by ";" (empty pieces are skipped by every reader).
    std::string strInvitedList;

    int32_t AddInfoToMyFriends(FBUserInfo info) { return fbMyFriends.AddFriend(std::move(info)); }
    int32_t AddInfoToInvitableList(FBUserInfo info) { return fbInvitableList.AddFriend(std::move(info)); }
    bool RemoveInfoFromInvitableList(const std::string& id) { return fbInvitableList.RemoveFriend(id); }
    int32_t GetInvitableListSize() const { return static_cast<int32_t>(fbInvitableList.flist.size()); }
    int32_t CountMyFriendList() const { return static_cast<int32_t>(fbMyFriends.flist.size()); }
    // True when `id` is one of the invited ids, as a whole piece (an id that only contains
    // another, or is contained in one, is a different person).
    bool IsIdAvailableInInvitedList(const std::string& id) const;
    void AddFriendIdToInvitedList(const std::string& id);
    void AddFriendIdToInvitedList(const std::vector<std::string>& ids);
    // Adds the ids not yet in the text, keeping every id it holds: a union.
    void MergeIntoInvitedList(const std::vector<std::string>& ids);
};
