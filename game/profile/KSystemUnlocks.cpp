// Granting guns, gun skins, skin pieces and gloves on the central object; the guns a new rank
// opens; the start of challenge mode's free plays.
#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/resources/Atlas.h"
#include "engine/time/Clock.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/DataPlayerDefault.h"
#include "game/core/KDefine.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigHandSkin.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/server/downloads/BundleUtil.h"
#include "game/server/downloads/DownloadManager.h"
#include "game/profile/Guns.h"
#include "game/profile/Unlocks.h"
#include "game/ui/TextChangeEff.h"

namespace {

// Ammunition a gun granted by an event comes with: this many clips.
constexpr int32_t kClipsWithNewGun = 10;

// Null covers both a weapon table that is not loaded and an id without a row, so callers test one
// result.
const ItemConfig* GunById(int32_t id)
{
    const ConfigWeapon* guns = ConfigManager::instance().configItem();
    return guns ? guns->GetConfigByID(id) : nullptr;
}

const ItemConfig* GunByPicture(std::string_view picName)
{
    const ConfigWeapon* guns = ConfigManager::instance().configItem();
    return guns ? guns->GetConfigByName(picName) : nullptr;
}

// The skin data of a gun, made when a profile from before the gun existed has none.
SkinData& SkinsOf(UserData& data, const ItemConfig& gun)
{
    // The entry is keyed by the gun's picture name, while a new SkinData is built from its numeric
    // id.
    auto it = data.gunSkinData.find(gun.picName);
    if (it == data.gunSkinData.end())
        it = data.gunSkinData.emplace(gun.picName, SkinData(gun.idItem)).first;
    return it->second;
}

} // namespace

// An id already recorded returns early, so the entry keeps the rank of the first unlock and the
// changed flag is not raised again.
void UnlockItemGun(KSystem& system, int32_t idGun)
{
    if (system.userData.unlockinventory.contains(idGun))
        return;
    system.userData.unlockinventory[idGun] = system.userData.level;
    system.isGameResourceChanged = true;
}

void UnlockGunByEvent(KSystem& system, int32_t idGun, int32_t skin)
{
    const ItemConfig* gun = GunById(idGun);
    if (!gun)
        return;
    // Fetched before the ownership test because the ammunition below depends on the current skin
    // index. This also creates the skin entry when no skin was asked for.
    SkinData& skins = SkinsOf(system.userData, *gun);
    // Ownership is judged by the inventory, not by the unlock record, so a gun unlocked earlier
    // but not owned is still granted. Ammunition comes only with a new gun: a clip size of 30
    // gives 10 * 30 = 300 rounds.
    if (!system.userData.inventory.contains(idGun)) {
        UnlockItemGun(system, idGun);
        InventoryUpdate(system, idGun, DataPlayerDefault::Default_LevelGun);
        AddBulletGun(system, idGun, kClipsWithNewGun * gun->clipSize(skins.CurrentIndex));
    }
    // Skin 0 asks for no skin and leaves pieces and selection alone. Any other skin is applied
    // even if the gun was already owned.
    if (skin != 0) {
        // With no skin table or no row the skin still gets one piece and is selected, whereas
        // UnlockGunSkinOnly refuses an unlisted skin.
        int32_t pieces = 1;
        if (const ConfigWeaponSkin* table = ConfigManager::instance().configItemSkin()) {
            if (const WeaponSkinRecord* record = table->GetSkinRecord(gun->picName, skin))
                pieces = record->numOfPart;
        }
        skins.AddPart(skin, pieces);
        skins.CurrentIndex = skin;
    }
    // Runs for an already owned gun too, so the sale does not go on pointing at a gun the player
    // has.
    if (idGun == system.userData.idGunSale)
        system.idGunSale(0);
}

void UnlockGunByEvent(KSystem& system, std::string_view picName, int32_t skin)
{
    if (const ItemConfig* gun = GunByPicture(picName))
        UnlockGunByEvent(system, gun->idItem, skin);
}

// Touches only the skin data: the gun is neither checked for in the inventory nor added to it.
void UnlockGunSkinOnly(KSystem& system, std::string_view picName, int32_t skin)
{
    const ItemConfig* gun = GunByPicture(picName);
    const ConfigWeaponSkin* table = ConfigManager::instance().configItemSkin();
    // A record can only be found through a known gun, so a non-null record also proves that gun
    // can be dereferenced below.
    const WeaponSkinRecord* record = gun && table ? table->GetSkinRecord(picName, skin) : nullptr;
    // A skin the tables do not list is not granted: there is nothing to show for it.
    if (!record)
        return;
    SkinData& skins = SkinsOf(system.userData, *gun);
    skins.AddPart(skin, record->numOfPart);
    skins.CurrentIndex = skin;
}

void AddSkinPart(KSystem& system, int32_t gunid, int32_t skinid, int32_t number, bool invi)
{
    // Filled before SkinPartChange fires, so a handler that reads them sees this grant. An
    // invisible grant leaves the previous values in place.
    if (!invi) {
        TextChangeEff::skinpartamount = number;
        TextChangeEff::gunid = gunid;
        TextChangeEff::skinid = skinid;
    }
    // Pieces of a gun the weapon table does not list have no skin data to go to.
    if (const ItemConfig* gun = GunById(gunid))
        SkinsOf(system.userData, *gun).AddPart(skinid, number);
    // Fires on each call, even when the gun was not listed and no piece was added.
    system.SkinPartChange.Invoke();
}

int32_t GetCurrentSkinPiece(const KSystem& system, std::string_view gunName, int32_t skinIdx)
{
    // A plain lookup that, unlike SkinsOf, creates nothing: a gun without skin data counts as 0
    // pieces.
    auto it = system.userData.gunSkinData.find(std::string(gunName));
    return it == system.userData.gunSkinData.end() ? 0 : it->second.GetPart(skinIdx);
}

void UnlockGlove(KSystem& system, std::string_view glovename)
{
    const ConfigHandSkin* table = ConfigManager::instance().configHandSkin();
    const HandSkinRecord* row = table ? table->GetConfigByName(glovename) : nullptr;
    if (row)
        UnlockGlove(system, row->handID);
}

void UnlockGlove(KSystem& system, int32_t gloveid)
{
    // The list holds each glove once, and new ones go to the end. GetHandGlove returns the front,
    // so a grant changes its answer only when the list was empty.
    std::vector<int32_t>& gloves = system.userData.listHandSkin;
    if (std::find(gloves.begin(), gloves.end(), gloveid) != gloves.end())
        return;
    gloves.push_back(gloveid);
    system.isGameResourceChanged = true;
}

bool IsOwnGlove(const KSystem& system, std::string_view glovename)
{
    const ConfigHandSkin* table = ConfigManager::instance().configHandSkin();
    const HandSkinRecord* row = table ? table->GetConfigByName(glovename) : nullptr;
    if (!row)
        return false;
    const std::vector<int32_t>& gloves = system.userData.listHandSkin;
    // Glove id 0 counts as owned without being in the list; a name without a row was already
    // answered with false.
    return row->handID == 0 || std::find(gloves.begin(), gloves.end(), row->handID) != gloves.end();
}

int32_t GetHandGlove(const KSystem& system)
{
    return system.userData.listHandSkin.empty() ? -1 : system.userData.listHandSkin.front();
}

std::string GetGloveName(const KSystem& /*system*/, int32_t glovesId)
{
    const ConfigHandSkin* table = ConfigManager::instance().configHandSkin();
    const HandSkinRecord* row = table ? table->GetIDSkinRecords(glovesId) : nullptr;
    if (!row || row->nameID == -1)
        return "Gloves";
    return KUtil::GetString(row->nameID);
}

void AutoUnlockInventory(KSystem& system)
{
    const ConfigWeapon* guns = ConfigManager::instance().configItem();
    if (!guns)
        return;
    for (const ItemConfig* row : guns->GetAllConfig()) {
        // The match is exact: a gun with levelUnlock 5 is queued at rank 5 but not at 6, so this
        // has to run at each rank reached. It only queues the announcement and grants nothing, and
        // a second call at the same rank queues the guns again.
        if (row->levelUnlock == system.userData.level && row->levelUnlock > 1)
            system.gunsToAnnounce.push_back(row->idItem);
    }
}

void ChallengeModeActiveHandler(KSystem& system)
{
    auto setting = system.userData.abTestingInfo.find("ChallengeMode");
    // A missing setting leaves the mode on; only the exact text "off" disables it.
    const bool switchedOff = setting != system.userData.abTestingInfo.end() && setting->second == "off";
    const int32_t unlockRank = KDefine::LEVEL_UNLOCK_CHALLENGE_MODE;
    // Free plays start only at the unlock rank itself and while the counter still holds -1, its
    // not-started mark.
    if (switchedOff || system.userData.level < unlockRank || system.userData.level != unlockRank ||
        system.userData.challengeMode_playableCounter != -1)
        return;
    system.userData.challengeMode_playableCounter = DataPlayerDefault::CHALLENGEMODE_FREEPLAY_TOTAL;
    system.userData.challengeMode_timeRechargeMarker = engine::Clock::Now().Ticks();
    system.isGameResourceChanged = true;
}

// ---- skin picture downloads -----------------------------------------------------------------------

bool IsSkinInCache(std::string_view spriteName)
{
    return BundleUtil::allSkinFromCDN.contains(spriteName);
}

std::shared_ptr<const engine::Atlas> GetAtlasFromCDN(std::string_view spriteName)
{
    // The caller shares ownership, so an atlas in use survives its cache entry being replaced.
    auto it = BundleUtil::allSkinFromCDN.find(spriteName);
    return it == BundleUtil::allSkinFromCDN.end() ? nullptr : it->second;
}

// Either starts DownloadSkin, which later calls one of the callbacks, or calls failureCallback at
// once. A sprite already cached takes the second way, so successCallback is not called for it.
void RequestDownloadSkinFromCDN(KSystem& system, const std::string& spriteName, std::function<void()> successCallback,
                                std::function<void(int32_t)> failureCallback, bool silentDownload)
{
    const bool running = std::find(system.skinOnDownloadProcess.begin(), system.skinOnDownloadProcess.end(),
                                   spriteName) != system.skinOnDownloadProcess.end();
    if (!IsSkinInCache(spriteName) && !running) {
        const std::string name = KUtil::AntiSpace(spriteName);
        // The network matters only for a request that is not silent and whose bundle is not
        // already cached.
        if (silentDownload || system.isNetworkAvailable() ||
            DownloadManager::Instance().IsBundleCached(name + ".kxobj")) {
            // Listed before the routine starts, since DownloadSkin removes the name itself; until
            // then a second request for the sprite is turned away.
            system.skinOnDownloadProcess.push_back(spriteName);
            TrackingManager::LogFBGameTimeBeginDownloadCDN(spriteName);
            system.StartRoutine(
                DownloadSkin(system, spriteName, std::move(successCallback), std::move(failureCallback)));
            return;
        }
    }
    // Code 0 means the same sprite is already downloading, 1 that no download was started for
    // another reason; DownloadSkin reports its own failure as -1.
    if (failureCallback)
        failureCallback(running ? 0 : 1);
}

// The name and callbacks are taken by value so they live in the coroutine across the wait. The
// system is held by reference and must outlive the routine.
engine::Routine DownloadSkin(KSystem& system, std::string spriteName, std::function<void()> successCallback,
                             std::function<void(int32_t)> failureCallback)
{
    const std::string name = KUtil::AntiSpace(spriteName);
    auto request = std::make_shared<BundleRequest>();
    request->fileName = name + ".kxobj";
    co_await DownloadManager::Instance().Download(request);
    // Removed before the outcome is known and before any callback, so a failed sprite can be
    // requested again, even from failureCallback.
    std::erase(system.skinOnDownloadProcess, spriteName);
    std::shared_ptr<const engine::Atlas> atlas =
        request->bundle ? BundleUtil::AtlasFromBundle(*request->bundle, name) : nullptr;
    // A missing bundle and a bundle without the atlas end the same way, with nothing cached.
    if (!atlas) {
        TrackingManager::LogFBGameTimeEndDownloadCDN(spriteName, true, "Cannot download");
        if (failureCallback)
            failureCallback(-1);
        co_return;
    }
    // Cached under the original sprite name, which the lookups use, though the bundle is searched
    // by the AntiSpace name.
    BundleUtil::allSkinFromCDN.insert_or_assign(spriteName, std::move(atlas));
    // The effect and the materials are optional: a skin without them still counts as downloaded.
    if (auto effect = BundleUtil::AtlasFromBundle(*request->bundle, KUtil::ConvertSkinNameToEffectName(name)))
        BundleUtil::allSkinEffectFromCDN.insert_or_assign(spriteName, std::move(effect));
    // Materials are cached under their own names, not the sprite's, so a later bundle with the
    // same material name replaces the text.
    if (const auto materials = KUtil::ConvertSkinNameToMaterialName(name)) {
        for (const std::string& material : *materials) {
            if (std::optional<std::string> text = request->bundle->Find(material))
                BundleUtil::allMaterialFromCDN.insert_or_assign(material, std::move(*text));
        }
    }
    TrackingManager::LogFBGameTimeEndDownloadCDN(spriteName, false, "");
    // Called last, so the callback finds the atlas, effect and materials already cached.
    if (successCallback)
        successCallback();
}
