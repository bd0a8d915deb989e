#pragma once

#include <string_view>

// The game's own addresses: its page in the platform store (the rating answer and the update
// prompts), where the feedback mail goes, and its leaderboard on the games service.
namespace gameaddress {

inline constexpr std::string_view kStorePage = "market://details?id=com.standpoint.game";
inline constexpr std::string_view kFeedbackMail = "support@standpoint.games";
inline constexpr std::string_view kLeaderboard = "standpoint_leaderboard_main";

} // namespace gameaddress
