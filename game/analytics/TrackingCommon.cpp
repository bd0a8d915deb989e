/*
 * Turns parameter names into values read from the profile and the central object, and passes
 * finished events on to the social-network or game-analytics route. A sender calls Common with the
 * names it wants, adds its own parameters before, between or after such calls, and then hands the
 * list to Social or GameAnalytics, which take it over. Both Common overloads go through AddOne,
 * where each known name is tied to its value. Nothing is cached here, so a value reflects the
 * state at the time of the Common call.
 */
#include "game/analytics/TrackingCommon.h"

#include <cmath>

#include "engine/time/Time.h"
#include "game/analytics/AnalyticsLog.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/Current.h"
#include "game/core/DataPlayerDefault.h"
#include "game/core/KSystem.h"
#include "game/core/MissionType.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/player/GunController.h"
#include "game/player/PlayerController.h"
#include "game/analytics/FacebookEventLog.h"
#include "game/server/NetworkCheck.h"

namespace tracking {

// Adds the minutes of the running session to the stored total. The session part is rounded, not
// cut off: with 10 stored minutes, 100 seconds of play make 1.67, so 2, and the result is 12.
int64_t PlayingMinutes(const KSystem& system)
{
    // realTimeStartPlayingGame has to be a reading of this same since-startup clock, in seconds,
    // or the difference means nothing.
    const double seconds = engine::Time::realtimeSinceStartupAsDouble() - system.realTimeStartPlayingGame;
    // Halves go to the even neighbour (the default rounding of nearbyint).
    return static_cast<int64_t>(system.playingTimeInMin) + static_cast<int64_t>(std::nearbyint(seconds / 60.0));
}

// Every id is followed by a semicolon, the last one too: missions with battles 3 and 7 give
// "3;7;", and no missions give an empty text. The order is that of the mission container.
std::string CurBattleIDs(const KSystem& system)
{
    std::string ids;
    for (const auto& [position, mission] : const_cast<KSystem&>(system).userData.dicMission())
        ids += std::to_string(mission.battleInfoID) + ";";
    return ids;
}

// Looks the slot up in the equipment and then the gun id in the weapon table. Slot 0 reads the
// first key and any other number the second. A missing entry, an id of 0 or less, an unloaded
// table and an unknown id all end in nullopt, which AddOne then sends according to EmptySlot.
std::optional<std::string> GunSlot(const KSystem& system, int32_t slot)
{
    const auto& equipped = system.userData.equipedItems;
    const auto gun = equipped.find(slot == 0 ? DataPlayerDefault::Default_SlotEqui1 : DataPlayerDefault::Default_SlotEqui2);
    if (gun == equipped.end() || gun->second <= 0)
        return std::nullopt;
    const ConfigWeapon* weapons = ConfigManager::instance().configItem();
    const std::string* name = weapons ? weapons->GetPicNameFromID(gun->second) : nullptr;
    if (!name)
        return std::nullopt;
    return *name;
}

std::string TrialGunPicture()
{
    const KSystem* system = System();
    const ConfigWeapon* weapons = ConfigManager::instance().configItem();
    const std::string* name = system && weapons ? weapons->GetPicNameFromID(system->SaleOffTrialGunId) : nullptr;
    return name ? *name : std::string();
}

// The switch has no default label, so None and a number outside the enumeration both leave it and
// give "None". A new mission type reports as "None" until it gets a case here.
std::string MissionTypeName(MissionType type)
{
    switch (type) {
    case MissionType::Normal:
        return "Normal";
    case MissionType::Trial:
        return "Trial";
    case MissionType::Endless:
        return "Endless";
    case MissionType::Challenge:
        return "Challenge";
    case MissionType::Sniper:
        return "Sniper";
    case MissionType::AR:
        return "AR";
    case MissionType::Frankenstein:
        return "Frankenstein";
    case MissionType::CrossbowEventTrialTarget:
        return "CrossbowEventTrialTarget";
    case MissionType::CrossbowEventTrialZombie:
        return "CrossbowEventTrialZombie";
    case MissionType::CrossbowEventTrialBullseye:
        return "CrossbowEventTrialBullseye";
    case MissionType::None:
        break;
    }
    return "None";
}

namespace {

// Goes from the player to the gun in hand, takes that gun's current index as the equipment key,
// and names the item found there. A break anywhere along the chain gives "NA", so the parameter is
// present even when no player exists.
std::string CrtGun(const KSystem& system)
{
    const PlayerController* player = system.player.Get();
    const GunController* gun = player ? player->gun.Get() : nullptr;
    if (!gun)
        return "NA";
    const auto held = system.userData.equipedItems.find(gun->GetCurGunIdx());
    if (held == system.userData.equipedItems.end())
        return "NA";
    const ConfigWeapon* weapons = ConfigManager::instance().configItem();
    const std::string* name = weapons ? weapons->GetPicNameFromID(held->second) : nullptr;
    return name ? *name : "NA";
}

// The member names ("NONE", "EDITOR", "A", "B") of the player's groups in the game's own A/B
// tests: the promo-pack test and the new-mission balance test. The new-user balance test reports
// the empty text.
std::string GetPromotePackABType(const ABTestingManager& ab)
{
    return ab.GetPromotePackABType();
}

std::string GetNRUBalanceABType(const ABTestingManager& ab)
{
    return ab.GetNRUBalanceABType();
}

std::string GetNRUNewMissionBalanceABType(const ABTestingManager& ab)
{
    return ab.GetNRUNewMissionBalanceABType();
}

// Appends the value for one name, using the requested name as the key. Names are matched exactly,
// including case and spaces: "UserId" sends the hub's id, while "UserID" asks the central object.
// "UserRank" and "UserLevel" send the same number under different keys. A name that matches no
// branch adds nothing and raises no error, so a misspelt one simply stays out of the event.
void AddOne(AnalyticsParams& params, const KSystem& system, std::string_view name, EmptySlot emptySlot)
{
    const UserData& u = system.userData;
    if (name == "NetworkStatus") {
        params.emplace_back(name, getNetworkStatus(system));
    } else if (name == "UserId") {
        params.emplace_back(name, TrackingManager::Hub().userId);
    } else if (name == "UserID") {
        params.emplace_back(name, system.GetUserId());
    } else if (name == "UserRank" || name == "UserLevel") {
        params.emplace_back(name, u.level);
    } else if (name == "UserValue") {
        params.emplace_back(name, u.purchasedMoney());
    } else if (name == "PaidTimes") {
        params.emplace_back(name, system.purchasedCount);
    } else if (name == "UserType") {
        params.emplace_back(name, u.userType == 1 ? "USER_TYPE_PAY" : "USER_TYPE_FREE");
    } else if (name == "ABType") {
        params.emplace_back(name, GetPromotePackABType(u.abTestingManager));
    } else if (name == "NRUABType") {
        params.emplace_back(name, GetNRUBalanceABType(u.abTestingManager));
    } else if (name == "NRUNewMissionBalanceABType") {
        params.emplace_back(name, GetNRUNewMissionBalanceABType(u.abTestingManager));
    } else if (name == "UserVersion") {
        params.emplace_back(name, u.newUserVersion);
    } else if (name == "UserGolds") {
        params.emplace_back(name, u.payMoney);
    } else if (name == "UserCash") {
        params.emplace_back(name, u.gameMoney);
    } else if (name == "Playing Minutes") {
        params.emplace_back(name, PlayingMinutes(system));
    } else if (name == "CurBattleIDs") {
        params.emplace_back(name, CurBattleIDs(system));
    } else if (name == "GunSlot1" || name == "GunSlot2") {
        std::optional<std::string> gun = GunSlot(system, name == "GunSlot1" ? 0 : 1);
        if (gun)
            params.emplace_back(name, std::move(*gun));
        else if (emptySlot != EmptySlot::Omit)
            params.emplace_back(name, emptySlot == EmptySlot::NA ? "NA" : "NONE");
    } else if (name == "CrtGun") {
        params.emplace_back(name, CrtGun(system));
    }
}

} // namespace

// Appends to what params already holds, so a sender can call it several times to place its own
// parameters between the common ones. The central object is looked up once per call and serves all
// the names.
void Common(AnalyticsParams& params, std::initializer_list<std::string_view> names, EmptySlot emptySlot)
{
    const KSystem* system = System();
    if (!system)
        return;
    for (std::string_view name : names)
        AddOne(params, *system, name, emptySlot);
}

void Common(AnalyticsParams& params, const std::vector<std::string_view>& names, EmptySlot emptySlot)
{
    const KSystem* system = System();
    if (!system)
        return;
    for (std::string_view name : names)
        AddOne(params, *system, name, emptySlot);
}

void Social(const char* name, AnalyticsParams params, float valueToSum)
{
    analytics::SocialEvent(name, valueToSum, std::move(params));
}

void GameAnalytics(std::string name, AnalyticsParams params)
{
    AnalyticsLog::Send("gameanalytics", std::move(name), std::move(params));
}

} // namespace tracking
