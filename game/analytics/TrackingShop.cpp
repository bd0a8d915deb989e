// The weapon shop's reports: the start and end of every unlock, purchase and upgrade, the
// social network's and the analytics service's purchase events and the attribution event.
#include <string>
#include <utility>
#include <vector>

#include "game/analytics/AnalyticsLog.h"
#include "game/analytics/TrackingManager.h"
#include "game/ui/PriceType.h"

namespace {

using Params = std::vector<std::pair<std::string, std::string>>;

// Turns a number into the decimal text that Params needs. Enum values must be cast to an integer
// by the caller first, as the priceType parameters do.
std::string N(int64_t value)
{
    return std::to_string(value);
}

// The sent text is spelled out by hand, so renaming an enumerator leaves the reports unchanged.
// The results are string literals, which stay valid for the whole run, so callers need not copy or
// free them.
const char* ActionName(TrackingManager::WeaponAction action)
{
    switch (action) {
    case TrackingManager::WeaponAction::UNLOCK:
        return "UNLOCK";
    case TrackingManager::WeaponAction::BUY:
        return "BUY";
    case TrackingManager::WeaponAction::UPGRADE:
        return "UPGRADE";
    }
    // The switch has no default, which lets a compiler warn when a new enumerator lacks a case. A
    // value outside the three, such as a bad cast, ends here instead of running off the end of the
    // function.
    return "UNKNOWN";
}

// Used by EndBuyWeapon alone, since a start report has no outcome yet.
const char* ResultName(TrackingManager::PurchaseResult result)
{
    switch (result) {
    case TrackingManager::PurchaseResult::SUCCEEDED:
        return "SUCCEEDED";
    case TrackingManager::PurchaseResult::FAILED:
        return "FAILED";
    case TrackingManager::PurchaseResult::CANCELLED:
        return "CANCELLED";
    }
    return "UNKNOWN";
}

// Gives the currency as a word for LogGA_BuyGun, whereas the reports that take a PriceType send
// its number.
const char* CurrencyName(TrackingManager::GACurrency currency)
{
    switch (currency) {
    case TrackingManager::GACurrency::GOLD:
        return "GOLD";
    case TrackingManager::GACurrency::CASH:
        return "CASH";
    case TrackingManager::GACurrency::OTHER:
        return "OTHER";
    }
    // An unlisted value is reported as "OTHER", so the receiver never sees a currency name beyond
    // the three above.
    return "OTHER";
}

} // namespace

// Sends the same fields as EndBuyWeapon except the result. Nothing is remembered between the two
// calls, so the caller has to pass matching values for a pair of reports to line up.
void TrackingManager::StartBuyWeapon(WeaponAction action, int32_t gunId, int32_t level, int32_t price,
                                     PriceType priceType, bool onSale)
{
    // The price type goes out as the enumerator's number, so renumbering PriceType would change
    // the meaning of the reported values.
    AnalyticsLog::Send("analytics", "StartBuyWeapon",
                       Params{{"action", ActionName(action)},
                              {"gun", N(gunId)},
                              {"level", N(level)},
                              {"price", N(price)},
                              {"priceType", N(static_cast<int32_t>(priceType))},
                              {"sale", onSale ? "true" : "false"}});
}

void TrackingManager::EndBuyWeapon(WeaponAction action, PurchaseResult result, int32_t gunId, int32_t level,
                                   int32_t price, PriceType priceType, bool onSale)
{
    // The result is the one field that tells a completed attempt from a failed or cancelled one;
    // the event name is the same for all three.
    AnalyticsLog::Send("analytics", "EndBuyWeapon",
                       Params{{"action", ActionName(action)},
                              {"result", ResultName(result)},
                              {"gun", N(gunId)},
                              {"level", N(level)},
                              {"price", N(price)},
                              {"priceType", N(static_cast<int32_t>(priceType))},
                              {"sale", onSale ? "true" : "false"}});
}

void TrackingManager::LogFBUpgradeGun(const std::string& gunName, int32_t price, int32_t level)
{
    // The social events here use capitalised keys and names with spaces. These are literal strings
    // in the report and differ from the lower-case keys of the analytics events, so they can't be
    // shared.
    AnalyticsLog::Send("social", "Upgrade Gun", Params{{"Gun", gunName}, {"Price", N(price)}, {"Level", N(level)}});
}

void TrackingManager::LogFBBuyGun(const std::string& gunName, const std::string& boughtFrom,
                                  const std::string& boughtBy, int32_t price, bool trialGun)
{
    AnalyticsLog::Send("social", "Buy Gun",
                       Params{{"Gun", gunName},
                              {"From", boughtFrom},
                              {"By", boughtBy},
                              {"Price", N(price)},
                              {"TrialGun", trialGun ? "true" : "false"}});
}

void TrackingManager::LogFBBuyGuntrial(const std::string& gunName, int32_t goldPrice, int32_t minutesLeft)
{
    // Sale purchases have their own event name, so they are not counted under "Buy Gun" unless
    // LogFBBuyGun is called as well.
    AnalyticsLog::Send("social", "Buy Gun On Sale",
                       Params{{"Gun", gunName}, {"Price", N(goldPrice)}, {"MinutesLeft", N(minutesLeft)}});
}

void TrackingManager::LogFBSellingSkin(const std::string& skinName, int32_t goldPrice, const std::string& place,
                                       const std::string& skinType)
{
    AnalyticsLog::Send("social", "Selling Skin",
                       Params{{"Skin", skinName}, {"Price", N(goldPrice)}, {"Place", place}, {"Type", skinType}});
}

void TrackingManager::LogGA_BuyGun(GACurrency currency, int32_t amount, const std::string& gunPicture,
                                   int32_t skinIndex)
{
    // The item type is fixed to "Gun", and the picture name serves as the item's id. The skin
    // index is a separate field, so two skins with the same picture name still differ in the
    // report.
    AnalyticsLog::Send("analytics", "resource_sink",
                       Params{{"currency", CurrencyName(currency)},
                              {"amount", N(amount)},
                              {"itemType", "Gun"},
                              {"itemId", gunPicture},
                              {"skin", N(skinIndex)}});
}

void AppsflyerEventTracking::TrackEventBuyGun(const std::string& gunName, int32_t price, PriceType priceType,
                                              const std::string& position, const std::string& pack, bool onSale)
{
    // Position and pack are passed on unchanged, so an empty string is still sent as a field with
    // an empty value.
    AnalyticsLog::Send("attribution", "af_buy_gun",
                       Params{{"gun", gunName},
                              {"price", N(price)},
                              {"priceType", N(static_cast<int32_t>(priceType))},
                              {"position", position},
                              {"pack", pack},
                              {"sale", onSale ? "true" : "false"}});
}
