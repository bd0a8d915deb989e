// Gun wear, the repair of wrong equipment before a battle, the paying-user test and the lifetime
// tracking counters on the central object.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/profile/GunWear.h"
#include "game/profile/Guns.h"
#include "game/ui/GuiManager.h"

namespace {

// A wear level past every pair of the gun's wear table.
constexpr int32_t kWornOutLevel = 3;
// The damage percent of wear past every band.
constexpr int32_t kWornOutDamage = 10;

// The default guns the equipment falls back on: the first slot visited prefers gun 2, the others
// gun 1 (the new player's two slots).
constexpr int32_t kFirstSlotGun = 2;
constexpr int32_t kOtherSlotGun = 1;

template <typename T> bool ParseWhole(std::string_view text, T& out)
{
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && end == last;
}

const UpgradeWeaponRecord* WornGunRow(const KSystem& system, int32_t gunId)
{
    const ConfigUpgradeWeapon* table = ConfigManager::instance().configUpgradeItem();
    return table ? table->GetConfigByIdLevel(gunId, OwnedGunLevel(system, gunId)) : nullptr;
}

void CountUp(int32_t& counter, int32_t amount)
{
    if (amount <= 0)
        return;
    const int64_t sum = static_cast<int64_t>(counter) + amount;
    counter =
        static_cast<int32_t>(sum > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : sum);
}

} // namespace

int32_t GetOverHeatLevel(const KSystem& system, int32_t gunId, int32_t& damagePercent)
{
    damagePercent = 100;
    const UpgradeWeaponRecord* row = WornGunRow(system, gunId);
    if (!row)
        return kWornOutLevel;
    int64_t cooledAt = 0;
    if (auto it = system.userData.inventoryOverHeat.find(gunId); it != system.userData.inventoryOverHeat.end()) {
        if (!ParseWhole(it->second, cooledAt))
            cooledAt = 0;
    }
    const float left = static_cast<float>(cooledAt - KUtil::GetNumberOfSecondsFromMilestone());
    // A level row without a cooling time cools at once.
    float progress = 0.0f;
    if (row->ThoiGianNguoiOH100 > 0) {
        const float percent = left / static_cast<float>(row->ThoiGianNguoiOH100) * 100.0f;
        // Held inside the int range before truncating (a wear moment far ahead of the clock).
        progress = std::trunc(std::fmax(std::fmin(percent, 2.0e9f), -2.0e9f));
    }
    return GetOverHeatLevel(system, gunId, damagePercent, progress);
}

int32_t GetOverHeatLevel(const KSystem& system, int32_t gunId, int32_t& damagePercent, float progress)
{
    // A gun without a level row, or whose row lists no bands, keeps its full damage: only wear
    // past the last band's threshold falls to the lowest damage.
    damagePercent = 100;
    int32_t result = kWornOutLevel;
    const UpgradeWeaponRecord* row = WornGunRow(system, gunId);
    if (!row)
        return result;
    struct Pair
    {
        bool valid = false;
        int32_t threshold = 0;
        int32_t damage = 0;
    };
    std::vector<Pair> pairs;
    std::string_view rest = row->DamageDesOH;
    while (!rest.empty()) {
        const size_t end = rest.find(';');
        const std::string_view piece = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        Pair pair;
        const size_t colon = piece.find(':');
        if (colon != std::string_view::npos)
            pair.valid =
                ParseWhole(piece.substr(0, colon), pair.threshold) && ParseWhole(piece.substr(colon + 1), pair.damage);
        pairs.push_back(pair);
    }
    if (std::none_of(pairs.begin(), pairs.end(), [](const Pair& pair) { return pair.valid; }))
        return 0;
    damagePercent = kWornOutDamage;
    // From the last pair to the first, so the first pair that covers the progress wins. A pair
    // that does not read is passed over.
    for (size_t i = pairs.size(); i-- > 0;) {
        if (pairs[i].valid && progress <= static_cast<float>(pairs[i].threshold)) {
            damagePercent = pairs[i].damage;
            result = static_cast<int32_t>(i);
        }
    }
    return result;
}

void CheckToUseSpecificWeaponConfig(KSystem& /*system*/)
{
    if (GuiManager* gui = GuiManager::Existing())
        gui->GetLazyScreen(LazyScreen::controlShop);
}

void RepairWrongEquipment(UserData& data)
{
    std::map<int32_t, int32_t>& slots = data.equipedItems;
    if (slots.empty()) {
        slots[0] = kFirstSlotGun;
        slots[1] = kOtherSlotGun;
    } else {
        // Slots in ascending order. A replacement must be owned and must not already sit in
        // another slot, or one gun would fill both slots.
        const auto takenElsewhere = [&](int32_t slot, int32_t gun) {
            for (const auto& [other, otherGun] : slots) {
                if (other != slot && otherGun == gun)
                    return true;
            }
            return false;
        };
        bool first = true;
        std::vector<int32_t> emptied;
        for (auto& [slot, gun] : slots) {
            if (!data.inventory.contains(gun)) {
                const int32_t preferred = first ? kFirstSlotGun : kOtherSlotGun;
                const int32_t fallback = first ? kOtherSlotGun : kFirstSlotGun;
                int32_t chosen = -1;
                for (const int32_t candidate : {preferred, fallback}) {
                    if (data.inventory.contains(candidate) && !takenElsewhere(slot, candidate)) {
                        chosen = candidate;
                        break;
                    }
                }
                if (chosen >= 0)
                    gun = chosen;
                else
                    emptied.push_back(slot);
            }
            first = false;
        }
        // With neither default gun free the slot is left empty rather than holding a gun the
        // player does not own.
        for (const int32_t slot : emptied)
            slots.erase(slot);
    }
    if (!data.armor.empty())
        data.curArmor = data.armor.begin()->first;
}

bool isPaidUser(const KSystem& system)
{
    return system.purchasedCount >= 1 || system.userData.purchasedMoney() > 0.0f;
}

void IncreaseTrackingTotalGoldsReceive(KSystem& system, int32_t amount)
{
    CountUp(system.trk_totalGolds, amount);
}
void IncreaseTrackingTotalCashesReceive(KSystem& system, int32_t amount)
{
    CountUp(system.trk_totalCashes, amount);
}
void IncreaseTrackingTotalGrenadesReceive(KSystem& system, int32_t amount)
{
    CountUp(system.trk_totalGrenades, amount);
}
void IncreaseTrackingTotalAidKitReceive(KSystem& system, int32_t amount)
{
    CountUp(system.trk_totalAidKits, amount);
}
void IncreaseTrackingTotalEndlessPlayedCounter(KSystem& system, int32_t amount)
{
    CountUp(system.trk_totalEndlessPlayedCounter, amount);
}
void IncreaseTrackingTotalChallengePlayedCounter(KSystem& system, int32_t amount)
{
    CountUp(system.trk_totalChallengePlayedCounter, amount);
}
void IncreaseTrackingTotalMainMissionPlayedCounter(KSystem& system, int32_t amount)
{
    CountUp(system.trk_totalMainMissionPlayedCounter, amount);
}
void IncreaseTrackingTotalGrenadesUsed(KSystem& system, int32_t amount)
{
    CountUp(system.trk_totalGrenadesUsed, amount);
}
void IncreaseTrackingTotalAidKitUsed(KSystem& system, int32_t amount)
{
    CountUp(system.trk_totalAidKitUsed, amount);
}
void IncreaseTrackingTotalSkipQuest(KSystem& system, int32_t amount)
{
    CountUp(system.trk_totalSkipQuest, amount);
}
void IncreaseTrackingTotalCompletedDailyQuest(KSystem& system, int32_t amount)
{
    CountUp(system.trk_totalCompletedDailyQuest, amount);
}
void IncreaseTrackingTotalReviveCounter(KSystem& system, int32_t amount)
{
    CountUp(system.trk_totalRebornCounter, amount);
}
