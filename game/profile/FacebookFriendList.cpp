/*
 * Keeps the friend lists in memory and the invited ids as one text joined by ";". Lookups split
 * that text into whole ids through Pieces, and the merge filters its input through the same lookup
 * before appending, so it brings in no id twice.
 */
#include "game/profile/FacebookFriendList.h"

#include <string_view>

namespace {

// The views point into the text passed in, so they are valid only while it lives unchanged. Empty
// pieces are dropped: "12;;5;" gives "12" and "5".
std::vector<std::string_view> Pieces(std::string_view text)
{
    std::vector<std::string_view> pieces;
    size_t from = 0;
    while (from <= text.size()) {
        const size_t at = text.find(';', from);
        const std::string_view piece = text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from);
        if (!piece.empty())
            pieces.push_back(piece);
        if (at == std::string_view::npos)
            break;
        from = at + 1;
    }
    return pieces;
}

} // namespace

int32_t FBUserList::AddFriend(FBUserInfo info)
{
    flist.push_back(std::move(info));
    return static_cast<int32_t>(flist.size());
}

bool FBUserList::RemoveFriend(const std::string& id)
{
    for (auto it = flist.begin(); it != flist.end(); ++it)
        if (it->fbId == id) {
            // erase invalidates the iterator, so the loop has to be left right here.
            flist.erase(it);
            return true;
        }
    return false;
}

std::string FBUserList::ToDBString() const
{
    std::string text;
    for (const FBUserInfo& info : flist)
        text += info.fbId + ";";
    return text;
}

bool FacebookFriendList::IsIdAvailableInInvitedList(const std::string& id) const
{
    if (id.empty())
        return false;
    for (std::string_view piece : Pieces(strInvitedList))
        if (piece == id)
            return true;
    return false;
}

void FacebookFriendList::AddFriendIdToInvitedList(const std::string& id)
{
    if (!strInvitedList.empty())
        strInvitedList += ";";
    strInvitedList += id;
}

void FacebookFriendList::AddFriendIdToInvitedList(const std::vector<std::string>& ids)
{
    if (ids.empty())
        return;
    if (!strInvitedList.empty())
        strInvitedList += ";";
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i)
            strInvitedList += ";";
        strInvitedList += ids[i];
    }
}

void FacebookFriendList::MergeIntoInvitedList(const std::vector<std::string>& ids)
{
    // Collected first and appended in one go. The inner loop catches repeats within ids, which the
    // invited text can't show yet: "12;5" merged with 5, 7, 7 becomes "12;5;7".
    std::vector<std::string> fresh;
    for (const std::string& id : ids)
        if (!id.empty() && !IsIdAvailableInInvitedList(id)) {
            bool repeated = false;
            for (const std::string& f : fresh)
                repeated = repeated || f == id;
            if (!repeated)
                fresh.push_back(id);
        }
    AddFriendIdToInvitedList(fresh);
}
