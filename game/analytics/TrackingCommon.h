#pragma once

// What the senders of game/analytics share: the common user parameters, read from the profile
// and the central object at the moment of sending, and the hand-over of each route.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/analytics/AnalyticsValue.h"
#include "game/core/Current.h"

class KSystem;
enum class MissionType : int32_t;

namespace tracking {

// How an unequipped gun slot is sent: left out, "NA" or "NONE".
enum class EmptySlot
{
    Omit,
    NA,
    NONE,
};

// Adds the common user parameters by name ("UserRank", "Playing Minutes", "GunSlot1"...) in the
// order given. Without a central object the parameters are left out.
void Common(AnalyticsParams& params, std::initializer_list<std::string_view> names,
            EmptySlot emptySlot = EmptySlot::Omit);
void Common(AnalyticsParams& params, const std::vector<std::string_view>& names,
            EmptySlot emptySlot = EmptySlot::Omit);

// The values behind the common parameters.
int64_t PlayingMinutes(const KSystem& system);
std::string CurBattleIDs(const KSystem& system);
// The picture name of the gun in a slot (0 or 1); none for an empty slot or a gun without a row.
std::optional<std::string> GunSlot(const KSystem& system, int32_t slot);
std::string MissionTypeName(MissionType type);
// The picture name of the gun on trial (KSystem::SaleOffTrialGunId); empty without one.
std::string TrialGunPicture();

// The routes: a social-network app event (value to sum, 1 unless an amount is reported), an
// attribution event, a game-analytics event.
void Social(const char* name, AnalyticsParams params, float valueToSum = 1.0f);
void GameAnalytics(std::string name, AnalyticsParams params);

using ::System;

} // namespace tracking
