// Links the results' piece rows to the guns' skin data (a won challenge's pieces go to the skin
// chosen for the challenge gun, the crossbow event's pieces to the event gun's skin), and opens
// the weapon shop from the map, the mission panel, the equip screen and the dialogs.
#include <algorithm>

#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigChallengeMode.h"
#include "game/data/ConfigLazyEvent4BattlePass.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/map/MapNeighbours.h"
#include "game/profile/EventStatics.h"
#include "game/results/ControlResult.h"
#include "game/results/ResultsNeighbours.h"
#include "game/shop/ControlInfoItemShop.h"
#include "game/shop/ControlItemSkin.h"
#include "game/shop/ControlShop.h"
#include "game/shop/GunSkinManager.h"
#include "game/shop/SkinData.h"
#include "game/ui/DialogNeighbours.h"

namespace {

// The gun's skin data in the profile, made for the gun when it has none yet.
SkinData& SkinOf(UserData& u, const std::string& picName)
{
    auto found = u.gunSkinData.find(picName);
    if (found != u.gunSkinData.end())
        return found->second;
    const ConfigWeapon* guns = ConfigManager::instance().configItem();
    const ItemConfig* gun = guns ? guns->GetConfigByName(picName) : nullptr;
    return u.gunSkinData.emplace(picName, SkinData(gun ? gun->idItem : 0)).first->second;
}

// The challenge gun's pieces: only when the chosen skin belongs to the challenge gun.
bool GrantChallengePieces(KSystem& system, int32_t amount)
{
    const ConfigChallengeModeRecord* challenge = system.GetCurChallenge();
    const ConfigWeapon* guns = ConfigManager::instance().configItem();
    const std::string* picName = challenge && guns ? guns->GetPicNameFromID(challenge->gunid) : nullptr;
    const WeaponSkinRecord* skin = KSystem::currentSkinRecord;
    if (!picName || !skin || skin->picName != *picName)
        return false;
    ControlResult::gunpiece = results::SaturatingAdd(ControlResult::gunpiece, amount);
    SkinData& data = SkinOf(system.userData, *picName);
    data.AddPart(skin->index, results::Headroom(data.GetPart(skin->index), amount));
    system.isGameResourceChanged = true;
    if (data.IsEnable(1))
        TrackingManager::LogFBChallengeModeClaimGun(*picName);
    return true;
}

bool GrantCrossbowPieces(KSystem& system, int32_t amount)
{
    if (EventStatics::monkeyEventGunName.empty())
        return false;
    SkinData& data = SkinOf(system.userData, EventStatics::monkeyEventGunName);
    data.AddPart(EventStatics::monkeyEventSkinId,
                 results::Headroom(data.GetPart(EventStatics::monkeyEventSkinId), amount));
    system.isGameResourceChanged = true;
    return true;
}

[[maybe_unused]] const bool linked = [] {
    ResultsNeighbours& results = ResultsNeighbours::instance();
    if (!results.grantSkinPieces)
        results.grantSkinPieces = [](eTypeLuckyGift kind, int32_t amount) {
            KSystem* system = KSystem::instance();
            if (!system || amount < 1)
                return false;
            if (kind == eTypeLuckyGift::Piece)
                return GrantChallengePieces(*system, amount);
            if (kind == eTypeLuckyGift::CrossbowPiece)
                return GrantCrossbowPieces(*system, amount);
            return false;
        };
    // The shop opens on a gun, or (0, -1) on the gun it showed last.
    auto openShop = [](int32_t gunId) { ControlShop::Open(gunId); };
    if (!MapNeighbours::instance().showShop)
        MapNeighbours::instance().showShop = openShop;
    if (!DialogNeighbours::instance().showShop)
        DialogNeighbours::instance().showShop = openShop;
    if (!DialogNeighbours::instance().gunSkinNameId)
        DialogNeighbours::instance().gunSkinNameId = [](int32_t gunId, int32_t skinId) {
            return GunSkinManager::GetNameID(gunId, skinId);
        };
    // A battle pass's golden skin the player already wears (and has not claimed in this event)
    // is shown as a VIP box instead.
    if (!ConfigLazyEvent4BattlePassRecord::ownsUnclaimedGoldenSkin)
        ConfigLazyEvent4BattlePassRecord::ownsUnclaimedGoldenSkin = [](int32_t rewardId, int32_t gunId, int32_t skin) {
            KSystem* system = KSystem::instance();
            ConfigManager& registry = ConfigManager::instance();
            const ConfigWeapon* guns = registry.configItem();
            const ItemConfig* gun = guns ? guns->GetConfigByID(gunId) : nullptr;
            const ConfigWeaponSkin* skins = gun ? registry.configItemSkin() : nullptr;
            const WeaponSkinRecord* row = skins ? skins->GetSkinRecord(gun->picName, skin) : nullptr;
            if (!system || !row || row->inChallengeMode != 1)
                return false;
            const UserData& data = system->userData;
            auto found = data.gunSkinData.find(gun->picName);
            if (found == data.gunSkinData.end() || !found->second.IsEnable(skin))
                return false;
            const auto& claimed = data.goldenSkinClaimInEvent;
            return std::find(claimed.begin(), claimed.end(), rewardId) == claimed.end();
        };
    // Whether the player can wear that skin of a gun (its pieces are complete, or it is bought).
    MapNeighbours& map = MapNeighbours::instance();
    if (!map.isSkinEnabled.filled())
        map.isSkinEnabled = [](int32_t gunId, int32_t skinIndex) {
            KSystem* system = KSystem::instance();
            const ConfigWeapon* guns = ConfigManager::instance().configItem();
            const std::string* picName = guns ? guns->GetPicNameFromID(gunId) : nullptr;
            if (!system || !picName)
                return false;
            auto found = system->userData.gunSkinData.find(*picName);
            return found != system->userData.gunSkinData.end() && found->second.IsEnable(skinIndex);
        };
    return true;
}();

} // namespace
