// The offer bookkeeping of the profile: which packs of which offer were bought or let pass, which
// packs are still to show, and the ownership test that keeps a gun, skin, glove or lasting boost
// from being offered twice.
#include <algorithm>
#include <charconv>
#include <string_view>

#include "game/core/KSystem.h"
#include "game/data/ConfigHandSkin.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigRecommend.h"
#include "game/data/ConfigRecommendPack.h"
#include "game/data/ConfigRecommendPackItem.h"
#include "game/data/ConfigWeapon.h"
#include "game/offers/Offers.h"
#include "game/offers/RecommendPackMng.h"
#include "game/profile/Unlocks.h"
#include "game/services/GuiWatchVideo2.h"

namespace {

using Records = std::map<int32_t, std::map<int32_t, std::vector<int32_t>>>;

// The records map a family to its offer ids, and each offer id to a list of pack indices. Lookups
// use find instead of the index operator, so asking a question never adds entries to the profile.
// Null means nothing was recorded for that offer.
const std::vector<int32_t>* PacksRecorded(const Records& records, int32_t packID, RecommendPackMng::TYPE type)
{
    const auto family = records.find(static_cast<int32_t>(type));
    if (family == records.end())
        return nullptr;
    const auto offer = family->second.find(packID);
    return offer == family->second.end() ? nullptr : &offer->second;
}

bool AnyRecorded(const Records& records, int32_t packID, RecommendPackMng::TYPE type)
{
    const std::vector<int32_t>* packs = PacksRecorded(records, packID, type);
    return packs && !packs->empty();
}

bool Recorded(const Records& records, int32_t packID, int32_t packIndex, RecommendPackMng::TYPE type)
{
    const std::vector<int32_t>* packs = PacksRecorded(records, packID, type);
    return packs && std::find(packs->begin(), packs->end(), packIndex) != packs->end();
}

std::vector<const RecommendPackRecord*> PacksOf(int32_t packID, RecommendPackMng::TYPE type)
{
    const ConfigRecommendPack* table = RecommendPackMng::GetConfigRecommendSet(type).pack;
    return table ? table->GetListConfigByType(packID) : std::vector<const RecommendPackRecord*>{};
}

bool AllRecorded(const Records& records, int32_t packID, RecommendPackMng::TYPE type)
{
    // An offer without packs, or a family without a table, counts as fully recorded because the
    // loop finds no counterexample.
    for (const RecommendPackRecord* pack : PacksOf(packID, type))
        if (!Recorded(records, packID, pack->index, type))
            return false;
    return true;
}

// Records the pack being bought or let pass: a pack of that offer in the family's table that
// may be bought at all. (The guard is asked of the pack named, not of the row at the offer
// id's position, which is another pack or none.)
void Record(Records& records, int32_t packID, int32_t packIndex, RecommendPackMng::TYPE type)
{
    const ConfigRecommendPack* table = RecommendPackMng::GetConfigRecommendSet(type).pack;
    // Negative ids are turned away before the lookup, so a -1 standing for "none" is never
    // recorded.
    if (!table || packID < 0 || packIndex < 0)
        return;
    const RecommendPackRecord* pack = table->GetConfigByIndex(packIndex);
    // The pack must belong to the offer named: pack 7 of offer 3, passed with packID 2, is dropped
    // without a record.
    if (!pack || pack->promoType != packID || pack->buyTimes < 1)
        return;
    // The index operators create missing entries, so this has to stay below the checks; otherwise
    // a refused pack would leave an empty list in the profile.
    std::vector<int32_t>& packs = records[static_cast<int32_t>(type)][packID];
    // Each index is stored once, so the list tells whether a pack was recorded, not how many
    // times.
    if (std::find(packs.begin(), packs.end(), packIndex) == packs.end())
        packs.push_back(packIndex);
}

void RecordAll(Records& records, int32_t packID, RecommendPackMng::TYPE type)
{
    // Goes through Record, so the same checks apply and packs with buyTimes below 1 are passed
    // over.
    for (const RecommendPackRecord* pack : PacksOf(packID, type))
        Record(records, packID, pack->index, type);
}

} // namespace

void CheckingABTestVideoAdsOffer(KSystem& system)
{
    // Only an explicit "off" turns the offer off; nothing here turns it on again in the run.
    auto it = system.userData.abTestingInfo.find("WMVideoAdsOffer");
    if (it != system.userData.abTestingInfo.end() && it->second == "off")
        GuiWatchVideo2::isEnableGuiWatchVideoFromDeltaDNA = false;
}

bool IsBoughtAnyPackInPromoType(const KSystem& system, int32_t packID, OfferType type)
{
    return AnyRecorded(system.userData.boughtRecommendPack, packID, type);
}

bool IsIgnoredAnyPackInPromoType(const KSystem& system, int32_t packID, OfferType type)
{
    return AnyRecorded(system.userData.ignoredRecommendPack, packID, type);
}

bool IsBoughtPackInPromoType(const KSystem& system, int32_t packID, int32_t packIndex, OfferType type)
{
    return Recorded(system.userData.boughtRecommendPack, packID, packIndex, type);
}

bool IsIgnoredPackInPromoType(const KSystem& system, int32_t packID, int32_t packIndex, OfferType type)
{
    return Recorded(system.userData.ignoredRecommendPack, packID, packIndex, type);
}

bool IsBoughtAllPackInPromoType(const KSystem& system, int32_t packID, OfferType type)
{
    return AllRecorded(system.userData.boughtRecommendPack, packID, type);
}

bool IsIgnoredAllPackInPromoType(const KSystem& system, int32_t packID, OfferType type)
{
    return AllRecorded(system.userData.ignoredRecommendPack, packID, type);
}

void SetBoughtPackInPromoType(KSystem& system, int32_t packID, int32_t packIndex, OfferType type)
{
    // Bought and ignored packs live in separate maps; recording a pack in one leaves the other
    // unchanged, and GetPromoRecommend drops a pack found in either.
    Record(system.userData.boughtRecommendPack, packID, packIndex, type);
}

void SetIgnoredPackInPromoType(KSystem& system, int32_t packID, int32_t packIndex, OfferType type)
{
    Record(system.userData.ignoredRecommendPack, packID, packIndex, type);
}

void SetBoughtAllPackInPromoType(KSystem& system, int32_t packID, OfferType type)
{
    RecordAll(system.userData.boughtRecommendPack, packID, type);
}

void SetIgnoredAllPackInPromoType(KSystem& system, int32_t packID, OfferType type)
{
    RecordAll(system.userData.ignoredRecommendPack, packID, type);
}

std::vector<const RecommendPackRecord*> GetPromoRecommend(const KSystem& system, int32_t promoType, OfferType type)
{
    const RecommendPackMng::ConfigSet set = RecommendPackMng::GetConfigRecommendSet(type);
    std::vector<const RecommendPackRecord*> open;
    if (!set.pack)
        return open;
    for (const RecommendPackRecord* pack : set.pack->GetListConfigByType(promoType)) {
        // The two record lookups come first, so the item-by-item ownership test runs only for
        // packs that were neither bought nor let pass. Open packs keep the order of the table.
        if (!IsBoughtPackInPromoType(system, promoType, pack->index, type) &&
            !IsIgnoredPackInPromoType(system, promoType, pack->index, type) &&
            !canSkipPromoPack(system, *pack, set.item))
            open.push_back(pack);
    }
    return open;
}

// True when the player already has what the pack would give for good. The first gun, skin, glove
// or boost not held ends the scan with false, and kinds other than these four are ignored. An
// owned gun plus coins can be skipped; an owned gun plus a missing skin cannot, and neither can
// coins alone.
bool canSkipPromoPack(const KSystem& system, const RecommendPackRecord& rec,
                      const ConfigRecommendPackItem* configRecommendPackItem)
{
    // Without an item table nothing can be shown to be owned, so the pack stays on offer.
    if (!configRecommendPackItem)
        return false;
    bool lastingSeen = false;
    for (const RecommendPackItemRecord* row : configRecommendPackItem->GetListItemByPackID(rec.index)) {
        const std::string& kind = row->type;
        if (kind == "GUN") {
            const int32_t gun = GetGunID(row->item);
            // A name the weapon table does not know counts as not owned, which keeps the pack
            // visible.
            if (gun == -1 || !system.userData.inventory.contains(gun))
                return false;
            lastingSeen = true;
        } else if (kind == "SKIN") {
            // The item names the gun and the end of the icon name gives the skin number. Only the
            // skin is tested; whether the gun itself is owned plays no part.
            const int32_t skin = GetSkinIndex(row->item, row->icon);
            const auto data = system.userData.gunSkinData.find(row->item);
            if (skin == -1 || data == system.userData.gunSkinData.end() || !data->second.IsEnable(skin))
                return false;
            lastingSeen = true;
        } else if (kind == "EQUIPMENT") {
            // Gloves are looked up by icon, not by item name as guns are.
            if (!IsOwnGlove(system, row->icon))
                return false;
            lastingSeen = true;
        } else if (kind == "BOOST") {
            bool lasting = false;
            const BoostItems boost = PromoBoostByName(row->item, &lasting);
            // A held boost that is not lasting lets the scan go on but does not count as a reason
            // to skip, so a pack of such boosts alone is still offered.
            lastingSeen = lastingSeen || lasting;
            const auto held = system.userData.inventoryBoostItem.find(static_cast<int32_t>(boost));
            // A boost with trial time left is treated as not held, as is one with a count of zero,
            // so the pack offering it remains.
            if (held == system.userData.inventoryBoostItem.end() || GetTimeOfTrialBoost(system, boost) > 0 ||
                held->second == 0)
                return false;
        }
    }
    // Stays false when the scan met nothing lasting, which keeps packs of pure consumables from
    // being skipped.
    return lastingSeen;
}

bool IsOfferSkinExistFromUserStock(const KSystem& system, int32_t checkId, const ConfigRecommend* cfRecommend,
                                   const ConfigRecommendPack* cfRecommendPack,
                                   const ConfigRecommendPackItem* cfRecommendPackItem)
{
    const RecommendRecord* offer = cfRecommend ? cfRecommend->GetConfigById(checkId) : nullptr;
    if (!offer || !cfRecommendPack)
        return false;
    const std::vector<const RecommendPackRecord*> packs = cfRecommendPack->GetListConfigByType(offer->id);
    // Only the offer's first pack decides; later ones are not examined. The empty test must come
    // before front(), which is undefined on an empty vector.
    return !packs.empty() && canSkipPromoPack(system, *packs.front(), cfRecommendPackItem);
}

void ChangeUserType(KSystem& system, int32_t curUserType, int32_t nextUserType)
{
    // Changes the type only if it is still the expected one, so a player who has already moved to
    // another type is left there.
    if (system.userData.userType == curUserType)
        system.userData.userType = nextUserType;
}

int32_t GetGunID(const std::string& sitem)
{
    const ConfigWeapon* weapons = ConfigManager::instance().configItem();
    const ItemConfig* gun = weapons ? weapons->GetConfigByName(sitem) : nullptr;
    return gun ? gun->idItem : -1;
}

int32_t GetSkinIndex(const std::string& sitem, const std::string& icon)
{
    if (GetGunID(sitem) == -1)
        return -1;
    // The number is what follows the last underscore: "gun_skin_3" gives 3, and a bare "5" is read
    // whole.
    const size_t cut = icon.rfind('_');
    const std::string_view tail = cut == std::string::npos ? std::string_view(icon) : std::string_view(icon).substr(cut + 1);
    int32_t skin = 0;
    const auto [end, error] = std::from_chars(tail.data(), tail.data() + tail.size(), skin);
    // from_chars succeeds on a numeric prefix, so the end test is needed to refuse "gun_3b". An
    // empty tail such as "gun_", a non-number or a value too large for int32_t also gives -1.
    return error == std::errc() && end == tail.data() + tail.size() && !tail.empty() ? skin : -1;
}

int32_t GetTimeOfTrialBoost(const KSystem& system, BoostItems boost)
{
    auto it = system.userData.inventoryBoostItemTimeOfPlay.find(static_cast<int32_t>(boost));
    // No entry means no trial time, so canSkipPromoPack treats such a boost as not being on trial.
    return it == system.userData.inventoryBoostItemTimeOfPlay.end() ? 0 : it->second;
}
