/*
 * Decides which offers the player gets to see and answers questions about their contents.
 * GetConfigRecommendSet picks three tables for a TYPE, read as a chain: an offer row leads to its
 * packs, and a pack's index to its item rows. GetRecommendPack joins the lists of several
 * families, filtered by time windows, event state and what the player has bought or owns, into
 * pairs of offer id and TYPE. No list is kept between calls, so each one shows KSystem and the
 * tables at that moment and has to be asked for again after OnPurchased. The ForCheat methods list
 * families without those filters.
 */
#include "game/offers/RecommendPackMng.h"

#include <algorithm>
#include <iterator>

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigPiggyBankInfo.h"
#include "game/data/ConfigRecommend.h"
#include "game/data/ConfigRecommendPack.h"
#include "game/data/ConfigRecommendPackItem.h"
#include "game/server/downloads/DownloadManager.h"
#include "game/events/LazyEventController.h"
#include "game/map/Challenge.h"
#include "game/offers/OfferWindows.h"
#include "game/offers/Offers.h"
#include "game/offers/PromoPack.h"
#include "game/profile/EventStatics.h"
#include "game/profile/ProfileSave.h"
#include "game/profile/Unlocks.h"

namespace {

using TYPE = RecommendPackMng::TYPE;
using ConfigSet = RecommendPackMng::ConfigSet;

// Borrowed, not owned: the component sets it in OnCreated and takes it back in OnDestroyed.
RecommendPackMng* s_instance = nullptr;

// Ids above this are kept back from the player in the event and selling families.
constexpr int32_t kLastListedId = 199;
// The purchase id by which GetPermanentPack recognises the restore entry and leaves it out.
constexpr int16_t kRestorePurchase = -100;
// The EventStatics::Form value at which battle pass offers take the place of the token, skin and
// equipment offers.
constexpr int32_t kBattlePassForm = 4;

// Returns a reference, so the empty list used for a missing table must outlive the call, which is
// why it is static.
const std::vector<RecommendRecord>& OffersOf(const ConfigSet& set)
{
    static const std::vector<RecommendRecord> none;
    return set.recommend ? set.recommend->GetAllConfig() : none;
}

// A set without a pack table gives no packs, the same answer as for an offer that has none.
std::vector<const RecommendPackRecord*> PacksOf(const ConfigSet& set, int32_t offerId)
{
    return set.pack ? set.pack->GetListConfigByType(offerId) : std::vector<const RecommendPackRecord*>{};
}

// An offer with packs whose first pack's lasting contents the player does not own yet.
bool FirstPackStillWanted(const KSystem& system, const ConfigSet& set, int32_t offerId)
{
    // The empty test has to come first, as front() on an empty list is undefined. Only the first
    // pack decides: once it can be skipped the offer is dropped, whatever its other packs hold.
    const std::vector<const RecommendPackRecord*> packs = PacksOf(set, offerId);
    return !packs.empty() && !canSkipPromoPack(system, *packs.front(), set.item);
}

bool EventOpen()
{
    return LazyEventController::isValidEventTimeAndDownloadDone();
}

// The server special offers of one form: rows by position, the first two with their bought flag.
void AppendSpecialOffers(std::vector<RecommendPackID>& list, TYPE type, bool announced, int64_t ticksLeft,
                         bool boughtFirst, bool boughtSecond, bool ownershipTest)
{
    KSystem* system = KSystem::instance();
    // An offer needs both the announcement and at least one tick left of its window.
    if (!system || !announced || ticksLeft < 1)
        return;
    const ConfigSet set = RecommendPackMng::GetConfigRecommendSet(type);
    const std::vector<RecommendRecord>& rows = OffersOf(set);
    for (size_t position = 0; position < rows.size(); ++position) {
        // The bought flags go by place in the table, not by id. With boughtFirst set and three
        // rows, the second and third remain; reordering the table would tie the flags to other
        // offers.
        if ((position == 0 && boughtFirst) || (position == 1 && boughtSecond))
            continue;
        if (ownershipTest && !FirstPackStillWanted(*system, set, rows[position].id))
            continue;
        list.push_back({rows[position].id, type});
    }
}

// Rows of a family up to the id limit whose first pack is still wanted.
void AppendWanted(std::vector<RecommendPackID>& list, const ConfigSet& set, TYPE listedAs)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // Id 199 is still listed and 200 is not. The tables and listedAs arrive separately because a
    // request for EVENT_SKIN may be answered with the sale-off tables, while the entries still say
    // EVENT_SKIN.
    for (const RecommendRecord& row : OffersOf(set))
        if (row.id <= kLastListedId && FirstPackStillWanted(*system, set, row.id))
            list.push_back({row.id, listedAs});
}

// The mini games' selling types, "1;12;" -> {"1", "12"}.
std::vector<std::string> SellingTypes(const std::string& text)
{
    // For "1;12;" the cuts are at 1 and 4; start then becomes 5, the length of the text, and the
    // loop ends. Empty pieces are dropped and a last piece without ";" is kept, so ";3" gives
    // {"3"}.
    std::vector<std::string> entries;
    size_t start = 0;
    while (start < text.size()) {
        const size_t cut = text.find(';', start);
        const std::string entry = text.substr(start, cut == std::string::npos ? std::string::npos : cut - start);
        if (!entry.empty())
            entries.push_back(entry);
        if (cut == std::string::npos)
            break;
        start = cut + 1;
    }
    return entries;
}

// The item rows of an offer's packs, pack by pack in table order (packs matched by their index).
std::vector<const RecommendPackItemRecord*> ItemsOfOffer(const ConfigSet& set, int32_t offerId)
{
    // The list holds pointers to item rows, not copies, so they are good only as long as the
    // tables are. A set without an item table gives an empty list.
    std::vector<const RecommendPackItemRecord*> rows;
    if (!set.item)
        return rows;
    for (const RecommendPackRecord* pack : PacksOf(set, offerId))
        for (const RecommendPackItemRecord* row : set.item->GetListItemByPackID(pack->index))
            rows.push_back(row);
    return rows;
}

// A challenge offer is judged by these rows alone, both for what the player owns and for what is
// in the cache.
std::vector<const RecommendPackItemRecord*> SkinOnlyRows(int32_t offerId)
{
    std::vector<const RecommendPackItemRecord*> rows;
    for (const RecommendPackItemRecord* row :
         ItemsOfOffer(RecommendPackMng::GetConfigRecommendSet(TYPE::CHALLENGE), offerId))
        if (row->type == "SKIN_ONLY")
            rows.push_back(row);
    return rows;
}

// Applies no id limit and no ownership test, unlike AppendWanted; most of the ForCheat lists are
// built with it.
void AppendAll(std::vector<RecommendPackID>& list, const ConfigSet& set, TYPE type)
{
    for (const RecommendRecord& row : OffersOf(set))
        list.push_back({row.id, type});
}

} // namespace

// Null before OnCreated and after OnDestroyed, so callers have to test the result.
RecommendPackMng* RecommendPackMng::Instance()
{
    return s_instance;
}

void RecommendPackMng::OnCreated()
{
    s_instance = this;
}

// The test matters when a newer instance has registered in the meantime: the end of the older one
// must not clear the newer one's pointer.
void RecommendPackMng::OnDestroyed()
{
    if (s_instance == this)
        s_instance = nullptr;
}

// The three tables of a family belong together and are borrowed from ConfigManager. A table may be
// null, which is why the helpers above test before they read. OTHER, or a number outside the enum,
// gives an empty set.
RecommendPackMng::ConfigSet RecommendPackMng::GetConfigRecommendSet(TYPE type)
{
    ConfigManager& c = ConfigManager::instance();
    switch (type) {
    case TYPE::STARTER:
        return {c.configRecommend_Starter(), c.configRecommendPack_Starter(), c.configRecommendPackItem_Starter()};
    case TYPE::TRIGGER:
        return {c.configRecommend_Trigger(), c.configRecommendPack_Trigger(), c.configRecommendPackItem_Trigger()};
    case TYPE::PERMANENT:
        return {c.configRecommend_Permanent(), c.configRecommendPack_Permanent(),
                c.configRecommendPackItem_Permanent()};
    case TYPE::EVENT_TOKEN:
        return {c.configRecommend_Event(), c.configRecommendPack_Event(), c.configRecommendPackItem_Event()};
    // The call to itself goes one level deep, as EVENT_SKIN_SALEOFF has a case of its own. The
    // caller is not told of the switch, so an id read from this set belongs to the sale-off tables
    // only while that window lasts.
    case TYPE::EVENT_SKIN:
        // While the event-skin sale-off runs, the event skins are its tables.
        if (OfferWindows::GetRemainTicksOfCurrentEventSkinPackOffers() >= 1)
            return GetConfigRecommendSet(TYPE::EVENT_SKIN_SALEOFF);
        return {c.configRecommend_EventSkin(), c.configRecommendPack_EventSkin(),
                c.configRecommendPackItem_EventSkin()};
    // get() passes on a plain pointer without ownership, so the set must not be kept beyond a
    // point where ConfigManager could replace these tables.
    case TYPE::SPECIALOFFERS:
        return {c.configRecommend_SpecialOffers.get(), c.configRecommendPack_SpecialOffers.get(),
                c.configRecommendPackItem_SpecialOffers.get()};
    case TYPE::SPEICAL_CASH:
        return {c.configSuggestionCash(), c.configSuggestionCashPack(), c.configSuggestionCashPackItem()};
    case TYPE::SPECIALOFFERSFORM2:
        return {c.configRecommend_SpecialOffersForm2.get(), c.configRecommendPack_SpecialOffersForm2.get(),
                c.configRecommendPackItem_SpecialOffersForm2.get()};
    case TYPE::EVENT_EQUIPMENT:
        return {c.configEventEquipments(), c.configEventEquipmentPack(), c.configEventEquipmentPackItems()};
    case TYPE::CHALLENGE:
        return {c.configRecommend_Challenge(), c.configRecommendPack_Challenge(),
                c.configRecommendPackItem_Challenge()};
    case TYPE::EVENT_SKIN_SALEOFF:
        return {c.configRecommend_EventSkinSaleOff(), c.configRecommendPack_EventSkinSaleOff(),
                c.configRecommendPackItem_EventSkinSaleOff()};
    case TYPE::STARTER_PAYUSER:
        return {c.configRecommend_Starter_PUser(), c.configRecommendPack_Starter_PUser(),
                c.configRecommendPackItem_Starter_PUser()};
    case TYPE::SPECIALOFFERS00:
        return {c.configRecommend_SpecialOffers00(), c.configRecommendPack_SpecialOffers00(),
                c.configRecommendPackItem_SpecialOffers00()};
    case TYPE::SPECIALOFFERS01:
        return {c.configRecommend_SpecialOffers01(), c.configRecommendPack_SpecialOffers01(),
                c.configRecommendPackItem_SpecialOffers01()};
    case TYPE::SPECIALOFFERS02:
        return {c.configRecommend_SpecialOffers02(), c.configRecommendPack_SpecialOffers02(),
                c.configRecommendPackItem_SpecialOffers02()};
    case TYPE::SPECIALOFFERS03:
        return {c.configRecommend_SpecialOffers03(), c.configRecommendPack_SpecialOffers03(),
                c.configRecommendPackItem_SpecialOffers03()};
    case TYPE::SPECIALOFFERS04:
        return {c.configRecommend_SpecialOffers04(), c.configRecommendPack_SpecialOffers04(),
                c.configRecommendPackItem_SpecialOffers04()};
    case TYPE::SPECIALOFFERS05:
        return {c.configRecommend_SpecialOffers05(), c.configRecommendPack_SpecialOffers05(),
                c.configRecommendPackItem_SpecialOffers05()};
    case TYPE::SPECIALOFFERSFREE:
        return {c.configRecommend_SpecialOffersFree(), c.configRecommendPack_SpecialOffersFree(),
                c.configRecommendPackItem_SpecialOffersFree()};
    case TYPE::SPECIALOFFERSPAID:
        return {c.configRecommend_SpecialOffersPaid(), c.configRecommendPack_SpecialOffersPaid(),
                c.configRecommendPackItem_SpecialOffersPaid()};
    case TYPE::MONKEY_EVENT_TOKEN:
        return {c.configRecommend_MonkeyEvent(), c.configRecommendPack_MonkeyEvent(),
                c.configRecommendPackItem_MonkeyEvent()};
    case TYPE::STATIC_SELLING:
        return {c.configSelling(), c.configSellingPack(), c.configSellingPackItem()};
    case TYPE::PIGGYBANK:
        return {c.configPiggyBank(), c.configPiggyBankPack(), c.configPiggyBankPackItem()};
    case TYPE::SCHEDULEEVENT:
        return {c.configScheduleEvent(), c.configScheduleEventPack(), c.configScheduleEventPackItem()};
    case TYPE::DIAMOND:
        return {c.configDiamond(), c.configDiamondPack(), c.configDiamondPackItem()};
    case TYPE::EVENT_BATTLE_PASS:
        return {c.configRecommend_Event_BattlePass(), c.configRecommendPack_Event_BattlePass(),
                c.configRecommendPackItem_Event_BattlePass()};
    // Named here in place of a default case, so that a compiler can warn when a new TYPE has no
    // case.
    case TYPE::OTHER:
        break;
    }
    return {};
}

// The names are indexed by the enum's number, so they must stand in the enum's order, and a new
// TYPE needs its name at the matching place. GetUniqueID builds its ids from these strings, so
// changing a spelling changes the ids.
std::string_view RecommendPackMng::TypeName(TYPE type)
{
    static constexpr std::string_view kNames[] = {
        "OTHER",
        "STARTER",
        "TRIGGER",
        "PERMANENT",
        "EVENT_TOKEN",
        "EVENT_SKIN",
        "SPECIALOFFERS",
        "SPEICAL_CASH",
        "SPECIALOFFERSFORM2",
        "EVENT_EQUIPMENT",
        "CHALLENGE",
        "EVENT_SKIN_SALEOFF",
        "STARTER_PAYUSER",
        "SPECIALOFFERS00",
        "SPECIALOFFERS01",
        "SPECIALOFFERS02",
        "SPECIALOFFERS03",
        "SPECIALOFFERS04",
        "SPECIALOFFERS05",
        "SPECIALOFFERSFREE",
        "SPECIALOFFERSPAID",
        "MONKEY_EVENT_TOKEN",
        "STATIC_SELLING",
        "PIGGYBANK",
        "SCHEDULEEVENT",
        "DIAMOND",
        "EVENT_BATTLE_PASS",
    };
    const auto value = static_cast<int32_t>(type);
    // A number below zero or past the end of the list gets the name of OTHER, so the index stays
    // inside the array.
    return value >= 0 && value < static_cast<int32_t>(std::size(kNames)) ? kNames[value] : kNames[0];
}

// Adding 1000 makes both numbers four digits wide for values from 0 to 8999, so they can be joined
// without a mark: STARTER with pack 3 and index 1 gives "STARTER+10031001". Without it, 1 and 11
// would read the same as 11 and 1.
std::string RecommendPackMng::GetUniqueID(TYPE type, int32_t packId, int32_t packIndex)
{
    return std::string(TypeName(type)) + "+" + std::to_string(packId + 1000) + std::to_string(packIndex + 1000);
}

// The leading :: is needed; without it the method would call itself.
int32_t RecommendPackMng::GetGunID(const std::string& sitem)
{
    return ::GetGunID(sitem);
}

// The order of the steps is the order of the result: the starter offer comes first and the
// permanent offers last. Without a KSystem the list is empty, since the starter lookup then finds
// nothing either.
std::vector<RecommendPackID> RecommendPackMng::GetRecommendPack() const
{
    std::vector<RecommendPackID> list = GetStarterPackFromUserData();
    KSystem* system = KSystem::instance();
    if (!system)
        return list;
    const UserData& data = system->userData;

    AppendSpecialOffers(list, TYPE::SPECIALOFFERS, OfferWindows::hasSpecialOfferFromServer(),
                        OfferWindows::GetRemainTicksOfCurrentSpecialOffers(), data.isBoughtCurrentSpeicalOfferPack1,
                        data.isBoughtCurrentSpeicalOfferPack2, true);

    const bool eventOpen = EventOpen();
    // An open event in a form other than the battle pass lists three families. Token offers have a
    // test of their own: those with an X2TOKEN row are left out once havex2Token is set. The other
    // two go by what the player owns.
    if (eventOpen && EventStatics::Form != kBattlePassForm) {
        for (const RecommendRecord& row : OffersOf(GetConfigRecommendSet(TYPE::EVENT_TOKEN)))
            if (row.id <= kLastListedId && !(data.havex2Token && Havex2EventTokenOnPack(row)))
                list.push_back({row.id, TYPE::EVENT_TOKEN});
        AppendWanted(list, GetConfigRecommendSet(TYPE::EVENT_SKIN), TYPE::EVENT_SKIN);
        // An eventEquipmentPackId of -1 switches the equipment family off; otherwise the whole
        // family is gone through.
        if (OfferWindows::eventEquipmentPackId != -1)
            AppendWanted(list, GetConfigRecommendSet(TYPE::EVENT_EQUIPMENT), TYPE::EVENT_EQUIPMENT);
    }
    // GetBattlePassPacks tests the form itself, so it adds nothing when the block above has run.
    for (const RecommendPackID& entry : GetBattlePassPacks())
        list.push_back(entry);

    const std::string selling = OfferWindows::GetSellingTypeOfCurrentMinigame();
    if (LazyEventController::isValidMonkeyEventTimeAndDownloadDone() && !selling.empty()) {
        // Each selling type is a whole entry of the text: "12;" sells offer 12, not 1 or 2.
        const std::vector<std::string> types = SellingTypes(selling);
        const ConfigSet set = GetConfigRecommendSet(TYPE::MONKEY_EVENT_TOKEN);
        for (const RecommendRecord& row : OffersOf(set)) {
            const std::vector<const RecommendPackRecord*> packs = PacksOf(set, row.id);
            // Each pack of the offer must have its promoType among the selling types. With {"1",
            // "12"}, packs of types 1 and 12 pass, while a single pack of type 2 keeps the whole
            // offer out.
            const bool sold = std::all_of(packs.begin(), packs.end(), [&](const RecommendPackRecord* pack) {
                return std::find(types.begin(), types.end(), std::to_string(pack->promoType)) != types.end();
            });
            if (sold)
                list.push_back({row.id, TYPE::MONKEY_EVENT_TOKEN});
        }
    }

    // The second form has its own announcement, window and bought flags, so the two forms can be
    // open together or apart. The final true asks for the ownership test.
    AppendSpecialOffers(list, TYPE::SPECIALOFFERSFORM2, OfferWindows::hasSpecialOfferForm2FromServer(),
                        OfferWindows::GetRemainTicksOfCurrentSpecialOffersForm2(),
                        data.isBoughtCurrentSpeicalOfferForm2Pack1, data.isBoughtCurrentSpeicalOfferForm2Pack2, true);

    if (OfferWindows::hasStaticSelling() && OfferWindows::GetRemainTicksOfCurrentStaticSelling() >= 1)
        AppendWanted(list, GetConfigRecommendSet(TYPE::STATIC_SELLING), TYPE::STATIC_SELLING);

    for (const std::vector<RecommendPackID>& part : {GetChallengePack(), GetPiggyBankPack(), GetPermanentPack()})
        list.insert(list.end(), part.begin(), part.end());
    return list;
}

std::vector<RecommendPackID> RecommendPackMng::GetStarterPackFromUserData() const
{
    KSystem* system = KSystem::instance();
    if (!system)
        return {};
    const UserData& data = system->userData;
    // A negative curPromo, or an id that the starter table does not have, means that there is no
    // starter offer.
    const int32_t id = data.curPromo();
    const ConfigRecommend* offers = GetConfigRecommendSet(TYPE::STARTER).recommend;
    const RecommendRecord* offer = offers && id >= 0 ? offers->GetConfigById(id) : nullptr;
    if (!offer)
        return {};
    // The age is in ticks, while lifeTime is in seconds and depends on the repeat count. With 3600
    // seconds the limit is 36,000,000,000 ticks: the offer still stands at exactly that age and is
    // gone one tick later.
    const int64_t open = engine::Clock::Now().Ticks() - data.lastTimeOpenPromoPack;
    if (open > offer->lifeTime(data.curPromoRepeat()) * engine::TimeSpan::TicksPerSecond)
        return {};
    // An offer that is still in time is dropped all the same when GetPromoRecommend returns
    // nothing for it.
    if (GetPromoRecommend(*system, id, TYPE::STARTER).empty())
        return {};
    return {{id, TYPE::STARTER}};
}

// Turns the ownership test off, so a special offer whose first pack could be skipped is listed
// here but not by GetRecommendPack. The bought flags and time windows apply in both.
std::vector<RecommendPackID> RecommendPackMng::GetStarterAndSpeicalOffer() const
{
    std::vector<RecommendPackID> list = GetStarterPackFromUserData();
    KSystem* system = KSystem::instance();
    if (!system)
        return list;
    const UserData& data = system->userData;
    AppendSpecialOffers(list, TYPE::SPECIALOFFERS, OfferWindows::hasSpecialOfferFromServer(),
                        OfferWindows::GetRemainTicksOfCurrentSpecialOffers(), data.isBoughtCurrentSpeicalOfferPack1,
                        data.isBoughtCurrentSpeicalOfferPack2, false);
    AppendSpecialOffers(list, TYPE::SPECIALOFFERSFORM2, OfferWindows::hasSpecialOfferForm2FromServer(),
                        OfferWindows::GetRemainTicksOfCurrentSpecialOffersForm2(),
                        data.isBoughtCurrentSpeicalOfferForm2Pack1, data.isBoughtCurrentSpeicalOfferForm2Pack2, false);
    return list;
}

std::vector<RecommendPackID> RecommendPackMng::GetBattlePassPacks() const
{
    KSystem* system = KSystem::instance();
    std::vector<RecommendPackID> list;
    // The form test makes this the counterpart of the event block in GetRecommendPack. A player
    // already marked isLazyEventPaidUser gets no offers, and the packs' contents are not looked
    // at.
    if (!system || !EventOpen() || EventStatics::Form != kBattlePassForm || system->userData.isLazyEventPaidUser)
        return list;
    for (const RecommendRecord& row : OffersOf(GetConfigRecommendSet(TYPE::EVENT_BATTLE_PASS)))
        if (row.id <= kLastListedId)
            list.push_back({row.id, TYPE::EVENT_BATTLE_PASS});
    return list;
}

std::vector<RecommendPackID> RecommendPackMng::GetChallengePack() const
{
    KSystem* system = KSystem::instance();
    std::vector<RecommendPackID> list;
    if (!system || !CM_IsActive(*system))
        return list;
    // An offer needs a skin that the player lacks and all of its skins in the cache. One without
    // SKIN_ONLY rows is kept out by isCacheAllSkinInPack, which is false for an empty list.
    for (const RecommendRecord& row : OffersOf(GetConfigRecommendSet(TYPE::CHALLENGE)))
        if (!HaveAllSkinInChallengePack(row.id) && isCacheAllSkinInPack(row.id))
            list.push_back({row.id, TYPE::CHALLENGE});
    return list;
}

// Gives at most one offer, the one that belongs to the pig's present level, and none before the
// first step.
std::vector<RecommendPackID> RecommendPackMng::GetPiggyBankPack() const
{
    KSystem* system = KSystem::instance();
    if (!system || system->userData.piggyBank_CurStep < 1)
        return {};
    const ConfigPiggyBankInfo* levels = ConfigManager::instance().configPiggyBankInfo();
    const ConfigPiggyBankRecord* level =
        levels ? levels->GetPiggyBankInfoByLevel(system->userData.piggyBank_PigLevel) : nullptr;
    const ConfigSet set = GetConfigRecommendSet(TYPE::PIGGYBANK);
    if (!level || !set.pack || !set.recommend)
        return {};
    // The way runs from the level's PurchaseID to a pack index, from there to the pack, and the
    // pack's promoType names the offer. A break at any point, such as a negative index, ends in no
    // offer.
    const int32_t index = set.pack->GetPackIndexByPurchaseID(level->PurchaseID);
    const RecommendPackRecord* pack = index < 0 ? nullptr : set.pack->GetConfigByIndex(index);
    const RecommendRecord* offer = pack ? set.recommend->GetConfigById(pack->promoType) : nullptr;
    if (!offer || GetPromoRecommend(*system, offer->id, TYPE::PIGGYBANK).empty())
        return {};
    return {{offer->id, TYPE::PIGGYBANK}};
}

std::vector<RecommendPackID> RecommendPackMng::GetPermanentPack() const
{
    KSystem* system = KSystem::instance();
    std::vector<RecommendPackID> list;
    if (!system)
        return list;
    const ConfigSet set = GetConfigRecommendSet(TYPE::PERMANENT);
    for (const RecommendRecord& row : OffersOf(set)) {
        // The offer's id serves as the pack index in this lookup, so finding the restore entry
        // relies on the two numbers being the same for it.
        const RecommendPackRecord* restore = set.pack ? set.pack->GetConfigByIndex(row.id) : nullptr;
        if (restore && restore->purchaseId == kRestorePurchase)
            continue;
        if (IsBoughtRecommendPack(*system, row.id, TYPE::PERMANENT))
            continue;
        // An offer goes when all its guns or all its lasting boosts are owned. With two guns, one
        // of them owned, and no boosts it stays; so does an offer with neither, as both tests are
        // false for an empty list.
        if (!HaveGunOrBoostOnPack(GetGunIDFromPack(row.id, TYPE::PERMANENT),
                                  GetBoostIDFromPack(row.id, TYPE::PERMANENT)))
            list.push_back({row.id, TYPE::PERMANENT});
    }
    return list;
}

void RecommendPackMng::OnPurchased(int32_t packID, int32_t packIndex, TYPE type, bool isForSpecialOffer)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // A special offer gets no bought mark here, as its listing goes by the isBoughtCurrent flags
    // in the user data. The game is saved in both cases.
    if (!isForSpecialOffer)
        SetBoughtPackInPromoType(*system, packID, packIndex, type);
    system->isGameResourceChanged = true;
    SaveGame(*system);
}

namespace {

// Guns and boosts are looked up for these three families only. For other types both lookups return
// empty lists, which HaveGunOrBoostOnPack takes as nothing owned.
bool HasAnswer(TYPE type)
{
    return type == TYPE::STARTER || type == TYPE::TRIGGER || type == TYPE::PERMANENT;
}

} // namespace

std::vector<int32_t> RecommendPackMng::GetGunIDFromPack(int32_t packID, TYPE type) const
{
    std::vector<int32_t> guns;
    // Starter offer 0 reports no guns whatever its rows hold; the boost lookup has no such
    // exception.
    if (!HasAnswer(type) || (type == TYPE::STARTER && packID == 0))
        return guns;
    // The lookup by row gives -1 for anything but a gun, so only ids from 0 up are kept. A gun
    // found in two packs appears twice, which does not change the answer of HaveGunOnPack.
    for (const RecommendPackItemRecord* row : ItemsOfOffer(GetConfigRecommendSet(type), packID))
        if (const int32_t gun = GetGunIDFromPack(*row); gun >= 0)
            guns.push_back(gun);
    return guns;
}

// Collects over the offer's packs as the gun lookup does, but only boosts that last; for others
// the lookup by row gives -1.
std::vector<int32_t> RecommendPackMng::GetBoostIDFromPack(int32_t packID, TYPE type) const
{
    std::vector<int32_t> boosts;
    if (!HasAnswer(type))
        return boosts;
    for (const RecommendPackItemRecord* row : ItemsOfOffer(GetConfigRecommendSet(type), packID))
        if (const int32_t boost = GetBoostIDFromPack(*row); boost >= 0)
            boosts.push_back(boost);
    return boosts;
}

int32_t RecommendPackMng::GetGunIDFromPack(const RecommendPackItemRecord& data)
{
    return data.type == "GUN" ? GetGunID(data.item) : -1;
}

int32_t RecommendPackMng::GetBoostIDFromPack(const RecommendPackItemRecord& data)
{
    if (data.type != "BOOST")
        return -1;
    // lasting starts as false, so a name for which PromoBoostByName does not set it gives -1.
    // Boosts that do not last therefore have no say in whether an offer counts as owned.
    bool lasting = false;
    const BoostItems boost = PromoBoostByName(data.item, &lasting);
    return lasting ? static_cast<int32_t>(boost) : -1;
}

bool RecommendPackMng::HaveGunOnPack(const std::vector<int32_t>& guns) const
{
    const KSystem* system = KSystem::instance();
    // all_of is true for an empty list, so without the empty test an offer with no guns would
    // count as owned.
    return system && !guns.empty() &&
           std::all_of(guns.begin(), guns.end(), [&](int32_t gun) { return system->userData.inventory.contains(gun); });
}

bool RecommendPackMng::HaveBoostOnPack(const std::vector<int32_t>& boosts) const
{
    const KSystem* system = KSystem::instance();
    if (!system || boosts.empty())
        return false;
    const std::map<int32_t, int32_t>& held = system->userData.inventoryBoostItem;
    // Being in the map is not enough: an entry with a count of 0 is not held.
    return std::all_of(boosts.begin(), boosts.end(), [&](int32_t boost) {
        const auto it = held.find(boost);
        return it != held.end() && it->second > 0;
    });
}

// One complete set is enough: an offer with a gun that the player has and a boost that he lacks
// still counts as owned.
bool RecommendPackMng::HaveGunOrBoostOnPack(const std::vector<int32_t>& guns, const std::vector<int32_t>& boosts) const
{
    return HaveGunOnPack(guns) || HaveBoostOnPack(boosts);
}

bool RecommendPackMng::HaveAllSkinInChallengePack(int32_t packid) const
{
    const KSystem* system = KSystem::instance();
    const std::vector<const RecommendPackItemRecord*> rows = SkinOnlyRows(packid);
    // Without this test an offer with no skin rows would count as complete, since all_of is true
    // for an empty list.
    if (!system || rows.empty())
        return false;
    return std::all_of(rows.begin(), rows.end(), [&](const RecommendPackItemRecord* row) {
        // The skin's index comes from item and icon together, while item alone is the key into
        // gunSkinData. An index of -1 or an item without an entry counts as not owned, and the
        // test against end() has to stand before data->second is read.
        const int32_t skin = GetSkinIndex(row->item, row->icon);
        const auto data = system->userData.gunSkinData.find(row->item);
        return skin != -1 && data != system->userData.gunSkinData.end() && data->second.IsEnable(skin);
    });
}

bool RecommendPackMng::isCacheAllSkinInPack(int32_t packid) const
{
    // A skin is ready when it is in the skin cache or when its bundle is; the bundle's name is the
    // icon after AntiSpace plus ".kxobj". One skin that is in neither place makes the whole offer
    // wait.
    const std::vector<const RecommendPackItemRecord*> rows = SkinOnlyRows(packid);
    return !rows.empty() && std::all_of(rows.begin(), rows.end(), [](const RecommendPackItemRecord* row) {
        return IsSkinInCache(row->icon) ||
               DownloadManager::Instance().IsBundleCached(KUtil::AntiSpace(row->icon) + ".kxobj");
    });
}

// The offer's id is used as the pack index here, so only item rows under that number are seen. One
// X2TOKEN row among them is enough.
bool RecommendPackMng::Havex2EventTokenOnPack(const RecommendRecord& pack) const
{
    const ConfigRecommendPackItem* items = GetConfigRecommendSet(TYPE::EVENT_TOKEN).item;
    if (!items)
        return false;
    for (const RecommendPackItemRecord* row : items->GetListItemByPackID(pack.id))
        if (row->type == "X2TOKEN")
            return true;
    return false;
}

// Returns a place in the given list, not the pack's own index field, and -1 for an empty list. The
// strict < keeps the first of equal prices: 4.99, 1.99, 1.99 gives 1. The entries must not be
// null.
int32_t RecommendPackMng::GetPackIndexWithLowestPrice(const std::vector<const RecommendPackRecord*>& packs)
{
    if (packs.empty())
        return -1;
    size_t lowest = 0;
    for (size_t i = 1; i < packs.size(); ++i)
        if (packs[i]->price < packs[lowest]->price)
            lowest = i;
    return static_cast<int32_t>(lowest);
}

std::vector<RecommendPackID> RecommendPackMng::GetRecommendPackFullForCheat() const
{
    ConfigManager& config = ConfigManager::instance();
    // The flag is tested so that tables already loaded are not loaded again. The load stands
    // before the lists, since those read ConfigManager's tables.
    if (!config.isLoadCheatConfig)
        config.LoadAppleReviewCheatConfig();
    std::vector<RecommendPackID> list;
    for (const std::vector<RecommendPackID>& part :
         {GetStarterPackFullForCheat(), GetPermanentPackAllForCheat(), GetChallengePackAllForCheat(),
          GetTriggerPackAllForCheat(), GetSpecialOfferPackAllForCheat(), GetScheduleEventPackAllForCheat()})
        list.insert(list.end(), part.begin(), part.end());
    return list;
}

// Each entry holds the row's position in its table, not the row's id field. In the second table
// positions 0, 1, 2 and 6 are left out, so eight rows add 3, 4, 5 and 7.
std::vector<RecommendPackID> RecommendPackMng::GetStarterPackFullForCheat() const
{
    ConfigManager& config = ConfigManager::instance();
    std::vector<RecommendPackID> list;
    if (const ConfigRecommend* free = config.configRecommend_Starter_FUser())
        for (size_t p = 0; p < free->GetAllConfig().size(); ++p)
            list.push_back({static_cast<int32_t>(p), TYPE::STARTER});
    if (const ConfigRecommend* paying = config.configRecommend_Starter_PUser())
        for (size_t p = 0; p < paying->GetAllConfig().size(); ++p)
            if (p != 0 && p != 1 && p != 2 && p != 6)
                list.push_back({static_cast<int32_t>(p), TYPE::STARTER_PAYUSER});
    return list;
}

// Includes the restore entry and offers already bought or owned, which GetPermanentPack leaves
// out.
std::vector<RecommendPackID> RecommendPackMng::GetPermanentPackAllForCheat() const
{
    std::vector<RecommendPackID> list;
    AppendAll(list, GetConfigRecommendSet(TYPE::PERMANENT), TYPE::PERMANENT);
    return list;
}

// Lists the offers even when no challenge is active, and without asking whether their skins are
// owned or in the cache.
std::vector<RecommendPackID> RecommendPackMng::GetChallengePackAllForCheat() const
{
    std::vector<RecommendPackID> list;
    AppendAll(list, GetConfigRecommendSet(TYPE::CHALLENGE), TYPE::CHALLENGE);
    return list;
}

// Trigger offers are not part of GetRecommendPack; among the lists built here they appear only in
// this one.
std::vector<RecommendPackID> RecommendPackMng::GetTriggerPackAllForCheat() const
{
    std::vector<RecommendPackID> list;
    AppendAll(list, GetConfigRecommendSet(TYPE::TRIGGER), TYPE::TRIGGER);
    return list;
}

std::vector<RecommendPackID> RecommendPackMng::GetSpecialOfferPackAllForCheat() const
{
    std::vector<RecommendPackID> list;
    // Counts through the enum's numbers, so the families from SPECIALOFFERS00 to SPECIALOFFERSPAID
    // must stay next to each other. In the order of TypeName these are eight: 00 to 05, FREE and
    // PAID. A TYPE put between them would be listed too, while SPECIALOFFERS and
    // SPECIALOFFERSFORM2 lie outside the range.
    for (int32_t family = static_cast<int32_t>(TYPE::SPECIALOFFERS00);
         family <= static_cast<int32_t>(TYPE::SPECIALOFFERSPAID); ++family)
        AppendAll(list, GetConfigRecommendSet(static_cast<TYPE>(family)), static_cast<TYPE>(family));
    return list;
}

// Like the trigger family, schedule events are not in GetRecommendPack, so this list is where
// their offers show up.
std::vector<RecommendPackID> RecommendPackMng::GetScheduleEventPackAllForCheat() const
{
    std::vector<RecommendPackID> list;
    AppendAll(list, GetConfigRecommendSet(TYPE::SCHEDULEEVENT), TYPE::SCHEDULEEVENT);
    return list;
}

// Registered without fields, as the methods read their tables from ConfigManager and the player's
// state from KSystem.
SP_REGISTER_COMPONENT(RecommendPackMng, "RecommendPackMng");
