// The analytics and attribution senders. The services are not linked into this build; each
// sender writes what it would send to AnalyticsLog.
#include "game/analytics/TrackingManager.h"

#include "game/analytics/AnalyticsLog.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/profile/InfoArmor.h"
#include "game/ui/PriceType.h"

namespace {

using Params = std::vector<std::pair<std::string, std::string>>;

std::string N(int64_t value)
{
    return std::to_string(value);
}

// Sends through the analytics platform are skipped until its app handle is held.
bool PlatformReady()
{
    const KSystem* system = KSystem::instance();
    return system && system->fibaseInst;
}

} // namespace

void TrackingManager::SpentGold(const std::string& spentGroup, const std::string& spentName, int32_t spentValue)
{
    AnalyticsLog::Send("analytics", "SpentGold",
                       Params{{"group", spentGroup}, {"name", spentName}, {"value", N(spentValue)}});
    if (KSystem* system = KSystem::instance())
        system->isSpentGoldSuccess = false;
}

void TrackingManager::LogFirebase_ReceiveVirtualCurrency(const std::string& type, int32_t value)
{
    if (!PlatformReady())
        return;
    AnalyticsLog::Send("analytics", "earn_virtual_currency",
                       Params{{"virtual_currency_name", type}, {"value", N(value)}});
}

void TrackingManager::LogFirebase_SpendVirtualCurrency(const std::string& type, int32_t value)
{
    if (!PlatformReady())
        return;
    AnalyticsLog::Send("analytics", "spend_virtual_currency",
                       Params{{"virtual_currency_name", type}, {"value", N(value)}});
}

void TrackingManager::LogFirebase_PressBuyGoldWhenShopGun(const std::string& gunName)
{
    if (!PlatformReady())
        return;
    AnalyticsLog::Send("analytics", "fba_press_buy_gold", Params{{"fba_gunName", gunName}});
}

void TrackingManager::AmmoPurchased(const UpgradeWeaponRecord& record, int32_t clipSize)
{
    bulletsBought[record.idItem] += clipSize;
    ammoPurchases[record.idItem] += 1;
}

void TrackingManager::ArmorUpgraded(const InfoArmor& armor, int32_t price, PriceType priceType)
{
    AnalyticsLog::Send(
        "analytics", "ArmorUpgraded",
        Params{{"level", N(armor.level)}, {"price", N(price)}, {"priceType", N(static_cast<int32_t>(priceType))}});
}

void TrackingManager::ArmorRepaired(int32_t oldDurability, const InfoArmor& armor, int32_t price, PriceType priceType)
{
    AnalyticsLog::Send("analytics", "ArmorRepaired",
                       Params{{"oldDurability", N(oldDurability)},
                              {"durability", N(armor.durability)},
                              {"level", N(armor.level)},
                              {"price", N(price)},
                              {"priceType", N(static_cast<int32_t>(priceType))}});
}

void TrackingManager::BoostItemMonitor(const std::string& action, const std::string& boostname,
                                       const std::string& reason)
{
    std::string user;
    if (const KSystem* system = KSystem::instance())
        user = system->userData.ggid.empty() ? system->userData.udid : system->userData.ggid;
    AnalyticsLog::Send("analytics", "BoostItemMonitor",
                       Params{{"UserID", user}, {"Action", action}, {"BoostName", boostname}, {"Reason", reason}});
}

void TrackingManager::LogFBBoostItemProblem(const std::string& text)
{
    AnalyticsLog::Send("social", "BoostItemProblem", Params{{"text", text}});
}

void TrackingManager::LogFBGameTimeBeginDownloadCDN(const std::string& objDownloadName)
{
    if (!downloadStartTimes.try_emplace(objDownloadName, KUtil::GetNumberOfMiliSecondsFromMilestone()).second)
        return;
    AnalyticsLog::Send("social", "BeginDownloadCDN", Params{{"name", objDownloadName}});
}

void TrackingManager::LogFBGameTimeEndDownloadCDN(const std::string& objDownloadName, bool success)
{
    int64_t seconds = 0;
    if (auto start = downloadStartTimes.find(objDownloadName); start != downloadStartTimes.end()) {
        seconds = (KUtil::GetNumberOfMiliSecondsFromMilestone() - start->second) / 1000;
        downloadStartTimes.erase(start);
    }
    AnalyticsLog::Send("social", success ? "DownloadCDNDone" : "DownloadCDNFailed",
                       Params{{"name", objDownloadName}, {"seconds", N(seconds)}});
}

void TrackingManager::LogFBReceiveGold(GoldReceivedSource from, int32_t value)
{
    const KSystem* system = KSystem::instance();
    std::string source = GoldReceivedSourceName(from);
    AnalyticsLog::Send(
        "social", "Receive gold",
        Params{{"level", N(system ? system->userData.level : 0)}, {"source", std::move(source)}, {"value", N(value)}});
}

void TrackingManager::SendStopEvent()
{
    AnalyticsLog::Send("social", FBEvent::STOP_EVENT);
}

void AppsflyerEventTracking::TrackEventEnterGame(int32_t level)
{
    AnalyticsLog::Send("attribution", "af_enter_game", Params{{"af_level", N(level)}});
}

void AppsflyerEventTracking::TrackEventLoginFB()
{
    AnalyticsLog::Send("attribution", "af_login", Params{{"af_success", "true"}, {"af_description", "Facebook"}});
}

void AppsflyerEventTracking::TrackEventRatingGame(int32_t star, int32_t maxstar)
{
    AnalyticsLog::Send("attribution", "af_rate",
                       Params{{"af_rating_value", N(star)},
                              {"af_content_type", "Application"},
                              {"af_content_id", "Korvax"},
                              {"af_max_rating_value", N(maxstar)}});
}

void AppsflyerEventTracking::TrackEventPressBuyGoldWhenShopGun(const std::string& gunName)
{
    AnalyticsLog::Send("attribution", "af_press_buy_gold", Params{{"af_gunName", gunName}});
}
