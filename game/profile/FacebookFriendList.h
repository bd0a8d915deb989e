#pragma once

#include <string>

// The player's friend lists. Only the invited-ids text travels with the server copy.
struct FacebookFriendList
{
    std::string strInvitedList;
};
