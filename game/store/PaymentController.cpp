// The catalogue, the prices and price texts, and the road of a purchase: the store, the game
// server's verification of the receipt, the grant, the save and the finish.
#include "game/store/PaymentController.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "engine/kvstore/KeyValueStore.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/analytics/DeltaDNATrackingManager.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/CDebug.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/BuildConfig.h"
#include "game/profile/EventStatics.h"
#include "game/profile/FBDecode.h"
#include "game/profile/FBEncode.h"
#include "game/server/HttpClient.h"
#include "game/server/KXCmd.h"
#include "game/services/GPGSManager.h"
#include "game/store/StoreTables.h"
#include "game/ui/KMessageBox.h"
#include "platform/store/ReceiptSigning.h"
#include "platform/store/Store.h"

namespace {

// Texts of the store's own messages.
constexpr int kTextNotice = 5178;
constexpr int kTextNotGrantedYet = 5690;
// Shown by KeepForRetry while the server has not decided. kTextNotGrantedYet is for a purchase
// that was verified but that CanGrant does not know.
constexpr int kTextNotVerified = 5691;
constexpr int kTextPurchaseCancelled = 9800;
constexpr int kTextPurchaseFailed = 9801;
constexpr int kTextPurchasePending = 9802;

// Shows one of the texts above under the common title. Without a message box in the scene nothing
// is shown, so callers log what happened themselves and never wait for the player's OK.
void ShowNotice(int text)
{
    if (KMessageBox* box = KMessageBox::instance())
        box->Show(KMessageType::OKBtnOnly, KUtil::GetString(kTextNotice), KUtil::GetString(text),
                  [] { KMessageBox::HideExisting(); });
}

// The game server's answers to a verification (key 0 of its reply).
constexpr int32_t kRefused = 0;
constexpr int32_t kVerifiedNow = 1;
// OnVerified grants on this answer just as on kVerifiedNow: a transaction can have been verified
// in a run that ended before its grant was saved. Granting twice is prevented by IsAwaitingCommit
// and IsTransactionGranted, not by this number.
constexpr int32_t kVerifiedBefore = 2;
// The one answer of a verification that finishes the transaction without a grant. It is also the
// answer SendConsumed waits for, as the sign that the server took the transaction as consumed.
constexpr int32_t kAlreadyGranted = 3;
// The games service's token of the signed-in player: the server verifies for the account it proves.
constexpr int kKeyAccountToken = 7;

// Leaves key 7 out of the request altogether when there is no games service or no token, so the
// server can tell a missing token from a sent one.
void AddAccountToken(FBEncode& request)
{
    KSystem* system = KSystem::instance();
    if (!system || !system->gPGSManager)
        return;
    if (const std::optional<std::string> token = system->gPGSManager->GetUserToken(); token && !token->empty())
        request.addString(kKeyAccountToken, *token);
}

// Asked for anew at each use instead of being kept in a member, so the controller always talks to
// the store that is current.
platform::IStore& StoreService()
{
    return platform::Store::Current();
}

// The profile's granted transactions: each id followed by ";".
std::vector<std::string> SplitTransactions(const std::string& text)
{
    std::vector<std::string> out;
    size_t start = 0;
    // "a;b;" gives a and b. Empty pieces are skipped, so ";;" gives nothing, and a last id without
    // its ";" is still taken.
    while (start < text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// General format with at most seven significant digits and no trailing zeros (4.99, 10, 12.5).
std::string ShortFloat(float value)
{
    char text[32];
    // The float 4.99 is really about 4.9899998; seven significant digits round that back to
    // "4.99", where more digits would show the difference.
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

std::string DecimalText(double value)
{
    char text[48];
    // Fifteen significant digits are as many as a double holds for certain, so a price of 4.99
    // prints as "4.99" and not as 4.9900000000000002.
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

} // namespace

// ===== catalogue

std::string PaymentController::ApplicationId()
{
    return std::string(BuildConfig::DEFAULT_BUNDLE_IDENTIFER);
}

std::string PaymentController::FullId(std::string_view suffix)
{
    return ApplicationId() + "." + std::string(suffix);
}

// The reverse of FullId. An id with another beginning, or one with nothing after the prefix, comes
// back whole. The result is a view into the argument and must not outlive the text it was taken
// from.
std::string_view PaymentController::Suffix(std::string_view fullId)
{
    const std::string prefix = ApplicationId() + ".";
    if (fullId.size() > prefix.size() && fullId.substr(0, prefix.size()) == prefix)
        return fullId.substr(prefix.size());
    return fullId;
}

// The one product list of the run, built at the first call and handed out for changing. A position
// in it is the purchase id that purchaseItemClick and GetLocalizedPrice look up, so entries may be
// overwritten in place or added at the end, but never removed or moved.
std::vector<std::string>& PaymentController::items()
{
    static std::vector<std::string> list = [] {
        std::vector<std::string> out;
        // The 15 extra places are for the template products that OnCreated adds at the end.
        out.reserve(PurchaseCatalogue::kSuffixes.size() + 15);
        for (size_t i = 0; i < PurchaseCatalogue::kSuffixes.size(); ++i) {
            const std::string_view suffix = PurchaseCatalogue::kSuffixes[i];
            // Entries from position kFullIdsFrom on are full ids already; the application id in
            // front of them would make products the store does not know.
            out.push_back(static_cast<int32_t>(i) >= PurchaseCatalogue::kFullIdsFrom ? std::string(suffix)
                                                                                     : FullId(suffix));
        }
        return out;
    }();
    return list;
}

// Looked up by exact float value. That works because the keys and the price read in
// GetLocalizedPriceBySearchingTemplate are both the float nearest to the same decimal text; a
// price that came out of a calculation could miss its key by the last bit.
const std::map<float, std::string>& PaymentController::templatePrice()
{
    static const std::map<float, std::string> prices = {
        {0.99f, "template.1usd"},   {1.99f, "template.2usd"},   {3.99f, "template.4usd"},    {4.99f, "template.5usd"},
        {5.99f, "template.6usd"},   {7.99f, "template.8usd"},   {9.99f, "template.10usd"},   {14.99f, "template.15usd"},
        {19.99f, "template.20usd"}, {27.99f, "template.28usd"}, {29.99f, "template.30usd"},  {39.99f, "template.40usd"},
        {49.99f, "template.50usd"}, {89.99f, "template.90usd"}, {99.99f, "template.100usd"},
    };
    return prices;
}

// The same products as in templatePrice, which have to be kept in step by hand. OnCreated adds
// only the ids listed here to the store's list, so a template found in the price map alone would
// not be asked of the store.
const std::vector<std::string>& PaymentController::listTemplatePrices()
{
    static const std::vector<std::string> list = {
        "template.1usd",  "template.2usd",  "template.4usd",  "template.5usd",  "template.6usd",
        "template.8usd",  "template.10usd", "template.15usd", "template.20usd", "template.28usd",
        "template.30usd", "template.40usd", "template.50usd", "template.90usd", "template.100usd",
    };
    return list;
}

// How many decimal places a currency's smallest unit has: 0 for JPY, 3 for KWD, 4 for CLF. Only
// the exceptions are listed; GetMinorUnit takes 2 for a code not found here and turns -1 into 0.
// The std::less<> comparison lets a string_view be looked up without making a string.
const std::map<std::string, int32_t, std::less<>>& PaymentController::localCurrencyMinorUnit()
{
    static const std::map<std::string, int32_t, std::less<>> units = [] {
        std::map<std::string, int32_t, std::less<>> m;
        for (const char* code :
             {"XDR", "XUA", "XSU", "XBA", "XBB", "XBC", "XBD", "XTS", "XXX", "XAU", "XPD", "XPT", "XAG"})
            m[code] = -1;
        for (const char* code : {"XOF", "BIF", "XAF", "CLP", "KMF", "DJF", "XPF", "GNF", "ISK", "JPY", "KRW", "PYG",
                                 "RWF", "UGX", "UYI", "VUV", "VND"})
            m[code] = 0;
        for (const char* code : {"IQD", "BHD", "JOD", "KWD", "LYD", "OMR", "TND"})
            m[code] = 3;
        m["CLF"] = 4;
        return m;
    }();
    return units;
}

// Compares with the list as it is now, event products included, so the id has to be written as it
// stands there: a bare suffix does not match an entry made by FullId.
bool PaymentController::IsVisibleInIAPList(std::string_view iap)
{
    const std::vector<std::string>& list = items();
    return std::find(list.begin(), list.end(), iap) != list.end();
}

// An id outside the name table comes back as its number, so the result is never empty for such an
// id.
std::string PaymentController::MemberName(int32_t purchaseId)
{
    if (purchaseId >= 0 && static_cast<size_t>(purchaseId) < PurchaseCatalogue::kMemberNames.size())
        return std::string(PurchaseCatalogue::kMemberNames[static_cast<size_t>(purchaseId)]);
    return std::to_string(purchaseId);
}

// Puts the running events' products into their positions and hands the store the changed list. The
// groups are written one after another, so when two records name the same position the later group
// wins. The list keeps its length here, because a record can only overwrite an existing position.
void PaymentController::InsertEventProducts()
{
    std::vector<std::string>& list = items();
    auto placeOnce = [&list](const std::vector<EventBundleIAPInfo>& records, const char* tag) {
        for (const EventBundleIAPInfo& record : records) {
            // An index outside the list ends this group, and the records after it are not placed;
            // the groups that follow still run.
            if (record.index < 0 || static_cast<size_t>(record.index) >= list.size()) {
                CDebug::LogY(std::string(tag) + " Idx " + std::to_string(record.index) + " out of range " +
                             std::to_string(list.size()));
                return;
            }
            // A product already somewhere in the list keeps its place, so calling this again does
            // not write it a second time. The test sees what earlier records and groups have
            // placed. The two loops further down have no such test and write their position each
            // time.
            if (IsVisibleInIAPList(record.iap))
                continue;
            std::string& slot = list[static_cast<size_t>(record.index)];
            CDebug::LogY("original " + slot + "; idx " + std::to_string(record.index) + "; newest " + record.iap);
            slot = record.iap;
        }
    };
    placeOnce(EventStatics::iapInfos, "[Insert lazyEventIAPs]");
    placeOnce(EventStatics::monkeyEvtIapInfos, "[Insert monkeyEventIAPs]");
    for (const EventBundleIAPInfoLite& record : EventStatics::dynamicIapInfos) {
        if (record.index < 0 || static_cast<size_t>(record.index) >= list.size())
            break;
        list[static_cast<size_t>(record.index)] = record.iap;
    }
    for (const EventBundleIAPInfo& record : EventStatics::staticSellingIapInfos) {
        if (record.index < 0 || static_cast<size_t>(record.index) >= list.size()) {
            CDebug::LogY("[Insert staticSelling] Idx " + std::to_string(record.index) + " out of range " +
                         std::to_string(list.size()));
            break;
        }
        std::string& slot = list[static_cast<size_t>(record.index)];
        CDebug::LogY("original " + slot + "; idx " + std::to_string(record.index) + "; newest " + record.iap);
        slot = record.iap;
    }
    // Runs even when no record was placed, and may come before OnCreated has added the templates;
    // OnCreated then hands the list over again.
    StoreService().Initialise(list);
}

// ===== prices

int32_t PaymentController::GetRealCurrencies(std::string_view packageName)
{
    // Built once from the fixed price table and keyed by full id. Event prices are not put in,
    // since the event records can change during the run; they are searched afresh below at each
    // call.
    static const std::unordered_map<std::string, int32_t> prices = [] {
        std::unordered_map<std::string, int32_t> m;
        for (const storetables::CataloguePrice& row : storetables::kCataloguePrices)
            m.emplace(FullId(row.id), row.cents);
        return m;
    }();
    if (auto it = prices.find(std::string(packageName)); it != prices.end())
        return it->second;
    auto find = [packageName](const std::vector<EventBundleIAPInfo>& records) -> const EventBundleIAPInfo* {
        for (const EventBundleIAPInfo& record : records)
            if (record.iap == packageName)
                return &record;
        return nullptr;
    };
    // The first group that has the product decides, so a product in both iapInfos and
    // staticSellingIapInfos takes its price from iapInfos. A product found nowhere costs 0, which
    // callers cannot tell from a real price of 0.
    const EventBundleIAPInfo* event = find(EventStatics::iapInfos);
    if (!event)
        event = find(EventStatics::monkeyEvtIapInfos);
    if (!event)
        event = find(EventStatics::staticSellingIapInfos);
    if (event) {
        // Rounded, not cut off: the float 4.99 times 100 is about 498.99998, which a plain cast
        // would make 498. The clamp comes before the cast because casting a double outside the
        // int32 range is undefined, and a price that is not finite counts as 0.
        const double cents = std::round(static_cast<double>(event->price) * 100.0);
        return std::isfinite(cents) ? static_cast<int32_t>(std::clamp(cents, -2147483648.0, 2147483647.0)) : 0;
    }
    return 0;
}

// Prices in US cents worked out from the id's place within its group, so the order of the
// enumerators matters: a group's ids must follow each other in the order of its price array. An id
// outside the groups gives 0.
int32_t PaymentController::GetRealCurrenciesPromoPack(PurchaseItems id)
{
    const auto v = static_cast<int32_t>(id);
    if (v == static_cast<int32_t>(PurchaseItems::PromoPack15))
        return 499;
    if (v == static_cast<int32_t>(PurchaseItems::PromoPack35))
        return 99;
    if (v >= static_cast<int32_t>(PurchaseItems::PileOfGold1) && v <= static_cast<int32_t>(PurchaseItems::PileOfGold5))
        return std::array{99, 199, 499}[static_cast<size_t>(v - static_cast<int32_t>(PurchaseItems::PileOfGold1))];
    // The packs come in threes with the same three prices, hence the remainder: the first pack of
    // the range costs 99, the third 499, and the fourth starts again at 99.
    if (v >= static_cast<int32_t>(PurchaseItems::WeaponPack1r5) &&
        v <= static_cast<int32_t>(PurchaseItems::WeaponPack5m56))
        return std::array{99, 199,
                          499}[static_cast<size_t>((v - static_cast<int32_t>(PurchaseItems::WeaponPack1r5)) % 3)];
    if (v >= static_cast<int32_t>(PurchaseItems::PermanentPack5) &&
        v <= static_cast<int32_t>(PurchaseItems::PermanentPack50))
        return std::array{499, 999, 1999,
                          4999}[static_cast<size_t>(v - static_cast<int32_t>(PurchaseItems::PermanentPack5))];
    if (v == static_cast<int32_t>(PurchaseItems::GoldenSkinPack1))
        return 4999;
    return 0;
}

// The exact id is asked first and its trimmed form only when trimming changes something, so a
// product the store knows under the given id is never replaced by another. Nothing comes back
// while the store is not ready.
std::optional<platform::StoreProductInfo> PaymentController::StoreInfo(std::string_view itemId) const
{
    platform::IStore& store = StoreService();
    if (!store.IsReady())
        return std::nullopt;
    if (auto info = store.Product(itemId))
        return info;
    const std::string trimmed = KUtil::TrimAppleStorePurchaseId(itemId);
    if (trimmed != itemId)
        return store.Product(trimmed);
    return std::nullopt;
}

// Takes a position in items(), not an id. The default is expected without a currency sign: "4.99"
// becomes "$ 4.99" when the store is not ready, the position is outside the list, or the store has
// no price text for the product.
std::string PaymentController::GetLocalizedPrice(int32_t iapIdx, std::string_view defaultValue) const
{
    const std::vector<std::string>& list = items();
    platform::IStore& store = StoreService();
    if (store.IsReady() && iapIdx >= 0 && static_cast<size_t>(iapIdx) < list.size()) {
        if (auto info = store.Product(list[static_cast<size_t>(iapIdx)]); info && info->priceText)
            return *info->priceText;
    }
    return "$ " + std::string(defaultValue);
}

// Finds the store's own price text for an amount that belongs to no product, through the template
// product with the same dollar price. "$ 4.99" is cut to "4.99", which leads to template.5usd and
// the text the store shows for it. "4.50" has no template and comes back as "$ 4.5".
std::string PaymentController::GetLocalizedPriceBySearchingTemplate(std::string_view defaultValue) const
{
    std::string text(defaultValue);
    if (const size_t dollar = text.find('$'); dollar != std::string::npos)
        text.erase(dollar, 1);
    const size_t first = text.find_first_not_of(" \t");
    const size_t last = text.find_last_not_of(" \t");
    text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    float value = 0.0f;
    // from_chars does not skip leading blanks, which is why the text is trimmed first. The whole
    // text has to be a number; an empty one or one with other characters goes back as it was
    // given, behind "$ ".
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return "$ " + std::string(defaultValue);
    platform::IStore& store = StoreService();
    if (auto it = templatePrice().find(value); it != templatePrice().end() && store.IsReady()) {
        if (auto info = store.Product(FullId(it->second)); info && info->priceText)
            return *info->priceText;
    }
    return "$ " + ShortFloat(value);
}

// The bare number without a currency, such as "4.99"; GetLocalizedCurrency gives the code that
// belongs to it. The default is returned unchanged, so the caller decides how a missing price
// looks.
std::string PaymentController::GetLocalizedRealPrice(std::string_view itemId, std::string_view defaultValue) const
{
    const std::optional<platform::StoreProductInfo> info = StoreInfo(itemId);
    if (!info || !info->price)
        return std::string(defaultValue);
    return DecimalText(*info->price);
}

std::string PaymentController::GetLocalizedCurrency(std::string_view itemId, std::string_view defaultValue) const
{
    platform::IStore& store = StoreService();
    if (!store.IsReady())
        return std::string(defaultValue);
    const std::optional<platform::StoreProductInfo> info = store.Product(itemId);
    return info && info->currencyCode ? *info->currencyCode : std::string(defaultValue);
}

// The store's price as a whole number of the currency's smallest unit: 4.99 USD gives 499, 1200
// JPY stays 1200, and 1.5 KWD gives 1500. The default must already be in that unit, since it is
// returned as it is.
int32_t PaymentController::GetLocalPricingWithMinorUnit(std::string_view itemId, int32_t defaultValue) const
{
    const std::optional<platform::StoreProductInfo> info = StoreInfo(itemId);
    if (!info || !info->price)
        return defaultValue;
    // A product without a currency code is looked up as "", which is not in the table, and so
    // counts with two decimals.
    const int32_t unit = GetMinorUnit(info->currencyCode.value_or(""));
    // Rounding takes away the error of binary fractions: 4.35 times 100 comes out just under 435.
    const double minor = std::round(*info->price * std::pow(10.0, unit));
    if (!std::isfinite(minor))
        return defaultValue;
    return static_cast<int32_t>(std::clamp(minor, -2147483648.0, 2147483647.0));
}

int32_t PaymentController::GetMinorUnit(std::string_view currencyCode)
{
    const auto& units = localCurrencyMinorUnit();
    auto it = units.find(currencyCode);
    if (it == units.end())
        return 2;
    // The listed -1 must not reach pow, where it would divide the price by ten; such codes count
    // in whole units.
    return std::max(it->second, 0);
}

// ===== the controller and the store

PaymentController::PaymentController()
{
    RegisterMessage<PaymentController>("ShowPopUpSuccessPurchase", &PaymentController::ShowPopUpSuccessPurchase);
}

void PaymentController::OnCreated()
{
    // The handlers are subscribed before the list goes to the store further down, so that whatever
    // the store reports once it has started, a purchase left unfinished by an earlier run among
    // them, finds this controller listening.
    platform::IStore& store = StoreService();
    purchasedSub_ = store.events.purchased.Subscribe([this](const platform::StorePurchase& p) { OnStorePurchased(p); });
    failedSub_ = store.events.purchaseFailed.Subscribe(
        [this](const std::string& id, platform::StorePurchaseFailure why, const std::string& message) {
            OnStorePurchaseFailed(id, why, message);
        });
    // A pending payment is neither granted nor forgotten: the product stays in inFlight_, so
    // another tap on it buys nothing until the store reports the purchase as made or failed. The
    // game itself goes on.
    pendingSub_ = store.events.purchasePending.Subscribe([this](const std::string& id) {
        engine::Log::Info("store: the payment for {} is pending; it is granted when the store reports it bought", id);
        ShowNotice(kTextPurchasePending);
        EndSoftPause();
    });
    readySub_ = store.events.ready.Subscribe([] { engine::Log::Info("store: ready"); });
    restoreSub_ = store.events.restoreFinished.Subscribe(
        [](bool ok) { engine::Log::Info("store: restore {}", ok ? "finished" : "failed"); });
    LoadValueForTracking();
    // The first controller of the run hands the store its list with the template products after
    // the fixed ones (a controller made again finds them there already).
    // An event read during the boot may have handed the store the list before this controller
    // came: the templates still follow the fixed list (events only overwrite positions).
    bool appended = false;
    for (const std::string& id : listTemplatePrices()) {
        if (!IsVisibleInIAPList(FullId(id))) {
            items().push_back(FullId(id));
            appended = true;
        }
    }
    // A store that is not ready gets the list again even when nothing was added.
    if (appended || !store.IsReady())
        StoreService().Initialise(items());
    storeStarted_ = true;
}

void PaymentController::FrameUpdate()
{
    // Unscaled time, so the retry delays and the store's own step go on while the game's time
    // scale is zero.
    clock_ += engine::Time::unscaledDeltaTime();
    StoreService().Step(engine::Time::unscaledDeltaTime());
    // Commits are noticed here by polling: a grant whose save has reached the disk since the last
    // frame is finished now.
    FinishCommitted();
    // The transactions the server could not decide on, each when its delay is over.
    std::vector<platform::StorePurchase> due;
    // An entry stays in retries_ while it is being asked again, and its due time has passed by
    // then; without the test of verifying it would be sent anew each frame.
    for (const auto& [id, retry] : retries_)
        if (clock_ >= retry.due && !verifying.contains(id))
            due.push_back(retry.purchase);
    // Sent from copies, after the loop over retries_ has ended, because SendVerification can write
    // to that map through KeepForRetry.
    for (const platform::StorePurchase& purchase : due)
        SendVerification(purchase);
}

// Starts a purchase and returns at once. The outcome comes through the store's events:
// OnStorePurchased leads on to the verification and the grant, OnStorePurchaseFailed ends the
// attempt.
void PaymentController::purchaseItemClick(PurchaseItems itemidx)
{
    const auto index = static_cast<int32_t>(itemidx);
    // Tested before the bounds, because restoring is a request of its own and not a position in
    // the product list.
    if (itemidx == PurchaseItems::RestorePurchase) {
        engine::Log::Info("store: restoring purchases");
        StoreService().Restore();
        return;
    }
    const std::vector<std::string>& list = items();
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        engine::Log::Warning("store: purchase id {} is not a product; nothing is bought", index);
        return;
    }
    const std::string& id = list[static_cast<size_t>(index)];
    if (IsPurchaseInFlight(id)) {
        engine::Log::Info("store: {} is being bought already; the tap asks for nothing", id);
        return;
    }
    // Marked before the store is asked, so an event raised from within Purchase already finds the
    // product in flight and can clear it. A failure, a refusal or the grant takes the mark away
    // again.
    inFlight_.insert(id);
    curItemidx = index;
    TrackingInitCheckout(id);
    TrackingManager::StartIAPSession(id, static_cast<TrackingManager::PaymentStore>(paymnetStore));
    // The game is held while the store's window is up. Each ending of the purchase has to undo
    // this through EndSoftPause, or the game stays paused.
    if (KSystem* system = KSystem::instance())
        system->isSoftPauseGame = true;
    engine::Log::Info("store: buying {}", id);
    StoreService().Purchase(id);
}

// Also reached by purchases the store delivers without a tap, where no pause was set; clearing the
// flag then changes nothing.
void PaymentController::EndSoftPause()
{
    if (KSystem* system = KSystem::instance()) {
        system->isSoftPauseGame = false;
        system->ResumeGame();
    }
}

// Clears the in-flight mark so the product can be bought again. A cancelled purchase gets its own
// text; a failed and an unavailable one share the other. The store's message goes to the log only.
void PaymentController::OnStorePurchaseFailed(const std::string& productId, platform::StorePurchaseFailure why,
                                              const std::string& message)
{
    const char* kind = why == platform::StorePurchaseFailure::Cancelled ? "cancelled"
                       : why == platform::StorePurchaseFailure::Failed  ? "failed"
                                                                        : "unavailable";
    engine::Log::Info("store: the purchase of {} {} ({}); nothing is granted", productId, kind, message);
    inFlight_.erase(productId);
    ShowNotice(why == platform::StorePurchaseFailure::Cancelled ? kTextPurchaseCancelled : kTextPurchaseFailed);
    curItemidx = -1;
    EndSoftPause();
}

// Compares whole ids instead of searching the stored text, since "12" would also be found inside
// "123;". An empty id or a missing system counts as not granted. The answer is about the profile
// in memory: true here does not mean that the grant is on disk yet.
bool PaymentController::IsTransactionGranted(std::string_view transactionId)
{
    KSystem* system = KSystem::instance();
    if (!system || transactionId.empty())
        return false;
    for (const std::string& id : SplitTransactions(system->userData.grantedTransactions))
        if (id == transactionId)
            return true;
    return false;
}

// The reason goes to the log alone; the player gets a fixed text.
void PaymentController::ShowStoreError(const std::string& why)
{
    engine::Log::Warning("store: {}", why);
    if (KMessageBox* box = KMessageBox::instance())
        box->Show(KMessageType::OKBtnOnly, KUtil::GetString(kTextNotice), KUtil::GetString(kTextNotGrantedYet),
                  [] { KMessageBox::HideExisting(); });
}

bool PaymentController::IsPurchaseInFlight(std::string_view productId) const
{
    return inFlight_.find(productId) != inFlight_.end();
}

bool PaymentController::IsAwaitingCommit(std::string_view transactionId) const
{
    return awaitingCommit_.find(transactionId) != awaitingCommit_.end();
}

// Takes each delivery from the store, the first as well as repeated ones, and tests how far the
// transaction has come, from the furthest state backwards: granted and waiting for its save,
// granted before, waiting for a retry, being verified. Only one that is in none of these states
// has its receipt checked and goes to the server.
void PaymentController::OnStorePurchased(const platform::StorePurchase& purchase)
{
    // Has to come before IsTransactionGranted: the id is in the profile in memory from the moment
    // of the grant, so that test would finish the transaction before the save is on disk. If the
    // game then stopped, the player would have paid and lost the goods.
    if (auto waiting = awaitingCommit_.find(purchase.transactionId); waiting != awaitingCommit_.end()) {
        // Granted in this run; the finish waits for the commit of a save that holds it. When no
        // save holding it could be asked for, or the write that held it failed, it is saved again.
        const engine::SaveResult ended = engine::KeyValueStore::Current().LastSaveEnded();
        if (!waiting->second.save || (!ended.ok && ended.save >= *waiting->second.save))
            SaveGrant(purchase.transactionId);
        FinishCommitted();
        return;
    }
    if (IsTransactionGranted(purchase.transactionId)) {
        // Granted and saved before the finish was lost (the game stopped, or the store delivers
        // it again on restore): finishing it is all that is left.
        engine::Log::Info("store: transaction {} of {} was granted already; finishing it", purchase.transactionId,
                          purchase.productId);
        StoreService().FinishTransaction(purchase.transactionId);
        SendConsumed(purchase);
        return;
    }
    if (retries_.contains(purchase.transactionId))
        return; // asked again when its delay is over
    if (verifying.contains(purchase.transactionId))
        return; // the same delivery again while its verification runs
    // The receipt is checked here first, with the store's public key: one that does not prove its
    // purchase is refused without a word to the server.
    if (const std::string fault = ReceiptFault(purchase); !fault.empty()) {
        EndRefused(purchase, "its receipt does not prove it: " + fault);
        return;
    }
    DeltaDNATrackingManager::Transaction_StartIAPMonitor(purchase.productId, purchase.receipt);
    SendVerification(purchase);
}

// Says what is wrong with a purchase's receipt, or returns an empty text when nothing is found.
// The result goes into the log through EndRefused, and any text that is not empty ends the
// purchase.
std::string PaymentController::ReceiptFault(const platform::StorePurchase& purchase)
{
    const std::string key = StoreService().ReceiptVerifyKey();
    if (key.empty())
        return {}; // a store that names no key: its server checks alone
    if (purchase.transactionId.empty() || purchase.productId.empty())
        return "incomplete purchase";
    const std::string content =
        platform::ReceiptContentFault(purchase.receipt, purchase.productId, purchase.transactionId);
    if (content == "request too long")
        return content; // no store hands out such a receipt: its signature is not even checked
    // The content has been read already, but its fault is reported only after the signature holds:
    // a receipt with a wrong product and a wrong signature is reported as "bad signature".
    if (!platform::VerifyReceiptSignature(purchase.receipt, purchase.signature, key))
        return "bad signature";
    return content;
}

// The final end of a purchase that will not be granted. The transaction is finished at the store
// all the same, since an unfinished one would be delivered and refused again. Only for proven
// faults: whatever may still turn out well belongs in KeepForRetry.
void PaymentController::EndRefused(const platform::StorePurchase& purchase, const std::string& why)
{
    engine::Log::Warning("store: transaction {} of {} is refused ({}); nothing is granted", purchase.transactionId,
                         purchase.productId, why);
    retries_.erase(purchase.transactionId);
    inFlight_.erase(purchase.productId);
    StoreService().FinishTransaction(purchase.transactionId);
    ShowNotice(kTextPurchaseFailed);
    EndSoftPause();
}

// Asks the server about one transaction, for a new delivery as well as for a retry that is due.
// The game stays paused while the answer is on its way; without a client or system the purchase
// goes straight to the retries and the game goes on.
void PaymentController::SendVerification(const platform::StorePurchase& purchase)
{
    HttpClient* client = HttpClient::instance();
    KSystem* system = KSystem::instance();
    if (!client || !system) {
        KeepForRetry(purchase, "no game server to verify it");
        EndSoftPause();
        return;
    }
    // Marked before the command is sent, so a repeated delivery or the next frame does not ask a
    // second time. OnVerified takes the mark away.
    verifying.insert(purchase.transactionId);
    FBEncode request = PurchaseRequest(purchase);
    // The answer may come after this controller is gone, so it is reached through a Ref that is
    // tested first. The purchase is captured by value because the caller's object, such as the
    // local list in FrameUpdate, does not live that long.
    engine::Ref<PaymentController> self(this);
    client->SendCmd(KXCmd::KX_CMD_VERIFY_PURCHASE, request.toByteArray(),
                    [self, purchase](int32_t code, const std::vector<uint8_t>& reply) {
                        if (PaymentController* controller = self.Get())
                            controller->OnVerified(purchase, code, reply);
                    });
}

// What the server is told of a purchase, to verify it or to take it as consumed: the account, the
// product, the transaction and the store's signed receipt, with the account's token.
FBEncode PaymentController::PurchaseRequest(const platform::StorePurchase& purchase) const
{
    // Both commands use the same keys, so the server can match what was consumed with what it
    // verified. Key 7 follows only when there is a token.
    FBEncode request;
    request.addString(1, VerifyingAccount());
    request.addString(2, purchase.productId);
    request.addString(3, purchase.transactionId);
    request.addString(4, purchase.receipt);
    request.addString(5, purchase.signature);
    AddAccountToken(request);
    return request;
}

std::string PaymentController::VerifyingAccount() const
{
    KSystem* system = KSystem::instance();
    // A signed-in player's purchase is the games-service account's: the one its token (sent with
    // it) proves, whatever the profile last saved as its account.
    if (system && system->gPGSManager && system->gPGSManager->GetUserToken())
        if (const std::optional<std::string> id = system->gPGSManager->GetUserID(); id && !id->empty())
            return *id;
    // Not signed in: the profile's own user id is used, or "local" when there is none, so the
    // account field is never sent empty.
    std::string account = system ? system->GetUserId() : std::string();
    if (account.empty())
        account = "local";
    return account;
}

// Tells the server that the grant is saved and the transaction finished, after which a
// verification of it can be answered with kAlreadyGranted. Called only once the transaction has
// been finished at the store.
void PaymentController::SendConsumed(const platform::StorePurchase& purchase)
{
    HttpClient* client = HttpClient::instance();
    // The client is tested first, so a transaction is not marked as told when nothing can be sent.
    // The insert fails for an id already in the set, which keeps it to one message per transaction
    // while that message is unanswered or was taken.
    if (!client || !consumedSent_.insert(purchase.transactionId).second)
        return;
    FBEncode request = PurchaseRequest(purchase);
    const std::string transactionId = purchase.transactionId;
    engine::Ref<PaymentController> self(this);
    // Without this answer a replay is still caught by the profile's list of granted transactions;
    // it is told again at the transaction's next delivery.
    client->SendCmd(KXCmd::KX_CMD_PURCHASE_CONSUMED, request.toByteArray(),
                    [self, transactionId](int32_t code, const std::vector<uint8_t>& reply) {
                        FBDecode answer;
                        // The parts are tested in order, so an answer is read only after it has
                        // been decoded. The default -1 is none of the known answers, and a reply
                        // without key 0 therefore counts as not taken.
                        const bool taken = code == HttpClient::CODE_SUCCESS &&
                                           answer.decode(std::span<const uint8_t>(reply)) &&
                                           answer.getInt(0, -1) == kAlreadyGranted;
                        if (taken)
                            return;
                        engine::Log::Warning("store: the game server did not take transaction {} as consumed",
                                             transactionId);
                        if (PaymentController* controller = self.Get())
                            controller->consumedSent_.erase(transactionId);
                    });
}

// Puts a transaction the server has not decided on aside, unfinished at the store, and sets the
// time FrameUpdate asks again. The product stays in flight meanwhile, so it cannot be bought a
// second time. If the game stops first, the store still holds the transaction as unfinished.
void PaymentController::KeepForRetry(const platform::StorePurchase& purchase, const std::string& why)
{
    Retry& retry = retries_[purchase.transactionId];
    retry.purchase = purchase;
    // A new entry starts with a delay of 0 and gets kFirstRetrySeconds; each further failure
    // doubles it up to kLongestRetrySeconds. The entry is not erased before a retry, or the delay
    // would start over each time.
    retry.delay = retry.delay <= 0.0f ? kFirstRetrySeconds : std::min(retry.delay * 2.0f, kLongestRetrySeconds);
    retry.due = clock_ + retry.delay;
    engine::Log::Warning("store: transaction {} of {} is kept unfinished: {}; the game server is asked again in {} s",
                         purchase.transactionId, purchase.productId, why, retry.delay);
    // Told once per transaction: a server that stays away does not bring the message back.
    if (keptTold_.insert(purchase.transactionId).second) {
        if (KMessageBox* box = KMessageBox::instance())
            box->Show(KMessageType::OKBtnOnly, KUtil::GetString(kTextNotice), KUtil::GetString(kTextNotVerified),
                      [] { KMessageBox::HideExisting(); });
    }
}

// Sorts the server's answer into three endings: grant, finish without a grant, or ask again later.
// Anything unclear, such as no connection, an unreadable reply or an unknown number, goes to the
// retries, so that a paid purchase is not lost to a passing fault.
void PaymentController::OnVerified(const platform::StorePurchase& purchase, int32_t code,
                                   const std::vector<uint8_t>& reply)
{
    // Comes before all the returns: with the mark left in place, FrameUpdate would never send the
    // transaction again and further deliveries of it would be ignored.
    verifying.erase(purchase.transactionId);
    if (code != HttpClient::CODE_SUCCESS) {
        KeepForRetry(purchase, fmt::format("the game server did not answer (code {})", code));
        EndSoftPause();
        return;
    }
    FBDecode answer;
    if (!answer.decode(std::span<const uint8_t>(reply)) || !answer.containsKey(0)) {
        KeepForRetry(purchase, "the game server's reply does not read");
        EndSoftPause();
        return;
    }
    const int32_t result = answer.getInt(0, -1);
    const std::string reason = answer.getString(2, "");
    if (result == kVerifiedNow || result == kVerifiedBefore) {
        retries_.erase(purchase.transactionId);
        GrantVerified(purchase);
        return;
    }
    if (result == kAlreadyGranted) {
        // The server has this account's grant of it on disk from an earlier run (or device).
        engine::Log::Info("store: transaction {} of {} was granted already; finishing it with nothing granted",
                          purchase.transactionId, purchase.productId);
        retries_.erase(purchase.transactionId);
        inFlight_.erase(purchase.productId);
        StoreService().FinishTransaction(purchase.transactionId);
        EndSoftPause();
        return;
    }
    // A refusal for "store error" is not a judgement on the purchase, so it passes this test and
    // reaches the retry below.
    if (result == kRefused && reason != "store error") {
        // Proven not to be a purchase of this player (a bad signature, a receipt of another
        // product or transaction, an unknown account): it is not kept for another try.
        EndRefused(purchase, "the game server refused it: " + (reason.empty() ? std::string("no reason") : reason));
        return;
    }
    // The server could not decide (its own database failed, an answer this game does not know).
    KeepForRetry(purchase, fmt::format("the game server could not verify it now (answer {}{}{})", result,
                                       reason.empty() ? "" : ", ", reason));
    EndSoftPause();
}

// Gives the player what was bought and starts the wait for the save. The order protects both
// sides: first the id and the goods go into the profile, then the profile is saved, and only when
// that save is on disk is the transaction finished. A stop at any point before leaves it
// unfinished, and the store delivers it again.
void PaymentController::GrantVerified(const platform::StorePurchase& purchase)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // A second answer for the same transaction must neither grant again nor finish early;
    // FinishCommitted completes it.
    if (IsAwaitingCommit(purchase.transactionId))
        return;
    if (IsTransactionGranted(purchase.transactionId)) {
        StoreService().FinishTransaction(purchase.transactionId);
        SendConsumed(purchase);
        return;
    }
    // The check uses the trimmed id, while the grant below and the messages keep the id as the
    // store gave it.
    const std::string decisionId = KUtil::TrimAppleStorePurchaseId(purchase.productId);
    if (!CanGrant(decisionId)) {
        // Paid for but not known to this game's data: kept unfinished, so that the store hands it
        // over again once a data update knows it.
        ShowStoreError("nothing in the game grants " + purchase.productId + " (transaction " + purchase.transactionId +
                       "); it stays unfinished until an update knows it");
        EndSoftPause();
        return;
    }
    // The transaction goes into the profile with the grant, in the same save.
    std::vector<std::string> granted = SplitTransactions(system->userData.grantedTransactions);
    // New ids go to the end and the surplus is cut from the front, so the oldest are forgotten
    // first and the stored text cannot grow without limit.
    granted.push_back(purchase.transactionId);
    if (granted.size() > kKeptTransactions)
        granted.erase(granted.begin(),
                      granted.begin() + static_cast<std::ptrdiff_t>(granted.size() - kKeptTransactions));
    std::string text;
    for (const std::string& id : granted)
        text += id + ";";
    // Set before the goods are applied, so a save made from within the grant already carries the
    // id.
    system->userData.grantedTransactions = text;

    ApplyPurchaseItem(PurchasedItem{purchase.productId, purchase.receipt, purchase.transactionId});
    inFlight_.erase(purchase.productId);

    // Entered before SaveGrant, which looks the transaction up here and does nothing without an
    // entry. The empty save number means that no save has been asked for yet, and the current time
    // makes a first retry due at once.
    awaitingCommit_[purchase.transactionId] = AwaitingCommit{purchase, std::nullopt, false, clock_};
    engine::Log::Info("store: {} granted; transaction {} is finished once the save holding it is on disk",
                      purchase.productId, purchase.transactionId);
    SaveGrant(purchase.transactionId);
    // If the save has already been committed by now, the transaction is finished here without
    // waiting for the next frame.
    FinishCommitted();
}

// Asks for a save of the profile and notes its number with the transaction. It may be called again
// for the same grant, after a failed write or when no save could be asked for; the goods are not
// applied again, only the number or the next time changes.
void PaymentController::SaveGrant(const std::string& transactionId)
{
    auto waiting = awaitingCommit_.find(transactionId);
    KSystem* system = KSystem::instance();
    if (waiting == awaitingCommit_.end() || !system)
        return;
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    // Whether a save was really asked for shows in this counter and not in the result of
    // SaveGameLocal. With 6 before and 7 after, save 7 holds the grant; with 6 both times there is
    // none to wait for.
    const uint64_t asked = store.SavesAsked();
    // Marks the profile as changed, so that the grant is not passed over as nothing new to save.
    system->isGameResourceChanged = true;
    const bool saved = system->SaveGameLocal();
    if (store.SavesAsked() != asked) {
        // A save of the whole profile was asked for: its commit holds the grant (a failed write
        // is carried into the next save, whose commit then holds it).
        waiting->second.save = store.SavesAsked();
        system->isGameResourceChanged = !saved;
    } else {
        // No save could be asked for (the profile may not be saved now): tried again later.
        waiting->second.nextSaveAt = clock_ + kFirstRetrySeconds;
        engine::Log::Warning("store: {} granted but not saved; transaction {} stays unfinished",
                             waiting->second.purchase.productId, transactionId);
    }
}

// Finishes the transactions whose grant is on disk and leaves the others waiting. It costs nothing
// while none wait, so FrameUpdate can call it each frame.
void PaymentController::FinishCommitted()
{
    if (awaitingCommit_.empty())
        return;
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    const uint64_t committed = store.SavesCommitted();
    const engine::SaveResult ended = store.LastSaveEnded();
    for (auto it = awaitingCommit_.begin(); it != awaitingCommit_.end();) {
        AwaitingCommit& waiting = it->second;
        // No save holds this grant yet, so one is asked for when its time has come. SaveGrant
        // changes the entry but not the map, which keeps the iterator valid; the commit is looked
        // at on a later pass.
        if (!waiting.save) {
            if (clock_ >= waiting.nextSaveAt)
                SaveGrant(it->first);
            ++it;
            continue;
        }
        // Save numbers rise, and a later save holds the earlier changes too. A grant in save 7
        // waits while 6 is committed and is finished at 7, or at 8 if the write of 7 failed.
        if (committed >= *waiting.save) {
            // Copied because waiting refers to the entry that the next line erases, and the
            // purchase is still needed for the store, the log and the server.
            const platform::StorePurchase purchase = waiting.purchase;
            it = awaitingCommit_.erase(it);
            StoreService().FinishTransaction(purchase.transactionId);
            engine::Log::Info("store: {} granted and saved; transaction {} finished", purchase.productId,
                              purchase.transactionId);
            SendConsumed(purchase);
            continue;
        }
        // Logged once per grant: the failed result stays the last one until another save ends, and
        // this loop sees it each frame. The entry stays, and the next save that succeeds finishes
        // it.
        if (!ended.ok && ended.save >= *waiting.save && !waiting.failureTold) {
            // The write holding the grant failed: its changes wait for the next save, and so does
            // the finish. The player hears of the failed save from the profile's own message.
            waiting.failureTold = true;
            engine::Log::Warning("store: the save holding {} (transaction {}) failed ({}); it stays unfinished until "
                                 "a later save is on disk",
                                 waiting.purchase.productId, it->first, engine::StoreFailureName(ended.cause));
        }
        ++it;
    }
}

SP_REGISTER_COMPONENT(PaymentController, "PaymentController");
