// The purchase grant: what a bought product gives, the spending counters and the closing steps,
// with the products of past timed events and the running event's own products.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/kvstore/KeyValueStore.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "game/analytics/DeltaDNATrackingManager.h"
#include "game/analytics/TrackingManager.h"
#include "game/store/bank/GuiPayment.h"
#include "game/core/CDebug.h"
#include "game/core/DataPlayerDefault.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigBasicGamePack.h"
#include "game/data/ConfigFirstPurchaseItem.h"
#include "game/data/ConfigHandSkin.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigRecommendPack.h"
#include "game/data/ConfigWeapon.h"
#include "game/event_modes/BattlePassEvent.h"
#include "game/events/items/SaleoffEventController.h"
#include "game/map/ControlMap2D.h"
#include "game/offers/GuiRecommendPackEvent.h"
#include "game/offers/PromoPack.h"
#include "game/quests/QuestClock.h"
#include "game/profile/BoostItems.h"
#include "game/profile/Boosts.h"
#include "game/profile/Currencies.h"
#include "game/profile/EventStatics.h"
#include "game/profile/GunWear.h"
#include "game/profile/Guns.h"
#include "game/profile/ProfileSave.h"
#include "game/profile/Unlocks.h"
#include "game/server/ServerConfigManager.h"
#include "game/shop/SkinData.h"
#include "game/store/PaymentController.h"
#include "game/store/StoreTables.h"
#include "game/ui/DialogNotEnoughController.h"
#include "game/ui/GuiManager.h"
#include "platform/store/Store.h"

namespace {

using TYPE = RecommendPackMng::TYPE;
using GS = TrackingManager::GoldReceivedSource;
using Loc = TrackingManager::GAGameLocation;

// Analytics item kinds of a purchase (TrackingManager.GAItemType).
enum ItemKind : int32_t
{
    // ApplyPurchaseItem casts these numbers straight to TrackingManager::GAItemType for the
    // purchase report, so each value has to stay equal to its counterpart in that enum; reordering
    // them here would file purchases under the wrong kind.
    GOLDPACK = 0,
    CASHPACK = 1,
    SKINPACK = 2,
    GUN_PIECE = 3,
    BOOSTER = 4,
    PROMOPACK = 5,
    EVENT_TOKEN = 6,
    EVENT_POINT = 7,
    EVENT_TICKET = 8,
    EVENT_GLOVES = 9,
    EVENT_SUPPORT = 10,
};

// 0001-01-01 to 1601-01-01 in ticks: a tick count less this is a Windows file time.
constexpr int64_t kFileTimeOffset = 504911232000000000LL;

// For an account with isAccountAllowCheat set, these suffixes are looked up in the STARTER_PAYUSER
// family instead of the family their grant row names. CanGrant and GrantPack both apply the
// switch, and they have to agree, or a pack could pass the check in one table and be looked for in
// another.
const char* kReviewStarterProducts[] = {"recommendpack2.smartestchoice", "recommendpack2.ultimatebundle",
                                        "recommendpack2.wildwestoffer"};

// A catalogue price in cents as the decimal dollars the reports show: 499 -> "4.99", 500 -> "5".
std::string DollarText(int32_t cents)
{
    // The whole dollars come from integer division and the rest is written digit by digit. A zero
    // tenths digit is kept and a trailing zero is dropped: 505 gives "5.05", 550 gives "5.5".
    std::string text = std::to_string(cents / 100);
    const int32_t rest = std::abs(cents % 100);
    if (rest != 0) {
        text += '.';
        text += static_cast<char>('0' + rest / 10);
        if (rest % 10 != 0)
            text += static_cast<char>('0' + rest % 10);
    }
    return text;
}

// Builds one row of the analytics transaction. The type "PREMIUM" is a default for everything the
// player receives; the row of money spent replaces it with a currency code.
DNAPackageReward Received(DNAPackageType type, std::string name, int32_t amount)
{
    DNAPackageReward row;
    row.packageType = type;
    row.itemName = std::move(name);
    row.itemType = "PREMIUM";
    row.itemAmount = amount;
    return row;
}

// The member of a decision id: its catalogue position, or that of the same id without ".v2".
int32_t MemberOf(const std::string& decisionId)
{
    // These two ids are answered before the catalogue is searched, so their member does not depend
    // on where, or whether, the list holds them.
    if (decisionId == "event.livinghell2019.form2.offerskinp1")
        return static_cast<int32_t>(PurchaseItems::LivingHellPack1);
    if (decisionId == "event.livinghell2019.form2.offerskinp2")
        return static_cast<int32_t>(PurchaseItems::LivingHellPack2);
    const std::vector<std::string>& list = PaymentController::items();
    auto position = [&list](const std::string& id) -> int32_t {
        auto it = std::find(list.begin(), list.end(), id);
        return it == list.end() ? -1 : static_cast<int32_t>(it - list.begin());
    };
    int32_t at = position(decisionId);
    // The exact id is tried first, so a ".v2" product with a catalogue entry of its own keeps its
    // own position. Only when that search fails are the last three characters cut and the rest
    // searched: "a.b.v2" then takes the position of "a.b". An id found neither way yields -1.
    if (at < 0 && decisionId.size() > 3 && decisionId.ends_with(".v2"))
        at = position(decisionId.substr(0, decisionId.size() - 3));
    return at;
}

const EventBundleIAPInfo* EventProduct(const std::string& id)
{
    return EventStatics::GetIAPProduct(id);
}

const EventBundleIAPInfoLite* DynamicProduct(const std::string& id)
{
    return EventStatics::GetIAPDynamicProduct(id);
}

// The reward types GrantEventFallback has a branch for. The two lists must change together: a type
// named here without a branch there would be accepted as a valid purchase and give nothing, while
// a type with a branch but no entry here would be granted and still be marked invalid.
bool KnownRewardType(const std::string& type)
{
    static const char* kTypes[] = {
        "STATIC_SELLING",   "TOKEN",        "EVT_TICKET_F1", "EVT_TICKET_F2", "GACHA_TICKETS",
        "BULLSEYE_TICKETS", "EVT_POINT_F1", "GUN_PIECES",    "SKIN1",         "SKIN2",
        "X2TOKEN",          "GLOVE",        "BATTLEPASS"};
    return std::any_of(std::begin(kTypes), std::end(kTypes), [&](const char* t) { return type == t; });
}

bool PackExists(TYPE family, int32_t purchaseId)
{
    return PaymentController::HasPack(family, purchaseId);
}

// Null while no GuiManager exists or its map is not set, so a grant can run with no map on screen;
// callers test the pointer before touching a button or popup.
ControlMap2D* Map()
{
    GuiManager* gui = GuiManager::Existing();
    return gui ? gui->bigMap.Get() : nullptr;
}

// The bank when it is up on the map (a bank never built has nothing to rebuild).
GuiPayment* OpenBank()
{
    KSystem* system = KSystem::instance();
    GuiPayment* bank = GuiPayment::Existing();
    return bank && system && system->subMapState() == SubMapState::MAP_STATE_BANK ? bank : nullptr;
}

// Returns -1 when the weapon table is not loaded or has no gun with that picture name; the
// first-purchase bonus skips such a row.
int32_t GunIdByPicture(const std::string& picName)
{
    ConfigWeapon* weapons = ConfigManager::instance().configItem();
    const ItemConfig* gun = weapons ? weapons->GetConfigByName(picName) : nullptr;
    return gun ? gun->idItem : -1;
}

} // namespace

// ===== recognition

bool PaymentController::CanGrant(const std::string& decisionId) const
{
    using namespace storetables;
    // Answers without changing the profile. The tests follow the families the grant methods use,
    // and each has to ask for the same table row its grant will read; if the two drift apart, a
    // purchase could be accepted and then find nothing to give, or be held back although it could
    // be granted.
    const std::string suffix(Suffix(decisionId));
    if (const PackGrant* pack = Find(kPackGrants, suffix)) {
        TYPE family = pack->family;
        KSystem* system = KSystem::instance();
        const bool review = system && system->isAccountAllowCheat;
        if (review && std::any_of(std::begin(kReviewStarterProducts), std::end(kReviewStarterProducts),
                                  [&](const char* id) { return suffix == id; }))
            family = TYPE::STARTER_PAYUSER;
        // The family and the member are worked out exactly as GrantPack does before it calls
        // ApplyPromoPack, including the switch for review accounts.
        return PackExists(family, MemberOf(decisionId));
    }
    if (const SpecialOfferGrant* offer = Find(kSpecialOfferGrants, suffix)) {
        KSystem* system = KSystem::instance();
        const TYPE family = system && system->isAccountAllowCheat ? offer->reviewFamily : TYPE::SPECIALOFFERS;
        return PackExists(family, static_cast<int32_t>(offer->member));
    }
    if (const SpecialCashGrant* cash = Find(kSpecialCashGrants, suffix)) {
        return PackExists(TYPE::SPEICAL_CASH, static_cast<int32_t>(cash->member));
    }
    // A currency product needs its bank row, because the amount to give is read from that row.
    // With no bank table loaded the answer is false.
    if (const CurrencyGrant* currency = Find(kCurrencyGrants, suffix)) {
        const ConfigBasicGamePack* bank = ConfigManager::instance().configBasicGamePack();
        return bank && bank->GetConfigByPaymentIdx(currency->paymentIdx);
    }
    // What these three families give is held in their own grant rows, so finding the row is enough
    // and no configuration table is consulted.
    if (Find(kTokenGrants, suffix) || Find(kEventSkinPackGrants, suffix) || Find(kPlainSkinGrants, suffix))
        return true;
    // The ids GrantSingle recognises. An id added there has to be added here as well, otherwise
    // this check answers false for it unless one of the event lookups below knows it.
    static const char* kSingles[] = {"augustevent.fu",
                                     "augustevent.pu",
                                     "eventequipment.glove.halloween",
                                     "event.noel2017.gloves",
                                     "pack.noreload",
                                     "001item",
                                     "combopack0",
                                     "combopack1",
                                     "combopack2",
                                     "combopack3",
                                     "songkran"};
    if (std::any_of(std::begin(kSingles), std::end(kSingles), [&](const char* id) { return suffix == id; }))
        return true;
    // For STATIC_SELLING the reward value is a purchase id and its pack must exist; the other
    // known reward types are accepted as they are. A record with an unknown reward type does not
    // end the check: the dynamic products are still tried.
    if (const EventBundleIAPInfo* event = EventProduct(decisionId); event && KnownRewardType(event->rewardType)) {
        if (event->rewardType == "STATIC_SELLING")
            return PackExists(TYPE::STATIC_SELLING, event->rewardValue);
        return true;
    }
    if (const EventBundleIAPInfoLite* dynamic = DynamicProduct(decisionId))
        return PackExists(TYPE::PERMANENT, dynamic->index);
    return false;
}

// ===== the grant

void PaymentController::GrantFirstPurchaseBonus()
{
    // The flag means the bonus has already been given, despite how its name reads: false lets the
    // bonus through, and it is set to true at the end. That makes the bonus a one-time gift per
    // profile.
    KSystem* system = KSystem::instance();
    if (!system || system->userData.isFirstPurchase)
        return;
    // Built from its table at the grant, whether or not the first-purchase dialog opened in this run.
    const ConfigFirstPurchaseItem* table = ConfigManager::instance().configFirstPurchaseItem();
    // Leaving here keeps the flag unset, so a later purchase made with the table loaded still gets
    // the bonus.
    if (!table)
        return;
    PromoPack pack;
    // The rows are first gathered into one pack and applied afterwards. Amounts of the same kind
    // add up, so two GOLD rows of 50 and 30 give 100 less 20, that is 80 in a single payment; a
    // row of an unlisted type is ignored.
    for (const FirstPurchaseItemRecord& row : table->GetListItem()) {
        if (row.type == "GUN") {
            if (const int32_t gun = GunIdByPicture(row.icon); gun >= 0)
                pack.listGunID.push_back(gun);
        } else if (row.type == "GOLD") {
            pack.goldAmount += row.amount;
        } else if (row.type == "CASH") {
            pack.cashAmount += row.amount;
        } else if (row.type == "GRENADE") {
            pack.grenadeAmount += row.amount;
        } else if (row.type == "AIDKID") {
            pack.aidKidAmount += row.amount;
        } else if (row.type == "BOOST") {
            // The table names a boost by text, so the eight values 0 to 7 are compared by name to
            // find the number that is stored. A name matching none of them adds nothing.
            for (int32_t b = 0; b < 8; ++b)
                if (GetBoostName(static_cast<BoostItems>(b)) == row.item)
                    pack.listBoost.push_back({b, row.amount});
        }
    }
    // Read from the member, not from a parameter, so purchasedItem must already hold the current
    // purchase when this method is called.
    const std::string& id = purchasedItem.Id;
    ConfigWeapon* weapons = ConfigManager::instance().configItem();
    for (int32_t gun : pack.listGunID) {
        // The gun goes into the inventory before its bullets are added. The weapon row is needed
        // just for the picture name in the report; without it the gun is still given and the name
        // is left empty.
        InventoryUpdate(*system, gun, DataPlayerDefault::Default_LevelGun);
        AddBulletGun(*system, gun, KPPConst::numOfBullet);
        const ItemConfig* row = weapons ? weapons->GetConfigByID(gun) : nullptr;
        TrackingManager::LogFBBuyGun(row ? row->picName : std::string(), "FIRST_PURCHASE_" + id, "MONEYS", 0, false);
    }
    AddPayMoney(*system, pack.goldAmount);
    AddGameMoney(*system, pack.cashAmount, -1);
    UpdateAidKit(*system, pack.aidKidAmount, false);
    UpdateGrenades(*system, pack.grenadeAmount, false);
    TrackingManager::LogFBReceiveGold(GS::FIRST_PURCHASE_PACK, pack.goldAmount);
    TrackingManager::LogGA_SourceCash(pack.cashAmount, Loc::SHOP);
    TrackingManager::LogGA_SourceGold(pack.goldAmount, Loc::SHOP);
    for (const PromoBoost& boost : pack.listBoost)
        AddBoostItems(*system, static_cast<BoostItems>(boost.type), boost.amount, false);
    // Set once everything has been added, so the next purchase skips the bonus. This method does
    // not set reqSaveTheGame itself.
    system->userData.isFirstPurchase = true;
    if (ControlMap2D* map = Map())
        map->HideFirstPurchasePackBtn();
}

// Runs one purchase from start to end: it resets the per-purchase state, gives the first-purchase
// bonus, updates the counters, lets the grant families claim the product, falls back to the event
// products, then reports, saves if asked and closes the screens. It does not look for an earlier
// grant of the same transaction, so a second call with the same item would grant again; the caller
// has to rule that out.
void PaymentController::ApplyPurchaseItem(const PurchasedItem& item)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    UserData& data = system->userData;
    CDebug::Log("ApplyPurchaseItem: " + item.Id);
    // Stored before anything is granted, since GrantFirstPurchaseBonus takes the product id from
    // this member.
    purchasedItem = item;
    // These flags carry results from the grant methods back to this one. Without the reset, a save
    // request or an invalid mark left by the previous purchase would leak into this one.
    reqSaveTheGame = false;
    isValidTransaction = true;
    moneyCountedByGrant_ = false;
    ConfigManager& config = ConfigManager::instance();
    // Has to come before the grants, which read the configuration tables. The loaded flag keeps a
    // second purchase from loading the same tables again.
    if (system->isAccountAllowCheat && !config.isLoadCheatConfig)
        config.LoadAppleReviewCheatConfig();

    GrantFirstPurchaseBonus();

    const std::string& id = item.Id;
    system->purchasedCount += 1;
    system->prevPurchased += id + ";";
    // One entry is appended per purchase, in catalogue cents, whatever currency the player paid
    // in.
    data.boughtMoneyCount.push_back(GetRealCurrencies(id));

    // The spent record: the currency and the amount of one product of the store.
    const std::optional<platform::StoreProductInfo> info = StoreInfo(id);
    const int32_t cents = GetRealCurrencies(id);
    std::vector<DNAPackageReward> spent{
        Received(DNAPackageType::REAL_CURRENCY, "", GetLocalPricingWithMinorUnit(id, cents))};
    spent.front().itemType = info && info->currencyCode && info->price ? *info->currencyCode : std::string("USD");
    // Without a store price the currency above has fallen back to "USD", so the amount must be the
    // catalogue cents too: a product of 4.99 dollars is recorded as 499 USD.
    if (!info || !info->price)
        spent.front().itemAmount = cents;
    std::vector<DNAPackageReward> received;

    // The trimmed id decides what is granted, while the untrimmed one stays in the purchase
    // history and in the price lookups made with id. PROMOPACK is the kind reported when a grant
    // method claims the product without choosing a kind.
    const std::string decisionId = KUtil::TrimAppleStorePurchaseId(id);
    int32_t itemKind = PROMOPACK;
    const PackConfig* row = nullptr;
    // The chain stops at the first method that returns true, so at most one family grants the
    // product. True means the id was recognised, not that something was given: GrantCurrency also
    // returns it when the bank row is missing, after marking the transaction invalid.
    const bool known = GrantPack(decisionId, received, itemKind) ||
                       GrantCurrency(decisionId, received, itemKind, row) ||
                       GrantPastEvent(decisionId, received, itemKind) || GrantSingle(decisionId, received, itemKind);
    if (!known) {
        // The purchase counts as invalid until the fallback finds an event product or a dynamic
        // product for it and sets the flag back.
        isValidTransaction = false;
        GrantEventFallback(decisionId, received, itemKind);
    }

    // Must run before the counter goes up, or the first purchase would never be seen as the first.
    // An invalid purchase is reported here but not counted, so the next one is reported as a first
    // purchase again.
    if (data.lifeIAPCounter == 0) {
        const auto [currency, price] = CurrencyAndPrice(id, DollarText(cents));
        TrackingManager::LogFirebase_FirstPurchase(currency, price, id, isValidTransaction,
                                                   isValidTransaction ? "SUCCESS" : "INVALID INFO");
    }
    if (isValidTransaction)
        data.lifeIAPCounter += 1;
    DeltaDNATrackingManager::Transaction_EndIAPMonitor(received, spent);
    {
        const auto [currency, price] = CurrencyAndPrice(id, std::to_string(cents));
        TrackingManager::LogFirebase_Purchase(id, currency, price);
    }
    LogFirstPurchase(decisionId, true, "");
    lastpackPurchase = lastpackSameSession = lastpackSameDay = id;
    SaveValueForTracking();
    ShowPopUpSuccessPurchase();
    // The grant methods set the flag when they change the profile, so the save happens once, after
    // the tracking values are stored, instead of inside each branch.
    if (reqSaveTheGame)
        SaveGame(*system);
    EndSoftPause();
    if (DialogNotEnoughController::isShowing)
        DialogNotEnoughController::Close();
    // Only GrantCurrency fills the row, so the session end is reported for bank products and not
    // for packs, offers or event products.
    if (row)
        TrackingManager::EndIAPSession(TrackingManager::PurchaseResult::SUCCEEDED, id, row,
                                       static_cast<TrackingManager::PaymentStore>(paymnetStore));
    TrackingManager::DetailPayload receipt;
    if (!item.receipt.empty())
        receipt.json = item.receipt;
    TrackingManager::LogGA_Purchase(GetLocalizedCurrency(decisionId, "USD"),
                                    GetLocalPricingWithMinorUnit(decisionId, GetRealCurrencies(decisionId)),
                                    static_cast<TrackingManager::GAItemType>(itemKind), decisionId,
                                    TrackingManager::GACartType::SHOP, receipt);
    TrackingManager::LogFBTrackingUserBuySpecialStarter(TrackingManager::UserAction::REAL_PURCHASE, "n/a", "n/a", "n/a",
                                                        id, cents);
    // Back to -1, the value the member starts with, now that the purchase has been dealt with.
    curItemidx = -1;
}

// Renews the three places that list packs after a grant changed what may be offered: the bank when
// it is the open map state, the event pack window when open, and the pack button when there is a
// map.
void PaymentController::ScreenRefresh()
{
    if (GuiPayment* bank = OpenBank())
        bank->InitRecommendPack();
    GuiRecommendPackEvent::RefreshIfOpen();
    if (ControlMap2D* map = Map())
        map->CheckRecommendPackBtn();
}

// Claims packs, special offers and special cash products, in that order. KSystem is used without a
// null test because ApplyPurchaseItem has already returned when there is none; any other caller
// has to make sure of the same.
bool PaymentController::GrantPack(const std::string& decisionId, std::vector<DNAPackageReward>& received,
                                  int32_t& itemKind)
{
    using namespace storetables;
    KSystem* system = KSystem::instance();
    UserData& data = system->userData;
    const std::string suffix(Suffix(decisionId));
    const bool review = system->isAccountAllowCheat;

    if (const PackGrant* pack = Find(kPackGrants, suffix)) {
        TYPE family = pack->family;
        if (review && std::any_of(std::begin(kReviewStarterProducts), std::end(kReviewStarterProducts),
                                  [&](const char* id) { return suffix == id; }))
            family = TYPE::STARTER_PAYUSER;
        // Written once: whichever of the two packs is bought first sets the key, 5 for promopack15
        // and 1 for promopack35, and a later purchase of either leaves it unchanged.
        if ((suffix == "promopack15" || suffix == "promopack35")) {
            engine::KeyValueStore& store = engine::KeyValueStore::Current();
            if (!store.HasKey("BuyTrackingPack"))
                store.SetInt("BuyTrackingPack", suffix == "promopack15" ? 5 : 1);
        }
        // Each form has an early bird product that sets the same bought flag as the regular one,
        // so buying either variant marks that offer as bought.
        const bool form2Small = suffix == "specialoffer.form2.small" || suffix == "specialoffer.form2.small.earlybird";
        const bool form2Normal =
            suffix == "specialoffer.form2.normal" || suffix == "specialoffer.form2.normal.earlybird";
        if (form2Small)
            data.isBoughtCurrentSpeicalOfferForm2Pack1 = true;
        if (form2Normal)
            data.isBoughtCurrentSpeicalOfferForm2Pack2 = true;
        // The grant's dollars are the money spent; the dynamic packs (no dollars of their own)
        // count nothing, not their pack row's price either.
        if (pack->dollars >= 0.0f)
            data.purchasedMoney(data.purchasedMoney() + pack->dollars);
        // Held true for the length of this one call, because the dollars were added just above;
        // ApplyPromoPack would otherwise count them a second time. It has to be cleared straight
        // after, so that it does not affect a later pack.
        moneyCountedByGrant_ = true;
        received = ApplyPromoPack(MemberOf(decisionId), std::move(received), family);
        moneyCountedByGrant_ = false;
        if ((form2Small || form2Normal)) {
            ControlMap2D* map = Map();
            if (map && map->IsRunningPopupSpecialOfferForm2()) {
                // With both offers bought the running popup is cancelled. With one bought, the
                // popup's current id moves on: buying the small one sets 1, buying the normal one
                // sets 0.
                const bool other = form2Small ? data.isBoughtCurrentSpeicalOfferForm2Pack2
                                              : data.isBoughtCurrentSpeicalOfferForm2Pack1;
                if (other)
                    map->CancelPopupSpecialOfferForm2Running();
                else
                    system->specialOfferForm2CurrentId = form2Small ? 1 : 0;
            }
        }
        itemKind = suffix == "challenge.soundbreaker" ? SKINPACK : PROMOPACK;
        return true;
    }
    if (const SpecialOfferGrant* offer = Find(kSpecialOfferGrants, suffix)) {
        // The extra cent turns a price ending in 99 into whole dollars: 499 cents become 4.99 and
        // then 5.00 in the money spent.
        data.purchasedMoney(data.purchasedMoney() + static_cast<float>(GetRealCurrencies(decisionId)) / 100.0f + 0.01f);
        const TYPE family = review ? offer->reviewFamily : TYPE::SPECIALOFFERS;
        const auto member = static_cast<int32_t>(offer->member);
        received = offer->small ? ProcessForSpecialOfferSmall(member, std::move(received), family)
                                : ProcessForSpecialOfferNormal(member, std::move(received), family);
        itemKind = PROMOPACK;
        return true;
    }
    if (const SpecialCashGrant* cash = Find(kSpecialCashGrants, suffix)) {
        data.purchasedMoney(data.purchasedMoney() + cash->dollars);
        received = ApplySpecialOffersPack(static_cast<int32_t>(cash->member), std::move(received), TYPE::SPEICAL_CASH);
        itemKind = PROMOPACK;
        return true;
    }
    return false;
}

// Gives gold or cash according to the bank row of the grant's payment index. The row is also
// handed back to the caller, which uses it to report the end of the purchase session.
bool PaymentController::GrantCurrency(const std::string& decisionId, std::vector<DNAPackageReward>& received,
                                      int32_t& itemKind, const PackConfig*& row)
{
    using namespace storetables;
    const std::string suffix(Suffix(decisionId));
    const CurrencyGrant* grant = Find(kCurrencyGrants, suffix);
    if (!grant)
        return false;
    KSystem* system = KSystem::instance();
    UserData& data = system->userData;
    const ConfigBasicGamePack* bank = ConfigManager::instance().configBasicGamePack();
    row = bank ? bank->GetConfigByPaymentIdx(grant->paymentIdx) : nullptr;
    if (!row) {
        // Checked before the grant starts; a table reloaded in between grants nothing.
        engine::Log::Error("store: no bank row for payment index {} of {}", grant->paymentIdx, decisionId);
        // Returning true with the transaction marked invalid ends the caller's chain, so neither
        // another family nor the event fallback gets to handle a product known to be a currency
        // pack.
        isValidTransaction = false;
        return true;
    }
    // This one product takes its amount from the row's oldValue whatever the store is; the others
    // take the value the row holds for the current payment store.
    const bool daily = suffix == "pdialygold";
    const int32_t store = static_cast<int32_t>(system->paymentStore);
    const int32_t amount = daily ? row->oldValue : row->ValueForStore(store);
    const bool google = system->paymentStore == ePaymentStore::GoogleStore;
    if (grant->gold) {
        AddPayMoney(*system, amount);
        IncreaseTrackingTotalGoldsReceive(*system, amount);
        received.push_back(Received(DNAPackageType::VIRTUAL_CURRENCIES, "GOLD", amount));
        // This report is sent for purchases through the Google store, plus the product singled out
        // above in any store. The LogFBReceiveGold call below has no such condition.
        if (google || daily)
            TrackingManager::LogGA_SourceGold(amount, Loc::SHOP);
        TrackingManager::LogFBReceiveGold(GS::IAP, amount);
    } else {
        AddGameMoney(*system, amount, -1);
        IncreaseTrackingTotalCashesReceive(*system, amount);
        received.push_back(Received(DNAPackageType::VIRTUAL_CURRENCIES, "GAME_CASH", amount));
        if (google)
            TrackingManager::LogGA_SourceCash(amount, Loc::SHOP);
    }
    const int32_t index = grant->paymentIdx;
    switch (grant->kind) {
    case CurrencyKind::Standard:
        system->isPurchasedGold = true;
        break;
    case CurrencyKind::OnceOnly:
        // Counts how often the limited pack was bought. The bank is told afterwards, so that its
        // check already sees the new count; this needs the bank to exist but not to be open.
        data.boughtLimitedPacks[index] += 1;
        if (GuiPayment* bank = GuiPayment::Existing())
            bank->CheckLimitedPacks();
        break;
    case CurrencyKind::Daily: {
        // A renewed daily pack starts over: the entries of the earlier purchase are dropped and
        // written anew. Note that localTimeStartDailyPacks receives the row's paymentParam, not a
        // clock reading.
        data.serverTimeStartDailyPacks.erase(index);
        data.localTimeStartDailyPacks.erase(index);
        data.localTimeLastDailyPacks.erase(index);
        data.serverTimeStartDailyPacks[index] = ServerConfigManager::ServerTicksNow();
        data.localTimeStartDailyPacks[index] = row->paymentParam;
        // The purchase day counts as paid, on the server's day the pack's dialog goes by (the
        // device's UTC date before any server answer).
        {
            // A negative day means the server's day is not known yet. The device's UTC midnight is
            // then turned into a file time by taking off the offset, so both sources store the
            // same unit: midnight of 1601-01-02 would become 864000000000, one day in ticks.
            const int32_t today = QuestClock::Today();
            data.localTimeLastDailyPacks[index] =
                today >= 0 ? QuestClock::FileTimeOfDay(today) : engine::Clock::UtcNow().Date().Ticks() - kFileTimeOffset;
        }
        data.boughtLimitedPacks[index] += 1;
        // The pack list is rebuilt only while the bank is the open map state, whereas the check
        // below runs on any existing bank, open or not, for the two products it names.
        if (GuiPayment* bank = OpenBank()) {
            if (grant->gold)
                bank->InitGoldPack();
            else
                bank->InitCashPack();
        }
        if (GuiPayment* bank = GuiPayment::Existing();
            bank && (suffix == "001dailypaymoney" || suffix == "001dailygamemoney"))
            bank->CheckDailyPacks();
        break;
    }
    case CurrencyKind::Plain:
        break;
    }
    data.purchasedMoney(data.purchasedMoney() + grant->dollars);
    // The dollars have been added by now, so anything that looks at the money spent sees this
    // purchase included. The product "pdialygold" skips the call.
    if (!daily)
        CalculatorUserType();
    reqSaveTheGame = true;
    itemKind = grant->gold ? GOLDPACK : CASHPACK;
    return true;
}

// Products that need code of their own rather than a row of a grant table. Returning false here
// sends the purchase on to GrantEventFallback.
bool PaymentController::GrantSingle(const std::string& decisionId, std::vector<DNAPackageReward>& received,
                                    int32_t& itemKind)
{
    KSystem* system = KSystem::instance();
    UserData& data = system->userData;
    const std::string suffix(Suffix(decisionId));
    if (suffix == "augustevent.fu" || suffix == "augustevent.pu") {
        // The sale-off event's gold for free and paying players: the amounts its cards show.
        const bool free = suffix == "augustevent.fu";
        // The suffix alone decides between the two amounts, not the player's own spending; the
        // money counted follows it too, 1 dollar for "fu" and 10 for "pu".
        const int32_t gold =
            free ? SaleoffEventController::m_iAmountForFreeUser : SaleoffEventController::m_iAmountForPaidUser;
        AddPayMoney(*system, gold);
        IncreaseTrackingTotalGoldsReceive(*system, gold);
        // Stores the id of the event, not of the product, so both variants leave the same mark in
        // the profile.
        data.boughtPromoPack.push_back(SaleoffEventController::CURRENT_SALEOFF_EVENT_ID);
        data.purchasedMoney(data.purchasedMoney() + (suffix == "augustevent.fu" ? 1.0f : 10.0f));
        CalculatorUserType();
        reqSaveTheGame = true;
        received.push_back(Received(DNAPackageType::VIRTUAL_CURRENCIES, "GOLD", gold));
        TrackingManager::LogFBReceiveGold(GS::IAP_EVENT_PACK, gold);
        if (ControlMap2D* map = Map())
            map->HideButtonSaleoffEvent();
        itemKind = PROMOPACK;
        return true;
    }
    if (suffix == "eventequipment.glove.halloween" || suffix == "event.noel2017.gloves") {
        data.purchasedMoney(data.purchasedMoney() + 15.0f);
        if (suffix == "eventequipment.glove.halloween")
            ForceUnlockHalloween2017Gloves(*system);
        else
            ForceUnlockNoel2017Gloves(*system);
        reqSaveTheGame = true;
        ScreenRefresh();
        itemKind = EVENT_GLOVES;
        return true;
    }
    if (suffix == "pack.noreload") {
        AddBoostItems(*system, BoostItems::NeverReload, 1, false);
        if (GuiPayment* bank = GuiPayment::Existing()) {
            const SubMapState state = system->subMapState();
            // An existing bank rebuilds its packs when the bank or the battle state is open, or
            // when it remembers having been entered from the lazy event; in other states it is
            // left alone.
            if (state == SubMapState::MAP_STATE_BANK || state == SubMapState::MAP_STATE_BATLE ||
                bank->previousSubStateIsLazyEvent)
                bank->InitRecommendPack();
        }
        // Saved like every real-money grant: the purchase controller saves after each one.
        itemKind = BOOSTER;
        return true;
    }
    for (const char* id : {"001item", "combopack0", "combopack1", "combopack2", "combopack3", "songkran"}) {
        if (suffix == id) {
            itemKind = PROMOPACK;
            return true;
        }
    }
    return false;
}

// Serves three tables: event tokens, event skin packs and plain skins. It runs before GrantSingle,
// so an id present in both places would be handled here.
bool PaymentController::GrantPastEvent(const std::string& decisionId, std::vector<DNAPackageReward>& received,
                                       int32_t& itemKind)
{
    using namespace storetables;
    KSystem* system = KSystem::instance();
    UserData& data = system->userData;
    const std::string suffix(Suffix(decisionId));
    if (const TokenGrant* token = Find(kTokenGrants, suffix)) {
        AddLazyEventTokens(*system, token->tokens, true);
        data.purchasedMoney(data.purchasedMoney() + token->dollars);
        data.isLazyEventPaidUser = true;
        reqSaveTheGame = true;
        received.push_back(Received(DNAPackageType::ITEM, std::string(token->tokenName), token->tokens));
        itemKind = PROMOPACK;
        return true;
    }
    if (const EventSkinPackGrant* pack = Find(kEventSkinPackGrants, suffix)) {
        // Relies on the order of the table: its last four rows are the offers of past events. In a
        // table of 10 rows these are indexes 6 to 9. A new row appended at the end would push the
        // first of them out of the group, changing its reported kind and whether it marks the
        // player as a paying one.
        const bool offerOfPastEvent = pack >= std::end(kEventSkinPackGrants) - 4;
        // The count limits the use of both arrays of the row, the guns here and the names below,
        // so a row must fill at least that many entries in each.
        for (int32_t i = 0; i < pack->gunCount; ++i)
            UnlockGunByEvent(*system, pack->guns[static_cast<size_t>(i)].gun, pack->guns[static_cast<size_t>(i)].skin);
        data.purchasedMoney(data.purchasedMoney() + pack->dollars);
        if (!offerOfPastEvent)
            data.isLazyEventPaidUser = true;
        data.skinPackListPurchased.push_back(pack->listValue);
        reqSaveTheGame = true;
        ScreenRefresh();
        for (int32_t i = 0; i < pack->gunCount; ++i)
            received.push_back(Received(DNAPackageType::ITEM, std::string(pack->names[static_cast<size_t>(i)]), 1));
        itemKind = offerOfPastEvent ? SKINPACK : PROMOPACK;
        return true;
    }
    // Adds no dollars to the money spent and no row to the received list, and leaves the item kind
    // as the caller set it, PROMOPACK.
    if (const PlainSkinGrant* skin = Find(kPlainSkinGrants, suffix)) {
        UnlockGunByEvent(*system, skin->gun, skin->skin);
        reqSaveTheGame = true;
        return true;
    }
    return false;
}

// Last resort for an id no family claimed: first the event's own products by reward type, then the
// dynamic products. If neither matches, isValidTransaction stays false and the caller leaves the
// purchase counter as it is.
void PaymentController::GrantEventFallback(const std::string& decisionId, std::vector<DNAPackageReward>& received,
                                           int32_t& itemKind)
{
    KSystem* system = KSystem::instance();
    UserData& data = system->userData;
    const std::string code = std::to_string(EventStatics::currentMonkeyEventCodeNumer);
    if (const EventBundleIAPInfo* found = EventProduct(decisionId)) {
        // Works on a copy, so the record stays usable even if one of the calls below changes the
        // event data it was found in; the type reference points into this copy.
        const EventBundleIAPInfo record = *found;
        const std::string& type = record.rewardType;
        const int32_t v = record.rewardValue;
        const bool known = KnownRewardType(type);
        // The price is in dollars here and gets the same extra cent as the special offers: 9.99
        // counts as 10.00. A battle pass is left out of this sum.
        if (known && type != "BATTLEPASS")
            data.purchasedMoney(data.purchasedMoney() + record.price + 0.01f);
        // Shared by the four ticket types. The form number, 1 to 4, tells the tickets apart when
        // they are added, and the name serves only the analytics row, which carries the event's
        // code number.
        auto ticket = [&](int32_t form, std::string name) {
            AddMonkeyEventTicketFromIAP(*system, v, form);
            reqSaveTheGame = true;
            system->isGameResourceChanged = true;
            received.push_back(Received(DNAPackageType::ITEM, std::move(name), v));
            itemKind = EVENT_TICKET;
        };
        if (type == "STATIC_SELLING") {
            // The record's price was counted above, so the pack must not add its own. The reward
            // value is the purchase id of the pack, the same one CanGrant looked up.
            moneyCountedByGrant_ = true;
            received = ApplyPromoPack(v, std::move(received), TYPE::STATIC_SELLING);
            moneyCountedByGrant_ = false;
            reqSaveTheGame = true;
            itemKind = PROMOPACK;
        } else if (type == "TOKEN") {
            AddLazyEventTokens(*system, v, true);
            data.isLazyEventPaidUser = true;
            reqSaveTheGame = true;
            system->isGameResourceChanged = true;
            TrackingManager::LogFBWeeklyEventReceiveTokens(v, TrackingManager::TOKEN_RECEIVESOURCE::IAPSHOP);
            received.push_back(Received(DNAPackageType::ITEM, EventStatics::eventTokenName, v));
            itemKind = EVENT_TOKEN;
        } else if (type == "EVT_TICKET_F1") {
            ticket(1, "TICKETF1" + code);
        } else if (type == "EVT_TICKET_F2") {
            ticket(2, "TICKETF2" + code);
        } else if (type == "GACHA_TICKETS") {
            ticket(3, "GACHATICKET_" + code);
        } else if (type == "BULLSEYE_TICKETS") {
            ticket(4, "BULLSEYETICKET_" + code);
        } else if (type == "EVT_POINT_F1") {
            AddMonkeyEventTokensFromIAP(*system, v, 1);
            reqSaveTheGame = true;
            system->isGameResourceChanged = true;
            received.push_back(Received(DNAPackageType::ITEM, "POINT_" + code, v));
            itemKind = EVENT_POINT;
        } else if (type == "GUN_PIECES") {
            // Only a gun the profile keys: a missing entry is reported, never made up.
            auto it = data.gunSkinData.find(EventStatics::monkeyEventGunName);
            if (it == data.gunSkinData.end()) {
                engine::Log::Warning("store: no skin data of gun \"{}\" for {} pieces; none given",
                                     EventStatics::monkeyEventGunName, v);
            } else {
                it->second.AddPart(EventStatics::monkeyEventSkinId, v);
            }
            reqSaveTheGame = true;
            system->isGameResourceChanged = true;
            received.push_back(Received(DNAPackageType::ITEM,
                                        "SKINPART_" + EventStatics::monkeyEventGunName + "_" +
                                            std::to_string(EventStatics::monkeyEventSkinId) + "_" + code,
                                        v));
            itemKind = GUN_PIECE;
        } else if (type == "SKIN1" || type == "SKIN2") {
            const bool first = type == "SKIN1";
            const std::string& gun = first ? EventStatics::eventFarmGun : EventStatics::eventPayGun;
            const int32_t skin = first ? EventStatics::eventFarmSkinId : EventStatics::eventPaySkinId;
            UnlockGunByEvent(*system, gun, skin);
            data.isLazyEventPaidUser = true;
            // The two skins of the event are recorded as 0 for the farm gun and 1 for the pay gun.
            data.skinPackListPurchased.push_back(first ? 0 : 1);
            reqSaveTheGame = true;
            system->isGameResourceChanged = true;
            ScreenRefresh();
            received.push_back(
                Received(DNAPackageType::ITEM, "Skin_" + EventStatics::currentEventLogName + "_" + gun, 1));
            itemKind = SKINPACK;
        } else if (type == "X2TOKEN") {
            data.isLazyEventPaidUser = true;
            data.havex2Token = true;
            reqSaveTheGame = true;
            system->isGameResourceChanged = true;
            ScreenRefresh();
            itemKind = EVENT_SUPPORT;
        } else if (type == "GLOVE") {
            reqSaveTheGame = true;
            system->isGameResourceChanged = true;
            // The reward value is a glove id: only a glove of the glove table is given.
            ConfigHandSkin* gloves = ConfigManager::instance().configHandSkin();
            if (gloves && gloves->GetIDSkinRecords(v))
                UnlockGlove(*system, v);
            else
                engine::Log::Warning("store: glove {} is not in the glove table; none given", v);
            ScreenRefresh();
            itemKind = EVENT_GLOVES;
        } else if (type == "BATTLEPASS") {
            data.isLazyEventPaidUser = true;
            reqSaveTheGame = true;
            system->isGameResourceChanged = true;
            // The tier can only rise: buying tier 1 while holding tier 2 leaves 2. It is stored
            // before the calls below, so whatever they refresh can already read the new tier.
            if (v > data.battlePassTier)
                data.battlePassTier = v;
            system->CallLazyEventTokensChange();
            BattlePassEvent::OnBattlePassPurchased();
            itemKind = PROMOPACK;
        }
        if (known)
            isValidTransaction = true;
    }
    // Also reached when an event record exists but its reward type is unknown, since only a known
    // type sets the flag above. A product granted there skips this part and is never granted
    // twice.
    if (!isValidTransaction) {
        if (const EventBundleIAPInfoLite* dynamic = DynamicProduct(decisionId)) {
            // A dynamic product counts nothing towards the money spent, as the dynamic packs.
            moneyCountedByGrant_ = true;
            received = ApplyPromoPack(dynamic->index, std::move(received), TYPE::PERMANENT);
            moneyCountedByGrant_ = false;
            isValidTransaction = true;
        }
    }
}

// ===== tracking state

void PaymentController::LogFirstPurchase(const std::string& purchaseId, bool isSuccess, const std::string& failReason)
{
    // The key makes this a single report per key-value store. It is set whatever isSuccess says,
    // so a failed purchase reported first uses it up as well.
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    if (store.HasKey("alreadyFirstSignalPurchase"))
        return;
    const auto [currency, price] = CurrencyAndPrice(purchaseId, std::to_string(GetRealCurrencies(purchaseId)));
    AppsflyerEventTracking::TrackEventFirstPurchase(price, currency, purchaseId, isSuccess, failReason);
    store.SetInt("alreadyFirstSignalPurchase", 1);
}

std::pair<std::string, std::string> PaymentController::CurrencyAndPrice(std::string_view itemId,
                                                                      std::string_view dollarPrice) const
{
    const std::optional<platform::StoreProductInfo> info = StoreInfo(itemId);
    if (info && info->price && info->currencyCode)
        return {*info->currencyCode, GetLocalizedRealPrice(itemId, dollarPrice)};
    return {"USD", std::string(dollarPrice)};
}

void PaymentController::SaveValueForTracking()
{
    // The same-session value is not stored, so it starts again at "N/A" in the next run. The time
    // goes in as decimal text, which LoadValueForTracking parses back.
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    store.SetString("lastpackIAP", lastpackPurchase);
    store.SetString("lastpackIAPSameDay", lastpackSameDay);
    store.SetString("lastpackCurrentTicks", std::to_string(engine::Clock::Now().Ticks()));
}

void PaymentController::LoadValueForTracking()
{
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    // A missing key leaves the member at its present value, "N/A" on a fresh controller.
    if (store.HasKey("lastpackIAP"))
        lastpackPurchase = store.GetString("lastpackIAP");
    if (store.HasKey("lastpackIAPSameDay"))
        lastpackSameDay = store.GetString("lastpackIAPSameDay");
    if (store.HasKey("lastpackCurrentTicks")) {
        const std::string text = store.GetString("lastpackCurrentTicks");
        int64_t ticks = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
        constexpr int64_t kTicksPerDay = 864'000'000'000;
        // The same day means within 24 hours, not the same calendar date: a pack bought at 23:00
        // is kept at 22:00 the next day, 23 hours later, and cleared after 23:00. Text that is not
        // entirely a number leaves the value as loaded.
        if (ec == std::errc() && end == text.data() + text.size() &&
            static_cast<double>(engine::Clock::Now().Ticks() - ticks) / static_cast<double>(kTicksPerDay) > 1.0)
            lastpackSameDay = "N/A";
    }
}

void PaymentController::TrackingInitCheckout(const std::string& itemId)
{
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    const bool present = store.HasKey("FirebaseCheckNumberInitCheckout");
    // Counts every checkout, starting at 1. The first three are only stored; from the fourth on,
    // each one is reported with the number of purchases made so far.
    const int32_t count = present ? store.GetInt("FirebaseCheckNumberInitCheckout") + 1 : 1;
    if (present && count >= 4) {
        const KSystem* system = KSystem::instance();
        const auto [currency, price] = CurrencyAndPrice(itemId, DollarText(GetRealCurrencies(itemId)));
        TrackingManager::LogFirebase_InitiatedCheckout(currency, price, itemId,
                                                       system ? system->userData.lifeIAPCounter : 0);
    }
    store.SetInt("FirebaseCheckNumberInitCheckout", count);
}
