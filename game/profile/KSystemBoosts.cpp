// Consumables, battle boosts, boost trials, the sale ids and the boost diagnostics on the central
// object.
#include <array>
#include <string>
#include <string_view>

#include "engine/kvstore/KeyValueStore.h"
#include "engine/time/Clock.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/ui/TextChangeEff.h"

namespace {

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
    auto it = map.find(key);
    return it == map.end() ? 0 : it->second;
}

} // namespace

bool KSystem::IsTrialCapableBoost(BoostItems boost)
{
    const int32_t value = Key(boost);
    return value >= 0 && value < 8 && ((0x93 >> value) & 1) != 0;
}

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

void KSystem::UpdateGrenades(int32_t value, bool invi)
{
    grenadesCount(grenadesCount() + value);
    isGameResourceChanged = true;
    ShowGain(BoostItemChange, invi, kGrenadeCode, value);
}

void KSystem::UpdateAidKit(int32_t value, bool invi)
{
    aidKitCount(aidKitCount() + value);
    isGameResourceChanged = true;
    ShowGain(BoostItemChange, invi, kAidKitCode, value);
}

void KSystem::AddBoostItems(BoostItems boostItems, int32_t amount, bool invi)
{
    const int32_t key = Key(boostItems);
    const int32_t held = CountOf(userData.inventoryBoostItem, key);
    const auto dropTrialData = [&] {
        userData.inventoryBoostItemTrialTime.erase(key);
        userData.inventoryBoostItemTrialReason.erase(key);
        userData.inventoryBoostItemTimeOfPlay.erase(key);
    };
    if (IsTrialCapableBoost(boostItems) && held > 0) {
        // Bought while held or on a timed trial: it is now the player's for good. The count
        // stays; the purchase must reach the store at once, before a trial end could zero it.
        dropTrialData();
        idBoostSale(-1);
        isGameResourceChanged = true;
        GetValueBoostItemToTracker(boostItems, "A3", held);
        BoostMonitor_Receive(boostItems, "BuyWhenTrial");
        SaveGame();
        InventoryBoostItemChange.Invoke();
        ShowGain(BoostItemChange, invi, kBoostItemCode + key, amount);
        return;
    }
    if (boostItems == BoostItems::NeverReload)
        idBoostSale(-1);
    dropTrialData();
    const int64_t sum = static_cast<int64_t>(held) + amount;
    const int32_t count = static_cast<int32_t>(sum > 2147483647 ? 2147483647 : sum);
    userData.inventoryBoostItem[key] = count;
    SetValueBoostItemToTracker(key, "D3", count);
    BoostMonitor_Receive(boostItems, "BuyBoost");
    InventoryBoostItemChange.Invoke();
    ShowGain(BoostItemChange, invi, kBoostItemCode + Key(boostItems), amount);
    isGameResourceChanged = true;
}

void KSystem::AddBoostItems(int32_t itemID, int32_t amount, bool invi)
{
    if (itemID >= 10 && itemID <= 17)
        AddBoostItems(static_cast<BoostItems>(itemID - 10), amount, invi);
    else if (itemID == 20)
        UpdateGrenades(amount, false);
    else if (itemID == 21)
        UpdateAidKit(amount, false);
}

void KSystem::AddBoostItemTrial(BoostItems boostItems, int32_t amount, bool invi)
{
    if (!IsTrialCapableBoost(boostItems))
        return;
    int32_t& plays = userData.inventoryBoostItemTimeOfPlay[Key(boostItems)];
    plays += amount;
    InventoryBoostItemChange.Invoke();
    ShowGain(BoostItemChange, invi, kBoostItemCode + Key(boostItems), amount);
    isGameResourceChanged = true;
}

void KSystem::AddBoostItemTrial(BoostItems boostItems, int32_t day, int32_t hour, int32_t minute,
                                eBoostTrialReason reason)
{
    const int32_t key = Key(boostItems);
    if (CountOf(userData.inventoryBoostItem, key) > 0 || !IsTrialCapableBoost(boostItems))
        return;
    userData.inventoryBoostItem[key] = 1;
    SetValueBoostItemToTracker(key, "D1", 1);
    const engine::DateTime end = engine::Clock::Now() + engine::TimeSpan::FromParts(day, hour, minute, 0);
    userData.inventoryBoostItemTrialTime[key] = end.Ticks();
    userData.inventoryBoostItemTrialReason[key] = static_cast<int32_t>(reason);
    BoostMonitor_Receive(boostItems, "AddTrial");
}

void KSystem::EndBoostItemTrial(BoostItems boostItems, std::string_view desc)
{
    const int32_t key = Key(boostItems);
    userData.inventoryBoostItemTrialTime.erase(key);
    userData.inventoryBoostItemTrialReason.erase(key);
    userData.inventoryBoostItem[key] = 0;
    isGameResourceChanged = true;
    SetValueBoostItemToTracker(key, "D2" + std::string(desc), 0);
    BoostMonitor_Remove(boostItems, "EndTrial_" + std::string(desc));
    SaveGame();
}

bool KSystem::SubBoostItems(BoostItems boostItems, int32_t amount)
{
    const int32_t key = Key(boostItems);
    const int32_t held = CountOf(userData.inventoryBoostItem, key);
    if (IsTrialCapableBoost(boostItems)) {
        if (held < 1)
            return SubBoostTrial(boostItems, amount);
        GetValueBoostItemToTracker(boostItems, "A4", held);
        return true;
    }
    if (static_cast<int64_t>(held) - amount < 0)
        return false;
    userData.inventoryBoostItem[key] = held - amount;
    InventoryBoostItemChange.Invoke();
    return true;
}

bool KSystem::SubBoostTrial(BoostItems boostItems, int32_t amount)
{
    const int32_t key = Key(boostItems);
    const int32_t plays = CountOf(userData.inventoryBoostItemTimeOfPlay, key);
    if (static_cast<int64_t>(plays) - amount < 0)
        return false;
    userData.inventoryBoostItemTimeOfPlay[key] = plays - amount;
    boostUsedInBattle.push_back(key);
    InventoryBoostItemChange.Invoke();
    return true;
}

bool KSystem::CheckHaveBoostItems(BoostItems boostItems) const
{
    const int32_t key = Key(boostItems);
    const int32_t held = CountOf(userData.inventoryBoostItem, key);
    if (held > 0)
        return true;
    return IsTrialCapableBoost(boostItems) && CountOf(userData.inventoryBoostItemTimeOfPlay, key) > 0;
}

std::string KSystem::GetBoostName(BoostItems boostItem)
{
    const int32_t value = Key(boostItem);
    if (value < 0 || value >= static_cast<int32_t>(kBoostNames.size()))
        return "BoostTypeUndefined";
    return std::string(kBoostNames[static_cast<size_t>(value)]);
}

std::string KSystem::GetBoostNameById(int32_t itemID)
{
    if (itemID < 10 || itemID > 17)
        return "BoostIdUndefined";
    return std::string(kBoostNames[static_cast<size_t>(itemID - 10)]);
}

void KSystem::GetValueBoostItemToTracker(BoostItems boost, std::string_view fromfeature, int32_t valuetoget)
{
    auto history = inventoryLoggers.find(Key(boost));
    if (history == inventoryLoggers.end())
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

void SendOrKeepMonitor(KSystem& system, BoostItems boost, std::string_view action, std::string_view key,
                       std::string_view reason)
{
    if (!KSystem::IsTrialCapableBoost(boost))
        return;
    const std::string name = KSystem::GetBoostName(boost);
    if (system.isNetworkAvailable()) {
        SendMonitor(system, std::string(action), name, std::string(reason));
        return;
    }
    // Offline only the latest report of each kind is kept for the next start.
    engine::KeyValueStore::Current().SetString(key, name + ";" + std::string(reason));
}

} // namespace

void KSystem::BoostMonitor_Receive(BoostItems boost, std::string_view reason)
{
    SendOrKeepMonitor(*this, boost, "Receive", kMonitorReceiveKey, reason);
}

void KSystem::BoostMonitor_Remove(BoostItems boost, std::string_view reason)
{
    SendOrKeepMonitor(*this, boost, "Remove", kMonitorRemoveKey, reason);
}

void KSystem::UpdateBattlePassNormalBox(int32_t value, bool invi)
{
    userData.SilverBoxOpened += value;
    BattlePassNormalBoxChange.Invoke();
    ShowBox(BattlePassBoxChange, invi, kSilverBoxCode, value);
}

void KSystem::UpdateBattlePassVipBox(int32_t value, bool invi)
{
    userData.GoldenBoxOpened += value;
    BattlePassVipBoxChange.Invoke();
    ShowBox(BattlePassBoxChange, invi, kGoldenBoxCode, value);
}

void KSystem::idGunSale(int32_t value)
{
    userData.idGunSale = value;
    idGunSaleChange.Invoke();
}

void KSystem::idBoostSale(int32_t value)
{
    userData.idBoostSale = value;
    idBoostSaleChange.Invoke();
}

// ---- diagnostics ------------------------------------------------------------------------------

int32_t KSystem::GetRemainBoostItemValue(BoostItems boost) const
{
    return CountOf(userData.inventoryBoostItem, Key(boost));
}

std::string KSystem::GetBoostItemLogFromTracker(BoostItems boost, int32_t endValue)
{
    auto history = inventoryLoggers.find(Key(boost));
    if (history == inventoryLoggers.end())
        return "na";
    history->second += "E:" + std::to_string(endValue);
    return history->second;
}

void KSystem::ActionWithBoostProblem(BoostItems boost)
{
    const std::string log = GetBoostItemLogFromTracker(boost, 0);
    if (isNetworkAvailable())
        SendProblem(*this, log);
    else
        engine::KeyValueStore::Current().SetString(std::string(kProblemKeyPrefix) + GetBoostName(boost), log);
    inventoryLoggers.erase(Key(boost));
}

void KSystem::CheckBackupDataBoostProblem()
{
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    for (const BoostItems boost : kTrackedBoosts) {
        const std::string key = std::string(kProblemKeyPrefix) + GetBoostName(boost);
        if (!store.HasKey(key))
            continue;
        SendProblem(*this, store.GetString(key));
        store.DeleteKey(key);
    }
}

void KSystem::HandlePushLogToServer_BoostItemMonitor()
{
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    const auto push = [&](std::string_view key, const std::string& action) {
        if (!store.HasKey(key))
            return;
        const std::string text = store.GetString(key);
        const size_t split = text.find(';');
        if (split != std::string::npos && text.find(';', split + 1) == std::string::npos)
            SendMonitor(*this, action, text.substr(0, split), text.substr(split + 1));
        else
            SendMonitor(*this, action, "ParseError", text);
        // Sent once: a kept report left in the store would go out again at every start.
        store.DeleteKey(key);
    };
    push(kMonitorReceiveKey, "Receive");
    push(kMonitorRemoveKey, "Remove");
}

void KSystem::CheckChangeToNewTrialRule()
{
    if (userData.inventoryBoostItemTrialTime.empty())
        return;
    for (const auto& [boost, end] : userData.inventoryBoostItemTrialTime) {
        (void)end;
        userData.inventoryBoostItemTimeOfPlay[boost] = kTrialPlaysFromOldTrial;
        userData.inventoryBoostItem[boost] = 0;
    }
    userData.inventoryBoostItemTrialTime.clear();
    userData.inventoryBoostItemTrialReason.clear();
}
