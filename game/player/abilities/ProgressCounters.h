#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/services/GetSocialManager.h"

// The player's progress counters, analytics events and freeze time, by the names the gun and the
// abilities use for them.
struct ProgressCounters
{
    // Feeds the rank quest, daily task, achievement or event quest that counts `counter`
    // ("KillingFree_ByGrenades", "UseGrenade", "ShotBullet", ...): an add, or a raise to the
    // amount for the counters that keep the best value. False for a name nothing counts.
    static bool Count(std::string_view counter, int32_t amount);
    // The social capture's boost kind of "Grenade", "Barel", "Freeze" or "Aid".
    static std::optional<GetSocialManager::BoostKind> BoostKindOf(std::string_view boost);
    // TrackingManager's "GrenadeUsed" and "AidKitUsed", DeltaDNATrackingMng's "UseGrenade" and
    // "UseAidKit".
    static void Track(std::string_view event);
    // GunSkinManager.GetFreezeTime: seconds of freeze of the gun's worn skin, plus the worn
    // glove's outside challenge missions; 0 for none.
    static uint8_t FreezeTime(int32_t gunId);
    // GunSkinManager.GetHeadShotCashBonus: the extra cash of a head shot from the gun's worn skin,
    // plus the worn glove's outside challenge missions; 0 for none.
    static int32_t HeadShotCashBonus(int32_t gunId);
};
