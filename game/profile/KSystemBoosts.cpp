// Consumables, battle boosts, boost trials, the sale ids and the boost diagnostics on the central
// object.
#include <array>
#include <string>
#include <string_view>

#include "engine/kvstore/KeyValueStore.h"
#include "engine/time/Clock.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/profile/BoostItems.h"
#include "game/profile/Boosts.h"
#include "game/profile/ProfileSave.h"
#include "game/ui/TextChangeEff.h"

namespace {

// Indexed by the numeric value of the boost, and by item id minus 10, so the order must follow
// those values. The names also go into store keys and reports.
constexpr std::array<std::string_view, 8> kBoostNames = {"NoLimitBullet",       "NeverReload", "IncreaseDamage50",
                                                         "IncreaseFireSpeed30", "DoubleGold",  "DoubleXP",
                                                         "DoubleFatalRate",     "NeverRepair"};

// Item codes of the floating text: 1000 + boost, 2000 aid kits, 2001 grenades.
constexpr int32_t kBoostItemCode = 1000;
constexpr int32_t kAidKitCode = 2000;
constexpr int32_t kGrenadeCode = 2001;
constexpr int32_t kSilverBoxCode = 5000;
constexpr int32_t kGoldenBoxCode = 5001;

constexpr std::string_view kMonitorReceiveKey = "BoostMonitorRC_";
constexpr std::string_view kMonitorRemoveKey = "BoostMonitorRM_";
constexpr std::string_view kProblemKeyPrefix = "BoostProblem_";

// The boosts whose history is kept, in the order their kept problem reports are sent.
constexpr std::array<BoostItems, 4> kTrackedBoosts = {BoostItems::NeverReload, BoostItems::NeverRepair,
                                                      BoostItems::NoLimitBullet, BoostItems::DoubleGold};

// Old timed trials are turned into this many trial plays.
constexpr int32_t kTrialPlaysFromOldTrial = 3;

// The floating text of an item gained, shown when someone listens for it.
void ShowGain(const engine::Event<>& gained, bool invi, int32_t itemCode, int32_t amount)
{
    // Without a listener the shared TextChangeEff fields stay untouched. Otherwise they are filled
    // before Invoke, so that a handler can read them during the event.
    if (invi || gained.HandlerCount() == 0)
        return;
    TextChangeEff::boostId = itemCode;
    TextChangeEff::boostAmount = amount;
    gained.Invoke();
}

void ShowBox(const engine::Event<>& gained, bool invi, int32_t boxCode, int32_t amount)
{
    if (invi || gained.HandlerCount() == 0)
        return;
    TextChangeEff::boxId = boxCode;
    TextChangeEff::boxAmout = amount;
    gained.Invoke();
}

int32_t Key(BoostItems boost)
{
    return static_cast<int32_t>(boost);
}

int32_t CountOf(const std::map<int32_t, int32_t>& map, int32_t key)
{
    // find instead of operator[], so that asking about a boost never held leaves no zero entry
    // behind in the map.
    auto it = map.find(key);
    return it == map.end() ? 0 : it->second;
}

} // namespace

// 0x93 is 1001 0011 in binary, one bit per boost value: 0, 1, 4 and 7 pass, which are
// NoLimitBullet, NeverReload, DoubleGold and NeverRepair. The range check comes first because
// shifting by a negative or too large count is undefined.
bool IsTrialCapableBoost(BoostItems boost)
{
    const int32_t value = Key(boost);
    return value >= 0 && value < 8 && ((0x93 >> value) & 1) != 0;
}

// Stores and announces in one step. Writing userData.grenadesCount directly would leave the
// listeners of GrenadesCountChange with the old number.
void KSystem::grenadesCount(int32_t value)
{
    userData.grenadesCount = value;
    GrenadesCountChange.Invoke();
}

void KSystem::aidKitCount(int32_t value)
{
    userData.aidKitCount = value;
    AidKitCountChange.Invoke();
}

// The value is a change to the count, not the new count; it goes through the setter, so the count
// event fires before the floating text is shown.
void UpdateGrenades(KSystem& system, int32_t value, bool invi)
{
    system.grenadesCount(system.grenadesCount() + value);
    system.isGameResourceChanged = true;
    ShowGain(system.BoostItemChange, invi, kGrenadeCode, value);
}

void UpdateAidKit(KSystem& system, int32_t value, bool invi)
{
    system.aidKitCount(system.aidKitCount() + value);
    system.isGameResourceChanged = true;
    ShowGain(system.BoostItemChange, invi, kAidKitCode, value);
}

// A purchase takes one of two paths. A trial-capable boost that already has a count keeps that
// count and only loses its trial data; in every other case the amount is added to the count. Both
// paths drop the remaining trial plays along with the trial time and reason, since a bought boost
// no longer needs them.
void AddBoostItems(KSystem& system, BoostItems boostItems, int32_t amount, bool invi)
{
    const int32_t key = Key(boostItems);
    const int32_t held = CountOf(system.userData.inventoryBoostItem, key);
    const auto dropTrialData = [&] {
        system.userData.inventoryBoostItemTrialTime.erase(key);
        system.userData.inventoryBoostItemTrialReason.erase(key);
        system.userData.inventoryBoostItemTimeOfPlay.erase(key);
    };
    if (IsTrialCapableBoost(boostItems) && held > 0) {
        // Bought while held or on a timed trial: it is now the player's for good. The count
        // stays; the purchase must reach the store at once, before a trial end could zero it.
        dropTrialData();
        system.idBoostSale(-1);
        system.isGameResourceChanged = true;
        GetValueBoostItemToTracker(system, boostItems, "A3", held);
        BoostMonitor_Receive(system, boostItems, "BuyWhenTrial");
        // Comes after the trial data is dropped and before the events, so the saved profile
        // already shows the boost as bought when listeners run.
        SaveGame(system);
        system.InventoryBoostItemChange.Invoke();
        ShowGain(system.BoostItemChange, invi, kBoostItemCode + key, amount);
        return;
    }
    if (boostItems == BoostItems::NeverReload)
        system.idBoostSale(-1);
    dropTrialData();
    // Added in 64 bits and capped, as a 32-bit sum could overflow: 2147483000 held plus 1000 would
    // be 2147484000 and is stored as 2147483647.
    const int64_t sum = static_cast<int64_t>(held) + amount;
    const int32_t count = static_cast<int32_t>(sum > 2147483647 ? 2147483647 : sum);
    system.userData.inventoryBoostItem[key] = count;
    SetValueBoostItemToTracker(system, key, "D3", count);
    BoostMonitor_Receive(system, boostItems, "BuyBoost");
    system.InventoryBoostItemChange.Invoke();
    ShowGain(system.BoostItemChange, invi, kBoostItemCode + Key(boostItems), amount);
    system.isGameResourceChanged = true;
}

void AddBoostItems(KSystem& system, int32_t itemID, int32_t amount, bool invi)
{
    // Item ids 10 to 17 map to boost values 0 to 7, so 14 adds DoubleGold. Ids outside the handled
    // ones change nothing.
    if (itemID >= 10 && itemID <= 17)
        AddBoostItems(system, static_cast<BoostItems>(itemID - 10), amount, invi);
    else if (itemID == 20)
        UpdateGrenades(system, amount, false);
    else if (itemID == 21)
        UpdateAidKit(system, amount, false);
}

// Grants trial plays, which are counted apart from the owned count and are used up by
// SubBoostTrial. Boosts that are not trial-capable are ignored.
void AddBoostItemTrial(KSystem& system, BoostItems boostItems, int32_t amount, bool invi)
{
    if (!IsTrialCapableBoost(boostItems))
        return;
    // operator[] starts a missing entry at 0, so a first grant of 3 gives 3 and a second one gives
    // 6.
    int32_t& plays = system.userData.inventoryBoostItemTimeOfPlay[Key(boostItems)];
    plays += amount;
    system.InventoryBoostItemChange.Invoke();
    ShowGain(system.BoostItemChange, invi, kBoostItemCode + Key(boostItems), amount);
    system.isGameResourceChanged = true;
}

// The timed form of a trial: the count is set to 1 as if the boost were owned, and the end time
// marks it as borrowed.
void AddBoostItemTrial(KSystem& system, BoostItems boostItems, int32_t day, int32_t hour, int32_t minute,
                       eBoostTrialReason reason)
{
    const int32_t key = Key(boostItems);
    // A boost that already has a count is left alone; otherwise a bought one would get an end time
    // and EndBoostItemTrial could later take it away.
    if (CountOf(system.userData.inventoryBoostItem, key) > 0 || !IsTrialCapableBoost(boostItems))
        return;
    system.userData.inventoryBoostItem[key] = 1;
    SetValueBoostItemToTracker(system, key, "D1", 1);
    const engine::DateTime end = engine::Clock::Now() + engine::TimeSpan::FromParts(day, hour, minute, 0);
    // Kept as the absolute end moment in ticks, not as a remaining time, so it needs no updating
    // while the trial runs.
    system.userData.inventoryBoostItemTrialTime[key] = end.Ticks();
    system.userData.inventoryBoostItemTrialReason[key] = static_cast<int32_t>(reason);
    BoostMonitor_Receive(system, boostItems, "AddTrial");
}

// Zeroes the count without looking at the end time or at how the boost was obtained, so the caller
// must know that the trial is really over. Trial plays are not touched. The save comes last, to
// include all of this.
void EndBoostItemTrial(KSystem& system, BoostItems boostItems, std::string_view desc)
{
    const int32_t key = Key(boostItems);
    system.userData.inventoryBoostItemTrialTime.erase(key);
    system.userData.inventoryBoostItemTrialReason.erase(key);
    system.userData.inventoryBoostItem[key] = 0;
    system.isGameResourceChanged = true;
    SetValueBoostItemToTracker(system, key, "D2" + std::string(desc), 0);
    BoostMonitor_Remove(system, boostItems, "EndTrial_" + std::string(desc));
    SaveGame(system);
}

// Using a boost. The trial-capable ones are permanent once held: the count is only logged and
// never lowered, and without one the trial plays pay instead. The other boosts are a stock that
// goes down by the amount.
bool SubBoostItems(KSystem& system, BoostItems boostItems, int32_t amount)
{
    const int32_t key = Key(boostItems);
    const int32_t held = CountOf(system.userData.inventoryBoostItem, key);
    if (IsTrialCapableBoost(boostItems)) {
        if (held < 1)
            return SubBoostTrial(system, boostItems, amount);
        GetValueBoostItemToTracker(system, boostItems, "A4", held);
        return true;
    }
    // Too small a stock fails as a whole: with 2 held and 3 asked, nothing is taken and no event
    // fires.
    if (static_cast<int64_t>(held) - amount < 0)
        return false;
    system.userData.inventoryBoostItem[key] = held - amount;
    system.InventoryBoostItemChange.Invoke();
    return true;
}

bool SubBoostTrial(KSystem& system, BoostItems boostItems, int32_t amount)
{
    const int32_t key = Key(boostItems);
    const int32_t plays = CountOf(system.userData.inventoryBoostItemTimeOfPlay, key);
    if (static_cast<int64_t>(plays) - amount < 0)
        return false;
    system.userData.inventoryBoostItemTimeOfPlay[key] = plays - amount;
    // Only uses paid with trial plays are noted here; a use covered by an owned boost returns from
    // SubBoostItems before reaching this.
    system.boostUsedInBattle.push_back(key);
    system.InventoryBoostItemChange.Invoke();
    return true;
}

bool CheckHaveBoostItems(const KSystem& system, BoostItems boostItems)
{
    const int32_t key = Key(boostItems);
    const int32_t held = CountOf(system.userData.inventoryBoostItem, key);
    if (held > 0)
        return true;
    // Mirrors the order in SubBoostItems, so a true answer means that using one would succeed.
    // Trial plays count only for boosts that can have them.
    return IsTrialCapableBoost(boostItems) && CountOf(system.userData.inventoryBoostItemTimeOfPlay, key) > 0;
}

std::string GetBoostName(BoostItems boostItem)
{
    const int32_t value = Key(boostItem);
    if (value < 0 || value >= static_cast<int32_t>(kBoostNames.size()))
        return "BoostTypeUndefined";
    return std::string(kBoostNames[static_cast<size_t>(value)]);
}

std::string GetBoostNameById(int32_t itemID)
{
    if (itemID < 10 || itemID > 17)
        return "BoostIdUndefined";
    return std::string(kBoostNames[static_cast<size_t>(itemID - 10)]);
}

void GetValueBoostItemToTracker(KSystem& system, BoostItems boost, std::string_view fromfeature, int32_t valuetoget)
{
    // Adds to a history that already exists and never starts one. A read of 1 from "A4" is
    // appended as "G:A4:1;".
    auto history = system.inventoryLoggers.find(Key(boost));
    if (history == system.inventoryLoggers.end())
        return;
    history->second += "G:" + std::string(fromfeature) + ":" + std::to_string(valuetoget) + ";";
}

namespace {

// Reports go to the analytics senders; the events let the game follow what was reported.
void SendMonitor(KSystem& system, const std::string& action, const std::string& name, const std::string& reason)
{
    TrackingManager::BoostItemMonitor(action, name, reason);
    system.BoostItemMonitorSent.Invoke(action, name, reason);
}

void SendProblem(KSystem& system, const std::string& text)
{
    TrackingManager::LogFBBoostItemProblem(text);
    system.BoostItemProblemSent.Invoke(text);
}

// Reports at once when there is a network, otherwise keeps "name;reason" in the store, for example
// "NeverReload;BuyBoost". HandlePushLogToServer_BoostItemMonitor splits that text again, so the
// two must agree on the separator. Boosts that are not trial-capable are never reported.
void SendOrKeepMonitor(KSystem& system, BoostItems boost, std::string_view action, std::string_view key,
                       std::string_view reason)
{
    if (!IsTrialCapableBoost(boost))
        return;
    std::string name = GetBoostName(boost);
    if (system.isNetworkAvailable()) {
        SendMonitor(system, std::string(action), name, std::string(reason));
        return;
    }
    // Offline only the latest report of each kind is kept for the next start.
    engine::KeyValueStore::Current().SetString(key, name + ";" + std::string(reason));
}

} // namespace

void BoostMonitor_Receive(KSystem& system, BoostItems boost, std::string_view reason)
{
    SendOrKeepMonitor(system, boost, "Receive", kMonitorReceiveKey, reason);
}

void BoostMonitor_Remove(KSystem& system, BoostItems boost, std::string_view reason)
{
    SendOrKeepMonitor(system, boost, "Remove", kMonitorRemoveKey, reason);
}

void UpdateBattlePassNormalBox(KSystem& system, int32_t value, bool invi)
{
    // The amount is added to the running total first, then the total's event fires, and the box
    // text follows only if it is wanted and has a listener.
    system.userData.SilverBoxOpened += value;
    system.BattlePassNormalBoxChange.Invoke();
    ShowBox(system.BattlePassBoxChange, invi, kSilverBoxCode, value);
}

void UpdateBattlePassVipBox(KSystem& system, int32_t value, bool invi)
{
    system.userData.GoldenBoxOpened += value;
    system.BattlePassVipBoxChange.Invoke();
    ShowBox(system.BattlePassBoxChange, invi, kGoldenBoxCode, value);
}

void KSystem::idGunSale(int32_t value)
{
    userData.idGunSale = value;
    idGunSaleChange.Invoke();
}

void KSystem::idBoostSale(int32_t value)
{
    // The event fires on each call, even when the value stays the same.
    userData.idBoostSale = value;
    idBoostSaleChange.Invoke();
}

// ---- diagnostics ------------------------------------------------------------------------------

int32_t GetRemainBoostItemValue(const KSystem& system, BoostItems boost)
{
    return CountOf(system.userData.inventoryBoostItem, Key(boost));
}

// The end mark is written into the stored history itself, so each call adds another one.
// ActionWithBoostProblem erases the history right after for that reason. "na" means that there is
// none.
std::string GetBoostItemLogFromTracker(KSystem& system, BoostItems boost, int32_t endValue)
{
    auto history = system.inventoryLoggers.find(Key(boost));
    if (history == system.inventoryLoggers.end())
        return "na";
    history->second += "E:" + std::to_string(endValue);
    return history->second;
}

void ActionWithBoostProblem(KSystem& system, BoostItems boost)
{
    const std::string log = GetBoostItemLogFromTracker(system, boost, 0);
    if (system.isNetworkAvailable())
        SendProblem(system, log);
    else
        engine::KeyValueStore::Current().SetString(std::string(kProblemKeyPrefix) + GetBoostName(boost), log);
    // Erased whether the log was sent or kept; later reads of this boost are not logged until a
    // new history exists.
    system.inventoryLoggers.erase(Key(boost));
}

// Sends what ActionWithBoostProblem kept while offline, and deletes each report after handing it
// over. The network is not checked here, so that is up to the caller.
void CheckBackupDataBoostProblem(KSystem& system)
{
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    for (const BoostItems boost : kTrackedBoosts) {
        const std::string key = std::string(kProblemKeyPrefix) + GetBoostName(boost);
        if (!store.HasKey(key))
            continue;
        SendProblem(system, store.GetString(key));
        store.DeleteKey(key);
    }
}

void HandlePushLogToServer_BoostItemMonitor(KSystem& system)
{
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    const auto push = [&](std::string_view key, const std::string& action) {
        if (!store.HasKey(key))
            return;
        const std::string text = store.GetString(key);
        const size_t split = text.find(';');
        // Exactly one ";" is accepted: "NeverReload;AddTrial" splits into name and reason. With
        // none or several the split would be a guess, so the whole text is sent under
        // "ParseError".
        if (split != std::string::npos && text.find(';', split + 1) == std::string::npos)
            SendMonitor(system, action, text.substr(0, split), text.substr(split + 1));
        else
            SendMonitor(system, action, "ParseError", text);
        // Sent once: a kept report left in the store would go out again at every start.
        store.DeleteKey(key);
    };
    push(kMonitorReceiveKey, "Receive");
    push(kMonitorRemoveKey, "Remove");
}

// Runs its conversion once: the emptied time map makes later calls return at the top. A bought
// boost isn't caught by it, because AddBoostItems removes the trial time on purchase.
void CheckChangeToNewTrialRule(KSystem& system)
{
    if (system.userData.inventoryBoostItemTrialTime.empty())
        return;
    for (const auto& [boost, end] : system.userData.inventoryBoostItemTrialTime) {
        (void)end;
        // Set, not added, so plays already there are replaced by 3. The count goes to 0 so that
        // SubBoostItems draws on these plays instead of treating the boost as owned.
        system.userData.inventoryBoostItemTimeOfPlay[boost] = kTrialPlaysFromOldTrial;
        system.userData.inventoryBoostItem[boost] = 0;
    }
    // Cleared only after the loop, which is still walking this map.
    system.userData.inventoryBoostItemTrialTime.clear();
    system.userData.inventoryBoostItemTrialReason.clear();
}
