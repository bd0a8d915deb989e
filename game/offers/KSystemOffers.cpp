// The offer switches of KSystem.
#include "game/core/KSystem.h"
#include "game/services/GuiWatchVideo2.h"

void KSystem::CheckingABTestVideoAdsOffer()
{
    // Only an explicit "off" turns the offer off; nothing here turns it on again in the run.
    auto it = userData.abTestingInfo.find("WMVideoAdsOffer");
    if (it != userData.abTestingInfo.end() && it->second == "off")
        GuiWatchVideo2::isEnableGuiWatchVideoFromDeltaDNA = false;
}

#include <algorithm>

#include "game/data/ConfigManager.h"
#include "game/data/ConfigRecommendPack.h"
#include "game/map/MapNeighbours.h"
#include "game/offers/RecommendPackMng.h"

namespace {

std::string PackId(int32_t packType, int32_t promoId, int32_t packIndex)
{
    return RecommendPackMng::GetUniqueID(static_cast<RecommendPackMng::TYPE>(packType), promoId, packIndex);
}

std::vector<const RecommendPackRecord*> PacksOf(int32_t promoId)
{
    ConfigRecommendPack* packs = ConfigManager::instance().configRecommendPack_Starter();
    return packs ? packs->GetListConfigByType(promoId) : std::vector<const RecommendPackRecord*>{};
}

} // namespace

std::vector<const RecommendPackRecord*> KSystem::GetPromoRecommend(int32_t promoId, int32_t packType) const
{
    std::vector<const RecommendPackRecord*> open;
    for (const RecommendPackRecord* pack : PacksOf(promoId)) {
        const std::string id = PackId(packType, promoId, pack->index);
        if (!boughtPromoPacks.contains(id) && !ignoredPromoPacks.contains(id))
            open.push_back(pack);
    }
    return open;
}

bool KSystem::IsBoughtAnyPackInPromoType(int32_t promoId, int32_t packType) const
{
    const std::vector<const RecommendPackRecord*> packs = PacksOf(promoId);
    return std::any_of(packs.begin(), packs.end(), [&](const RecommendPackRecord* pack) {
        return boughtPromoPacks.contains(PackId(packType, promoId, pack->index));
    });
}

bool KSystem::IsBoughtPackInPromoType(int32_t promoId, int32_t packIndex, int32_t packType) const
{
    return boughtPromoPacks.contains(PackId(packType, promoId, packIndex));
}

void KSystem::SetBoughtAllPackInPromoType(int32_t promoId, int32_t packType)
{
    for (const RecommendPackRecord* pack : PacksOf(promoId))
        boughtPromoPacks.insert(PackId(packType, promoId, pack->index));
}

void KSystem::SetIgnoredPackInPromoType(int32_t promoId, int32_t packIndex, int32_t packType)
{
    ignoredPromoPacks.insert(PackId(packType, promoId, packIndex));
}

int32_t KSystem::GetStrongestGunIdInStock(const std::vector<int32_t>& excluded) const
{
    int32_t strongest = 0;
    for (int32_t gun : MapNeighbours::GunStrengthOrder())
        if (CheckHaveGun(gun) && std::find(excluded.begin(), excluded.end(), gun) == excluded.end())
            strongest = gun;
    return strongest;
}

int32_t KSystem::GetTimeOfTrialBoost(BoostItems boost) const
{
    auto it = userData.inventoryBoostItemTimeOfPlay.find(static_cast<int32_t>(boost));
    return it == userData.inventoryBoostItemTimeOfPlay.end() ? 0 : it->second;
}
