#include "game/analytics/DeltaDNATrackingManager.h"

#include "game/analytics/AnalyticsLog.h"

namespace {

std::string Products(const std::vector<DNAPackageReward>& list)
{
    // One "type:name:kind:amount" per entry, ";" after each.
    std::string text;
    for (const DNAPackageReward& p : list) {
        text += std::to_string(static_cast<int32_t>(p.pType)) + ":" + p.itName + ":" + p.itType + ":" +
                std::to_string(p.itAmount) + ";";
    }
    return text;
}

} // namespace

void DeltaDNATrackingManager::Transaction_BuySomethings(DNATransactionBuy action, int32_t userLevel,
                                                        const std::string& itemID,
                                                        const std::vector<DNAPackageReward>& productsReceived,
                                                        const std::vector<DNAPackageReward>& productsSpent,
                                                        int32_t otherParam)
{
    AnalyticsLog::Send("dna", "transaction",
                       {{"action", std::to_string(static_cast<int32_t>(action))},
                        {"userLevel", std::to_string(userLevel)},
                        {"itemID", itemID},
                        {"received", Products(productsReceived)},
                        {"spent", Products(productsSpent)},
                        {"other", std::to_string(otherParam)}});
}

void DeltaDNATrackingManager::EnterGame(const EnterGameInfo& info)
{
    auto n = [](int32_t v) { return std::to_string(v); };
    AnalyticsLog::Send("dna", "enterGame",
                       {{"loadStatus", n(info.loadStatus)},
                        {"userLevel", n(info.level)},
                        {"userXP", n(info.experience)},
                        {"cash", n(info.cash)},
                        {"tapjoyMoney", n(info.offerWallCurrency)},
                        {"gold", n(info.gold)},
                        {"grenades", n(info.grenades)},
                        {"aidKits", n(info.aidKits)},
                        {"bossMissionLevel", n(info.bossMissionLevel)},
                        {"missionIndex", n(info.missionIndex)}});
}
