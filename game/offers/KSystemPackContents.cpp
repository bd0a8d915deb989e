// What a pack gives: its item rows turned into one PromoPack.
#include <string>

#include "game/core/CDebug.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigConvertToConsumableItem.h"
#include "game/data/ConfigRecommendPackItem.h"
#include "game/offers/Offers.h"
#include "game/offers/PromoPack.h"
#include "game/offers/RecommendPackMng.h"
#include "game/profile/BoostItems.h"

// The scan compares the whole name, case included, and stops at the first match. The flag pointer
// may be null; when it is given, it is written on the unknown-name path too, so the caller gets a
// defined value either way. "DOUBLECASH" gives DoubleGold with true, "50DAMAGE" gives
// IncreaseDamage50 with false, and an unlisted name gives None with false.
BoostItems PromoBoostByName(const std::string& name, bool* lasting)
{
    struct Name
    {
        const char* text;
        BoostItems boost;
        bool lasting;
    };
    static constexpr Name kNames[] = {
        {"NOLIMITBULLET", BoostItems::NoLimitBullet, true},   {"NEVERRELOAD", BoostItems::NeverReload, true},
        {"50DAMAGE", BoostItems::IncreaseDamage50, false},    {"30FIRERATE", BoostItems::IncreaseFireSpeed30, false},
        {"DOUBLECASH", BoostItems::DoubleGold, true},         {"DOUBLEXP", BoostItems::DoubleXP, false},
        {"DOUBLECRIT", BoostItems::DoubleFatalRate, false},   {"NEVERREPAIR", BoostItems::NeverRepair, true},
    };
    for (const Name& entry : kNames) {
        if (name == entry.text) {
            if (lasting)
                *lasting = entry.lasting;
            return entry.boost;
        }
    }
    if (lasting)
        *lasting = false;
    return BoostItems::None;
}

// Each row's type text picks the field it fills. Guns, skins, gloves and boosts are appended, so
// several rows add up to a list, while the currency and ticket amounts are assigned: of two GOLD
// rows with 100 and 50, the later one stays.
PromoPack GetPromoPackItemsByPackID(const KSystem& system, int32_t packID, OfferType type)
{
    PromoPack pack;
    const ConfigRecommendPackItem* items = RecommendPackMng::GetConfigRecommendSet(type).item;
    // A family without an item table yields the default PromoPack, so callers get an empty pack
    // and need no null check.
    if (!items)
        return pack;
    const bool piggyBank = type == OfferType::PIGGYBANK;
    for (const RecommendPackItemRecord* row : items->GetListItemByPackID(packID)) {
        // The piggy bank's rows carry the gold the pig holds now, written into the shared row.
        if (piggyBank)
            row->amount = system.userData.piggyBank_CurGoldAmount();
        const std::string& kind = row->type;
        if (kind == "GUN") {
            // GetGunID answers -1 for an unknown picture name; such a row is dropped so that the
            // list holds usable ids.
            if (const int32_t gun = GetGunID(row->item); gun != -1)
                pack.listGunID.push_back(gun);
        } else if (kind == "SKIN" || kind == "SKIN_ONLY") {
            // The index is tested before the map is touched, because operator[] would otherwise
            // create an empty skin list for that gun.
            if (const int32_t skin = GetSkinIndex(row->item, row->icon); skin != -1)
                (kind == "SKIN" ? pack.listSkin : pack.listSkinOnly)[row->item].push_back(skin);
        } else if (kind == "EQUIPMENT") {
            if (!row->item.empty())
                pack.listGloves.push_back(row->item);
        } else if (kind == "SKIN_PIECE") {
            // Pieces are keyed by the icon, not the item, so a row without an icon or with an
            // amount below 1 is left out.
            if (!row->icon.empty() && row->amount >= 1)
                pack.dicGunPieces[row->icon] = row->amount;
        } else if (kind == "GOLD") {
            pack.goldAmount = row->amount;
        } else if (kind == "DIAMOND") {
            pack.diamondAmount = row->amount;
        } else if (kind == "CASH") {
            pack.cashAmount = row->amount;
        } else if (kind == "GRENADE") {
            pack.grenadeAmount = row->amount;
        } else if (kind == "AIDKID") {
            pack.aidKidAmount = row->amount;
        } else if (kind == "EVENT") {
            if (row->item == "HAT")
                pack.eventToken = row->amount;
        } else if (kind == "GACHATICKET") {
            if (row->item == "HAT") {
                pack.eventCrossbowTicket = row->amount;
                pack.eventCrossbowIcon = row->icon;
            }
        } else if (kind == "BOOST") {
            // The lasting flag is not asked for here; the row's amount travels with the boost.
            pack.listBoost.push_back(PromoBoost{PromoBoostByName(row->item), row->amount});
        }
    }
    return pack;
}

void ConvertConsumableRecord::PrintDebug() const
{
    CDebug::LogR("==> " + picName + "; " + std::to_string(skinIndex) + "; " + std::to_string(type) + "; " +
                 std::to_string(cashPrice) + "; " + std::to_string(goldPrice));
}
