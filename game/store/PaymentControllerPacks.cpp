// The pack grant and the special offers: a bought pack's item rows turned into its contents, given
// through the profile operations and booked as bought.
#include <algorithm>
#include <charconv>

#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "game/analytics/TrackingManager.h"
#include "game/store/bank/GuiPayment.h"
#include "game/core/CDebug.h"
#include "game/core/DataPlayerDefault.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigHandSkin.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigRecommend.h"
#include "game/data/ConfigRecommendPack.h"
#include "game/data/ConfigRecommendPackItem.h"
#include "game/data/ConfigWeapon.h"
#include "game/events/EventGunTrial.h"
#include "game/map/ControlMap2D.h"
#include "game/offers/DialogPromoPack.h"
#include "game/offers/DialogSpecialOffer.h"
#include "game/offers/Offers.h"
#include "game/offers/RecommendPackMng.h"
#include "game/offers/GuiRecommendPackEvent.h"
#include "game/offers/OfferPurchase.h"
#include "game/offers/PiggyBankUI.h"
#include "game/offers/PromoPack.h"
#include "game/profile/Boosts.h"
#include "game/profile/Currencies.h"
#include "game/profile/GunWear.h"
#include "game/profile/Guns.h"
#include "game/profile/Unlocks.h"
#include "game/shop/ControlInfoItemShop.h"
#include "game/shop/ControlShop.h"
#include "game/shop/GunSkinManager.h"
#include "game/shop/SkinData.h"
#include "game/store/PaymentController.h"
#include "game/ui/DialogNotEnoughController.h"
#include "game/ui/GuiManager.h"
#include "game/ui/PriceType.h"

namespace {

using TYPE = RecommendPackMng::TYPE;
using Loc = TrackingManager::GAGameLocation;
// Clock readings are in ticks while an offer's life is in seconds; this factor joins the two. The
// 64-bit type matters, since a life of one hour is already 36'000'000'000 ticks.
constexpr int64_t kTicksPerSecond = 10'000'000;

// The three tables work as a chain: packs turns a purchase id into a pack index, items lists the
// rows under that index, and offers holds the record that the pack's promoType names. The pointers
// are borrowed and any of them may be null, so callers test each before use.
struct FamilyTables
{
    ConfigRecommendPack* packs = nullptr;
    ConfigRecommendPackItem* items = nullptr;
    ConfigRecommend* offers = nullptr;
};

// The tables of a family the pack grant handles; the special-offer grant's families too.
FamilyTables TablesOf(TYPE type)
{
    ConfigManager& c = ConfigManager::instance();
    switch (type) {
    case TYPE::STARTER:
        return {c.configRecommendPack_Starter(), c.configRecommendPackItem_Starter(), c.configRecommend_Starter()};
    case TYPE::TRIGGER:
        return {c.configRecommendPack_Trigger(), c.configRecommendPackItem_Trigger(), c.configRecommend_Trigger()};
    case TYPE::PERMANENT:
        return {c.configRecommendPack_Permanent(), c.configRecommendPackItem_Permanent(),
                c.configRecommend_Permanent()};
    case TYPE::SPECIALOFFERS:
        return {c.configRecommendPack_SpecialOffers.get(), c.configRecommendPackItem_SpecialOffers.get(),
                c.configRecommend_SpecialOffers.get()};
    case TYPE::SPECIALOFFERSFORM2:
        return {c.configRecommendPack_SpecialOffersForm2.get(), c.configRecommendPackItem_SpecialOffersForm2.get(),
                c.configRecommend_SpecialOffersForm2.get()};
    case TYPE::CHALLENGE:
        return {c.configRecommendPack_Challenge(), c.configRecommendPackItem_Challenge(),
                c.configRecommend_Challenge()};
    case TYPE::STARTER_PAYUSER:
        return {c.configRecommendPack_Starter_PUser(), c.configRecommendPackItem_Starter_PUser(),
                c.configRecommend_Starter_PUser()};
    case TYPE::STATIC_SELLING:
        return {c.configSellingPack(), c.configSellingPackItem(), c.configSelling()};
    case TYPE::PIGGYBANK:
        return {c.configPiggyBankPack(), c.configPiggyBankPackItem(), c.configPiggyBank()};
    case TYPE::SCHEDULEEVENT:
        return {c.configScheduleEventPack(), c.configScheduleEventPackItem(), c.configScheduleEvent()};
    case TYPE::DIAMOND:
        return {c.configDiamondPack(), c.configDiamondPackItem(), c.configDiamond()};
    case TYPE::SPEICAL_CASH:
        return {c.configSuggestionCashPack(), c.configSuggestionCashPackItem(), c.configSuggestionCash()};
    // From here on the families carry no offer table. Only ApplySpecialOffersPack grants them, and
    // it never reads offers; ApplyPromoPack turns them away through PackGrantFamily.
    case TYPE::SPECIALOFFERS00:
        return {c.configRecommendPack_SpecialOffers00(), c.configRecommendPackItem_SpecialOffers00(), nullptr};
    case TYPE::SPECIALOFFERS01:
        return {c.configRecommendPack_SpecialOffers01(), c.configRecommendPackItem_SpecialOffers01(), nullptr};
    case TYPE::SPECIALOFFERS02:
        return {c.configRecommendPack_SpecialOffers02(), c.configRecommendPackItem_SpecialOffers02(), nullptr};
    case TYPE::SPECIALOFFERS03:
        return {c.configRecommendPack_SpecialOffers03(), c.configRecommendPackItem_SpecialOffers03(), nullptr};
    case TYPE::SPECIALOFFERS04:
        return {c.configRecommendPack_SpecialOffers04(), c.configRecommendPackItem_SpecialOffers04(), nullptr};
    case TYPE::SPECIALOFFERS05:
        return {c.configRecommendPack_SpecialOffers05(), c.configRecommendPackItem_SpecialOffers05(), nullptr};
    case TYPE::SPECIALOFFERSFREE:
        return {c.configRecommendPack_SpecialOffersFree(), c.configRecommendPackItem_SpecialOffersFree(), nullptr};
    case TYPE::SPECIALOFFERSPAID:
        return {c.configRecommendPack_SpecialOffersPaid(), c.configRecommendPackItem_SpecialOffersPaid(), nullptr};
    // An unlisted family gets three null pointers, which callers treat like a pack that was not
    // found.
    default:
        return {};
    }
}

// The gate of ApplyPromoPack. A new family must be added both here and in TablesOf: listed only
// here, it ends in the "no pack" error; listed only there, ApplyPromoPack returns the rewards
// unchanged without an error.
bool PackGrantFamily(TYPE type)
{
    switch (type) {
    case TYPE::STARTER:
    case TYPE::TRIGGER:
    case TYPE::PERMANENT:
    case TYPE::SPECIALOFFERS:
    case TYPE::SPECIALOFFERSFORM2:
    case TYPE::CHALLENGE:
    case TYPE::STARTER_PAYUSER:
    case TYPE::STATIC_SELLING:
    case TYPE::PIGGYBANK:
    case TYPE::SCHEDULEEVENT:
    case TYPE::DIAMOND:
        return true;
    default:
        return false;
    }
}

// The gate of ApplySpecialOffersPack. SPECIALOFFERS and SPECIALOFFERSFORM2 stand in both gates, so
// for these two the method called, not the type, decides which grant runs.
bool SpecialOfferFamily(TYPE type)
{
    switch (type) {
    case TYPE::SPECIALOFFERS:
    case TYPE::SPEICAL_CASH:
    case TYPE::SPECIALOFFERSFORM2:
    case TYPE::SPECIALOFFERS00:
    case TYPE::SPECIALOFFERS01:
    case TYPE::SPECIALOFFERS02:
    case TYPE::SPECIALOFFERS03:
    case TYPE::SPECIALOFFERS04:
    case TYPE::SPECIALOFFERS05:
    case TYPE::SPECIALOFFERSFREE:
    case TYPE::SPECIALOFFERSPAID:
        return true;
    default:
        return false;
    }
}

// Builds one line of the reward report. It gives the player nothing itself; GrantPackContents
// pushes such rows beside the profile calls that do. Currencies and items alike are marked
// "PREMIUM".
DNAPackageReward Row(DNAPackageType type, std::string name, int32_t amount)
{
    DNAPackageReward row;
    row.packageType = type;
    row.itemName = std::move(name);
    row.itemType = "PREMIUM";
    row.itemAmount = amount;
    return row;
}

// Null both when the weapon table is missing and when it has no gun of that picture name, so the
// result must be tested.
const ItemConfig* GunByPicture(const std::string& picName)
{
    ConfigWeapon* weapons = ConfigManager::instance().configItem();
    return weapons ? weapons->GetConfigByName(picName) : nullptr;
}

// "Gun_3": the gun's picture name and the skin; the skin -1 when the text has none.
std::pair<std::string, int32_t> GunAndSkin(const std::string& icon)
{
    // The last underscore is the cut, so a gun name may hold underscores itself: "Gun_A_3" gives
    // "Gun_A" and 3.
    const size_t cut = icon.rfind('_');
    if (cut == std::string::npos)
        return {icon, -1};
    int32_t skin = -1;
    const char* first = icon.data() + cut + 1;
    const char* last = icon.data() + icon.size();
    const auto [end, ec] = std::from_chars(first, last, skin);
    // The whole tail has to be a number. "Gun_" fails to parse and "Gun_3b" stops before the end;
    // both come back uncut with skin -1, as does a number too large for 32 bits.
    if (ec != std::errc() || end != last)
        return {icon, -1};
    return {icon.substr(0, cut), skin};
}

// Closes a dialog of the screen manager when it was ever made.
template <typename Controller> void HideIfMade(GuiManager& gui, const engine::Ref<Controller>& ref)
{
    if (Controller* controller = ref.Get())
        gui.Hide(controller);
}

// The bank as it stands open on the map, or nothing.
GuiPayment* BankOnScreen(const KSystem& system)
{
    // A bank object can exist while the map shows another sub-state, so both are checked before
    // anyone refreshes it.
    GuiPayment* bank = GuiPayment::Existing();
    return bank && system.subMapState() == SubMapState::MAP_STATE_BANK ? bank : nullptr;
}

// The store's price of the product being granted, as the reports of a gun from a pack carry it.
float PriceOfPurchase(const PaymentController& payment)
{
    // The id comes from purchasedItem, not from a parameter, so purchasedItem has to hold the
    // current purchase before a grant starts.
    return static_cast<float>(PaymentController::GetRealCurrencies(payment.purchasedItem.Id));
}

} // namespace

// Answers for the families of both grants and changes nothing. A negative purchase id is refused
// before the table is searched.
bool PaymentController::HasPack(TYPE type, int32_t purchaseId)
{
    if (!PackGrantFamily(type) && !SpecialOfferFamily(type))
        return false;
    const FamilyTables tables = TablesOf(type);
    return tables.packs && purchaseId >= 0 && tables.packs->GetPackIndexByPurchaseID(purchaseId) >= 0;
}

// Sums a pack's rows into one PromoPack without touching the profile; GrantPackContents does the
// giving. The packIndex is the position found by GetPackIndexByPurchaseID, not the purchase id. A
// family without an item table yields an empty pack.
PaymentController::PromoPack PaymentController::GetPromoPackItemsByPackID(int32_t packIndex, TYPE type)
{
    PromoPack pack;
    const FamilyTables tables = TablesOf(type);
    if (!tables.items)
        return pack;
    ConfigHandSkin* gloves = ConfigManager::instance().configHandSkin();
    // Every row of a piggy-bank pack is worth the gold the pig holds at the purchase, not the
    // amount its table row had (the offer reader writes it there only when it reads the pack).
    const KSystem* system = KSystem::instance();
    const bool piggyBank = type == TYPE::PIGGYBANK;
    // Only GOLD rows use this value; other rows of a piggy-bank pack keep their own amounts. It is
    // 0 when there is no KSystem.
    const int32_t pigGold = piggyBank && system ? system->userData.piggyBank_CurGoldAmount() : 0;
    for (const RecommendPackItemRecord* row : tables.items->GetListItemByPackID(packIndex)) {
        if (!row)
            continue;
        // The type word picks the branch below. A word that matches none of them adds nothing and
        // is not logged.
        const std::string& kind = row->type;
        // With 120 gold in the pig and 50 in the row, 120 is added. The continue keeps the row
        // from also reaching the general GOLD branch, which would add the 50 on top.
        if (piggyBank && kind == "GOLD") {
            pack.goldAmount += pigGold;
            continue;
        }
        // The icon names the gun; the item text stands in only when the icon is empty. An unknown
        // gun is logged and skipped, and the rest of the pack is still read.
        if (kind == "GUN") {
            if (const ItemConfig* gun = GunByPicture(row->icon.empty() ? row->item : row->icon))
                pack.listGunID.push_back(gun->idItem);
            else
                engine::Log::Warning("store: pack {} names an unknown gun \"{}\"", packIndex, row->icon);
        } else if (kind == "SKIN" || kind == "SKIN_ONLY") {
            const auto [gun, skin] = GunAndSkin(row->icon);
            // "SKIN" rows later go through UnlockGunByEvent and "SKIN_ONLY" rows through
            // UnlockGunSkinOnly, so the two lists must stay apart. An icon without a skin number
            // carries -1 and is dropped here.
            if (skin >= 0)
                (kind == "SKIN" ? pack.listSkin : pack.listSkinOnly)[gun].push_back(skin);
        } else if (kind == "EQUIPMENT") {
            // Stays -1 when the glove table is missing or no record has this picture name, and the
            // row is then skipped. The scan runs to the end, so the last matching record wins.
            int32_t glove = -1;
            if (gloves)
                for (const auto& record : gloves->Records())
                    if (record.picName == row->icon)
                        glove = record.handID;
            if (glove >= 0)
                pack.listGloves.push_back(glove);
        } else if (kind == "SKIN_PIECE") {
            // Pieces count per gun, so a numeric skin suffix is cut off. Rows of "Gun_1" with 10
            // and "Gun_2" with 5 make 15 pieces of "Gun".
            pack.dicGunPieces[GunAndSkin(row->icon).first] += row->amount;
        } else if (kind == "GOLD") {
            pack.goldAmount += row->amount;
        } else if (kind == "CASH") {
            pack.cashAmount += row->amount;
        } else if (kind == "DIAMOND") {
            pack.diamondAmount += row->amount;
        } else if (kind == "GRENADE") {
            pack.grenadeAmount += row->amount;
        } else if (kind == "AIDKID") {
            pack.aidKidAmount += row->amount;
        } else if (kind == "EVENT") {
            pack.eventToken += row->amount;
        } else if (kind == "GACHATICKET") {
            // Amounts add up but the icon is replaced, so the last ticket row's icon decides the
            // event form for the whole sum.
            pack.eventCrossbowTicket += row->amount;
            pack.eventCrossbowIcon = row->icon;
        } else if (kind == "BOOST") {
            // By the item rows' boost words ("NEVERRELOAD"), as the offers read them.
            if (const BoostItems boost = PromoBoostByName(row->item); boost != BoostItems::None)
                pack.listBoost.push_back({static_cast<int32_t>(boost), row->amount});
        }
    }
    return pack;
}

// Gives the contents to the profile and appends the report rows to rewards. With withEventItems
// false, diamonds, event tokens and event tickets are left out; ApplyPromoPack passes true,
// ApplySpecialOffersPack false. Skins, gloves, gun pieces, diamonds, tokens and tickets leave no
// row in rewards.
void PaymentController::GrantPackContents(const PromoPack& pack, std::vector<DNAPackageReward>& rewards,
                                          bool withEventItems, int32_t purchaseID)
{
    // Used without a null test: both callers have checked KSystem before they come here.
    KSystem* system = KSystem::instance();
    UserData& data = system->userData;
    ConfigWeapon* weapons = ConfigManager::instance().configItem();
    const std::string member = MemberName(purchaseID);
    for (int32_t gun : pack.listGunID) {
        InventoryUpdate(*system, gun, DataPlayerDefault::Default_LevelGun);
        AddBulletGun(*system, gun, KPPConst::numOfBullet);
        const ItemConfig* row = weapons ? weapons->GetConfigByID(gun) : nullptr;
        // A gun without a table row is still granted and reported under its id, so gun 12 becomes
        // "Weapon_12".
        const std::string picture = row ? row->picName : std::to_string(gun);
        rewards.push_back(Row(DNAPackageType::ITEM, "Weapon_" + picture, 1));
        TrackingManager::LogFBBuyGun(picture, "PROMO_PACK_" + member, "MONEYS", 0, false);
        AppsflyerEventTracking::TrackEventBuyGun(picture, PriceOfPurchase(*this), PriceType::PriceCanNotBuy, "Pack",
                                                 purchasedItem.Id, false);
    }
    for (const auto& [gun, skins] : pack.listSkin)
        for (int32_t skin : skins) {
            UnlockGunByEvent(*system, gun, skin);
            AppsflyerEventTracking::TrackEventBuyGun(KUtil::GetString(GunSkinManager::GetNameID(gun, skin)),
                                                     PriceOfPurchase(*this), PriceType::PriceCanNotBuy, "Pack",
                                                     purchasedItem.Id, false);
        }
    // These unlocks send no purchase event, unlike the guns and the skins above.
    for (const auto& [gun, skins] : pack.listSkinOnly)
        for (int32_t skin : skins)
            UnlockGunSkinOnly(*system, gun, skin);
    for (int32_t glove : pack.listGloves)
        UnlockGlove(*system, glove);
    if (!pack.dicGunPieces.empty()) {
        for (const auto& [gun, count] : pack.dicGunPieces) {
            // Only a gun the profile keys; an unknown name is reported, never added as an empty entry.
            auto it = data.gunSkinData.find(gun);
            if (it == data.gunSkinData.end()) {
                engine::Log::Warning("store: no skin data of gun \"{}\" for {} pieces; none given", gun, count);
                continue;
            }
            it->second.AddPart(0, count);
        }
        // The gun trial and the shop's info panel show piece counts, so they are refreshed once
        // after the loop, and only if they exist.
        if (EventGunTrial::HAS_INSTANCE)
            EventGunTrial::UpdateData();
        if (ControlShop* shop = ControlShop::Find())
            if (ControlInfoItemShop* info = shop->ctrInfoItemShop.Get())
                info->UpdateStatusPiece();
    }
    // Raised only by a pack that holds gold; a pack without gold leaves the flag as it was.
    if (pack.goldAmount >= 1)
        system->isPurchasedGold = true;
    // The currency, item and tracking calls from here run even for an amount of 0. Only the report
    // rows further down ask for at least 1.
    AddPayMoney(*system, pack.goldAmount);
    if (withEventItems)
        AddDiamond(*system, pack.diamondAmount, false);
    AddGameMoney(*system, pack.cashAmount, -1);
    UpdateAidKit(*system, pack.aidKidAmount, false);
    UpdateGrenades(*system, pack.grenadeAmount, false);
    // The running totals of what the player has received are kept apart from the balances, so each
    // grant above needs its own call here.
    IncreaseTrackingTotalGoldsReceive(*system, pack.goldAmount);
    IncreaseTrackingTotalCashesReceive(*system, pack.cashAmount);
    IncreaseTrackingTotalGrenadesReceive(*system, pack.grenadeAmount);
    IncreaseTrackingTotalAidKitReceive(*system, pack.aidKidAmount);
    TrackingManager::LogGA_SourceGold(pack.goldAmount, Loc::SHOP);
    TrackingManager::LogGA_SourceCash(pack.cashAmount, Loc::SHOP);
    if (withEventItems) {
        // Tokens from a pack also mark the player as a paying user of the event; a pack without
        // tokens must not set that mark.
        if (pack.eventToken >= 1) {
            AddLazyEventTokens(*system, pack.eventToken, true);
            data.isLazyEventPaidUser = true;
        }
        if (pack.eventCrossbowTicket >= 1) {
            static const char* kIcons[] = {"monkeyTicket_f1", "monkeyTicket_f2", "monkeyTicket_f3", "monkeyTicket_f4"};
            // The form is the icon's place in the list plus one: "monkeyTicket_f3" sits at index 2
            // and gives form 3. An icon outside the list adds no tickets.
            for (int32_t form = 1; form <= 4; ++form)
                if (pack.eventCrossbowIcon == kIcons[form - 1])
                    AddMonkeyEventTicketFromIAP(*system, pack.eventCrossbowTicket, form);
        }
    }
    if (pack.goldAmount >= 1)
        rewards.push_back(Row(DNAPackageType::VIRTUAL_CURRENCIES, "GOLD", pack.goldAmount));
    if (pack.cashAmount >= 1)
        rewards.push_back(Row(DNAPackageType::VIRTUAL_CURRENCIES, "GAME_CASH", pack.cashAmount));
    if (pack.aidKidAmount >= 1)
        rewards.push_back(Row(DNAPackageType::ITEM, "AidKit", pack.aidKidAmount));
    if (pack.grenadeAmount >= 1)
        rewards.push_back(Row(DNAPackageType::ITEM, "Grenades", pack.grenadeAmount));
    // The type was stored as a plain integer and is cast back here. BoostItems::None cannot come
    // up for a pack read by GetPromoPackItemsByPackID, which leaves it out.
    for (const PromoBoost& boost : pack.listBoost) {
        AddBoostItems(*system, static_cast<BoostItems>(boost.type), boost.amount, false);
        rewards.push_back(Row(DNAPackageType::ITEM, GetBoostName(static_cast<BoostItems>(boost.type)), boost.amount));
    }
}

// Finds the pack, reports the sale, counts the money, reads the contents, books the offer, grants,
// and then refreshes the screens. The rewards passed in come back with the new rows appended, or
// unchanged when nothing could be granted.
std::vector<DNAPackageReward> PaymentController::ApplyPromoPack(int32_t purchaseID,
                                                                std::vector<DNAPackageReward> rewards, TYPE type)
{
    KSystem* system = KSystem::instance();
    if (!system || !PackGrantFamily(type))
        return rewards;
    const FamilyTables tables = TablesOf(type);
    const int32_t packIndex = tables.packs ? tables.packs->GetPackIndexByPurchaseID(purchaseID) : -1;
    const RecommendPackRecord* pack = packIndex >= 0 ? tables.packs->GetConfigByIndex(packIndex) : nullptr;
    if (!pack) {
        engine::Log::Error("store: no pack of family {} sells purchase id {}; nothing granted",
                           static_cast<int32_t>(type), purchaseID);
        // Tells the rest of the purchase flow that this sale granted nothing. The early return
        // above, for a missing KSystem or a foreign family, leaves the flag alone.
        isValidTransaction = false;
        return rewards;
    }
    UserData& data = system->userData;
    // May be null without stopping the grant: the contents are still given, while the sale report
    // and the offer's booking are skipped.
    const RecommendRecord* offer = tables.offers ? tables.offers->GetConfigById(pack->promoType) : nullptr;
    const int32_t price = GetRealCurrenciesPromoPack(static_cast<PurchaseItems>(purchaseID));
    const int64_t now = engine::Clock::Now().Ticks();
    if (offer && price != 0) {
        // The life depends on how often the offer has been repeated, and 0 means no time limit, so
        // nothing remains to report. A life of 3600 seconds opened 600 seconds ago leaves
        // 30'000'000'000 ticks, or 3000 seconds.
        const int64_t life = offer->lifeTime(data.curPromoRepeat());
        const int64_t remaining = life != 0 ? data.lastTimeOpenPromoPack + life * kTicksPerSecond - now : 0;
        // Only a positive rest is written as a time; an offer without a limit reads "0 ticks", and
        // an expired one shows its negative tick count.
        const std::string left =
            remaining > 0 ? KUtil::TimeToString(remaining) : std::to_string(remaining) + " ticks";
        TrackingManager::LogFBTrackingBuyPromoPack(std::string(RecommendPackMng::TypeName(type)), MemberName(purchaseID),
                                                   price, left);
    }
    // The money spent counts once: the purchase grant has counted it unless it left it to the pack.
    if (!moneyCountedByGrant_)
        data.purchasedMoney(data.purchasedMoney() + pack->price);

    // Read before the booking and the piggy-bank changes below, so the gold is what the pig held
    // at the moment of purchase.
    const PromoPack contents = GetPromoPackItemsByPackID(packIndex, type);
    // The offer's bookkeeping (booked and saved, the repeats used up, the starter moved on) is the
    // offers' one road for a bought pack.
    if (offer)
        OfferPurchase::Buy(type, offer->id, static_cast<int32_t>(packIndex));
    system->isGameResourceChanged = true;
    GrantPackContents(contents, rewards, true, purchaseID);

    // Runs after the grant: the bought pig gives way to the next level with its steps back at
    // zero. A pig at level 2, step 5 becomes level 3, step 0.
    if (type == TYPE::PIGGYBANK) {
        data.piggyBank_PigLevel += 1;
        data.piggyBank_CurStep = 0;
        data.piggyBank_BuyingTime = now;
        if (GuiManager* gui = GuiManager::Existing(); gui && gui->IsLazyScreenBuilt(LazyScreen::piggyBankUI))
            if (auto* piggy = gui->lazyScreen<PiggyBankUI>(LazyScreen::piggyBankUI))
                piggy->Hide();
    }
    if (GuiManager* gui = GuiManager::Existing()) {
        // The comparison comes after the booking, which may have moved the starter on. While the
        // bought starter offer is still the current one, or has no offer record, its dialog stays
        // open; other families always close it.
        if (type != TYPE::STARTER || (offer && offer->id != data.curPromo()))
            HideIfMade(*gui, gui->dialogPromoPackController);
        // The screens that show packs show what is left to buy.
        if (GuiPayment* bank = GuiPayment::Existing();
            bank && (system->subMapState() == SubMapState::MAP_STATE_BANK || bank->previousSubStateIsLazyEvent))
            bank->RefreshShowTag();
        GuiRecommendPackEvent::RefreshIfOpen();
        if (gui->bigMap)
            gui->bigMap->CheckRecommendPackBtn();
    }
    // Asked for last, once the contents, the booking and the piggy-bank state are all in the
    // profile.
    reqSaveTheGame = true;
    TrackingManager::LogFBReceiveGold(TrackingManager::GoldReceivedSource::PROMO_PACK, contents.goldAmount);
    return rewards;
}

// Handles pack 1 of a two-pack offer; ProcessForSpecialOfferNormal handles pack 2. Each sets its
// own flag and looks at the other's, so the running popup ends only when both are bought. The
// grant itself is left to ApplySpecialOffersPack.
std::vector<DNAPackageReward>
PaymentController::ProcessForSpecialOfferSmall(int32_t purchaseID, std::vector<DNAPackageReward> rewards, TYPE type)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return rewards;
    system->userData.isBoughtCurrentSpeicalOfferPack1 = true;
    GuiManager* gui = GuiManager::Existing();
    ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr;
    if (map && map->IsRunningPopupSpecialOffer()) {
        // With pack 2 already bought nothing is left to sell and the popup is cancelled. Otherwise
        // it keeps running and the current id moves to 1.
        if (system->userData.isBoughtCurrentSpeicalOfferPack2)
            map->CancelPopupSpecialOfferRunning();
        else
            system->specialOfferCurrentId = 1;
    }
    return ApplySpecialOffersPack(purchaseID, std::move(rewards), type);
}

std::vector<DNAPackageReward>
PaymentController::ProcessForSpecialOfferNormal(int32_t purchaseID, std::vector<DNAPackageReward> rewards, TYPE type)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return rewards;
    system->userData.isBoughtCurrentSpeicalOfferPack2 = true;
    GuiManager* gui = GuiManager::Existing();
    ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr;
    if (map && map->IsRunningPopupSpecialOffer() && system->userData.isBoughtCurrentSpeicalOfferPack1)
        map->CancelPopupSpecialOfferRunning();
    // Reset whether or not a popup is running, unlike the small pack, which touches the id only
    // during one.
    system->specialOfferCurrentId = -1;
    return ApplySpecialOffersPack(purchaseID, std::move(rewards), type);
}

// Unlike ApplyPromoPack, this neither books an offer nor adds to the money spent; it grants the
// contents, refreshes the screens of the family and asks for a save.
std::vector<DNAPackageReward>
PaymentController::ApplySpecialOffersPack(int32_t purchaseID, std::vector<DNAPackageReward> rewards, TYPE type)
{
    KSystem* system = KSystem::instance();
    GuiManager* gui = GuiManager::Existing();
    // A family outside the gate gets empty tables, so its index stays -1 and it ends in the error
    // branch below.
    const FamilyTables tables = SpecialOfferFamily(type) ? TablesOf(type) : FamilyTables{};
    const int32_t packIndex = tables.packs ? tables.packs->GetPackIndexByPurchaseID(purchaseID) : -1;
    if (system && packIndex >= 0) {
        const PromoPack contents = GetPromoPackItemsByPackID(packIndex, type);
        GrantPackContents(contents, rewards, false, purchaseID);
        // Only these two families and SPEICAL_CASH need follow-up work; the remaining ones go
        // straight from the grant to the save request.
        if (type == TYPE::SPECIALOFFERS || type == TYPE::SPECIALOFFERSFORM2) {
            if (GuiPayment* bank = BankOnScreen(*system))
                bank->InitRecommendPack();
            GuiRecommendPackEvent::RefreshIfOpen();
            TrackingManager::LogFBReceiveGold(TrackingManager::GoldReceivedSource::SPECIAL_OFFERS, contents.goldAmount);
        } else if (type == TYPE::SPEICAL_CASH) {
            ResetHistorySpecialCashPack(*system);
            if (DialogNotEnoughController::isShowing)
                DialogNotEnoughController::Close();
            // The cash packs are rebuilt only while their tab is the one in view.
            if (GuiPayment* bank = BankOnScreen(*system); bank && bank->GetCurrentTabIndex() == GuiPayment::TabIndex::Cash)
                bank->InitCashPack();
        }
        reqSaveTheGame = true;
    } else if (system) {
        engine::Log::Error("store: no special-offer pack of family {} sells purchase id {}; nothing granted",
                           static_cast<int32_t>(type), purchaseID);
        isValidTransaction = false;
    }
    // The offer dialogs close after a failed lookup too, so the player is not left in front of
    // them.
    if (gui) {
        HideIfMade(*gui, gui->dialogSpeicalOfferController);
        HideIfMade(*gui, gui->dialogSpeicalOfferForm2Controller);
    }
    return rewards;
}
