/*
 * Holds the operations that build a result or keep state. The counters and the purchase record
 * live on the component that Current() finds through KSystem, and the static functions that change
 * them do nothing when it is absent. Reward conversion, level-up rewards and id generation work
 * without a manager.
 */
#include "game/analytics/DeltaDNATrackingManager.h"

#include <random>

#include "game/core/KSystem.h"
#include "game/data/ConfigLevelUp.h"
#include "game/profile/Boosts.h"

// A value outside the enum also ends as "NONE".
std::string DNAPackageReward::CurrencyName(DNAVirtualCurrency currency)
{
    switch (currency) {
    case DNAVirtualCurrency::GOLD:
        return "GOLD";
    case DNAVirtualCurrency::GAME_CASH:
        return "GAME_CASH";
    case DNAVirtualCurrency::NONE:
        break;
    }
    return "NONE";
}

// PREMIUM_GRIND doubles as the answer for a value outside the enum.
std::string DNAPackageReward::RewardTypeName(DNAItemPackageRewardType type)
{
    switch (type) {
    case DNAItemPackageRewardType::GRIND:
        return "GRIND";
    case DNAItemPackageRewardType::PREMIUM:
        return "PREMIUM";
    case DNAItemPackageRewardType::PREMIUM_GRIND:
        break;
    }
    return "PREMIUM_GRIND";
}

// Null without a running system or when the system has no manager, so callers must test the
// result.
DeltaDNATrackingManager* DeltaDNATrackingManager::Current()
{
    KSystem* system = KSystem::instance();
    return system ? system->deltaDNATrackingManager.Get() : nullptr;
}

// Makes one entry per row, in order, without merging or dropping zero amounts. For real currency
// the type also serves as the name and itemName is ignored: itemType "USD" gives name "USD" and
// type "USD".
DNAProductList DeltaDNATrackingManager::ParseProductRewards(const Rewards& rewards)
{
    DNAProductList list;
    for (const DNAPackageReward& row : rewards) {
        switch (row.packageType) {
        case DNAPackageType::REAL_CURRENCY:
            list.entries.push_back({"realCurrency", row.itemType, row.itemType, row.itemAmount});
            break;
        case DNAPackageType::VIRTUAL_CURRENCIES:
            list.entries.push_back({"virtualCurrency", row.itemName, row.itemType, row.itemAmount});
            break;
        case DNAPackageType::ITEM:
        case DNAPackageType::VIRTUAL_ITEM:
            list.entries.push_back({"item", row.itemName, row.itemType, row.itemAmount});
            break;
        }
    }
    return list;
}

// Lists gold, boost and cash in that order. Gold and boosts count whenever they are not zero, cash
// only from 1 up. With payMoney 5, boostNum 0 and gameMoney 200 the result is GOLD 5 and GAME_CASH
// 200.
DeltaDNATrackingManager::Rewards DeltaDNATrackingManager::PreLevelUp(int32_t userLevel,
                                                                     const LevelUpConfig* levelConfig)
{
    Rewards rewards;
    if (levelConfig) {
        if (levelConfig->payMoney != 0)
            rewards.push_back({DNAPackageType::VIRTUAL_CURRENCIES, "GOLD", "GRIND", levelConfig->payMoney});
        if (levelConfig->boostNum != 0)
            rewards.push_back(
                {DNAPackageType::ITEM, GetBoostNameById(levelConfig->boostID), "GRIND", levelConfig->boostNum});
        if (levelConfig->gameMoney >= 1)
            rewards.push_back({DNAPackageType::VIRTUAL_CURRENCIES, "GAME_CASH", "GRIND", levelConfig->gameMoney});
    }
    // The list is never empty: a null or all-zero row yields GAME_CASH 1, an amount the row itself
    // does not grant.
    if (rewards.empty())
        rewards.push_back({DNAPackageType::VIRTUAL_CURRENCIES, "GAME_CASH", "GRIND", 1});
    LevelUp(userLevel, rewards);
    return rewards;
}

void DeltaDNATrackingManager::Transaction_StartIAPMonitor(const std::string& pId, const std::string& pReceipt)
{
    // The store's record of a purchase is kept on phones only; this build is neither platform.
#if defined(__ANDROID__) || defined(__APPLE__)
    if (DeltaDNATrackingManager* dna = Current()) {
        const KSystem* system = KSystem::instance();
        // Replaces any earlier record, so only one purchase is tracked at a time.
        dna->purchaseInfos = DNATransactionPurcahseInfos{system ? system->userData.ggid : std::string(),
                                                         std::nullopt, std::nullopt, pReceipt, pId, std::string()};
    }
#else
    (void)pId;
    (void)pReceipt;
#endif
}

// Drops the record whatever the two lists hold; with no record this changes nothing.
void DeltaDNATrackingManager::Transaction_EndIAPMonitor(const Rewards&, const Rewards&)
{
    if (DeltaDNATrackingManager* dna = Current())
        dna->purchaseInfos.reset();
}

// The result is 47 characters long: four groups of 11 and three dashes.
std::string DeltaDNATrackingManager::GenerateDNATransactionID()
{
    static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::string id;
    for (int group = 0; group < 4; ++group) {
        if (group > 0)
            id += '-';
        for (int i = 0; i < 11; ++i)
            id += kChars[device() % (sizeof kChars - 1)];
    }
    return id;
}

// The count belongs to the component, so a new manager starts at 0 and a use without a manager is
// not counted.
void DeltaDNATrackingManager::UseGrenade()
{
    if (DeltaDNATrackingManager* dna = Current())
        ++dna->grenadeUsed;
}

void DeltaDNATrackingManager::UseAidKit()
{
    if (DeltaDNATrackingManager* dna = Current())
        ++dna->aidKitUsed;
}

void DeltaDNATrackingManager::IncreaseReviveCounter()
{
    if (DeltaDNATrackingManager* dna = Current())
        ++dna->reviveCounter;
}
