// A new player's profile, the network status and the zombie quality on the central object.
#include "engine/device/DeviceSettings.h"
#include "game/analytics/DeltaDNAABTestMng.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/DataPlayerDefault.h"
#include "game/core/KSystem.h"
#include "game/core/KUtilUDID.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/profile/PlayerDefaults.h"
#include "game/profile/Unlocks.h"
#include "game/results/TGConst.h"

namespace {

// Boost kinds, by their stored value, that owning makes unlimited and that keep a history.
constexpr int32_t kNoLimitBullet = 0;
constexpr int32_t kNeverReload = 1;
constexpr int32_t kDoubleGold = 4;
constexpr int32_t kNeverRepair = 7;

} // namespace

// Builds one entry per row of the gun table, keyed by picture name, with each part index the skin
// table lists for that picture set to 0. A new profile takes the result as it is, and
// LoadDictionaryStringSkinData hands it to the parser as the base for stored skins, so a change
// here reaches loaded profiles too. Without a gun table the map is empty; without a skin table the
// entries get no parts from here.
std::map<std::string, SkinData> InitDefaultGunSkin(const KSystem& /*system*/)
{
    std::map<std::string, SkinData> skins;
    ConfigManager& config = ConfigManager::instance();
    const ConfigWeapon* guns = config.configItem();
    if (!guns)
        return skins;
    const ConfigWeaponSkin* gunSkins = config.configItemSkin();
    for (const auto* row : guns->GetAllConfig()) {
        SkinData data(row->idItem);
        if (gunSkins) {
            for (const auto& [index, record] : gunSkins->GetSkinRecords(row->picName)) {
                (void)record;
                data.SetPart(index, 0);
            }
        }
        // Should two rows share a picture name, the later row replaces the earlier one.
        skins.insert_or_assign(row->picName, std::move(data));
    }
    return skins;
}

// Resets the caller's map in place. Afterwards it holds exactly the keys 0 to 7, all at 0,
// whatever it held before.
void InitDefaultBoost(KSystem& system, std::map<int32_t, int32_t>& inventoryBoost)
{
    inventoryBoost.clear();
    // The saved form lists the boosts in this order.
    for (const int32_t boost : {6, 4, 5, 2, 3, 1, 0, 7})
        inventoryBoost[boost] = 0;
    // These four kinds also get a reset mark in their history. It is appended, so earlier entries
    // stay, and a kind without a history is not given one.
    for (const int32_t boost : {kNeverRepair, kDoubleGold, kNeverReload, kNoLimitBullet}) {
        auto history = system.inventoryLoggers.find(boost);
        if (history != system.inventoryLoggers.end())
            history->second += "S:D0:0;";
    }
}

// Overwrites the profile inside the live object, so the order counts: the level comes before the
// guns that record it, and the steps that work on the finished profile come last.
void InitDataPlayerDefaultProfile(KSystem& system)
{
    UserData& u = system.userData;
    u.udid = KUtil::UDID::deviceUniqueID();
    u.fbid.clear();
    u.twid.clear();
    // The games service has no player id of its own to give until it is signed in.
    u.ggid.clear();
    if (TrackingManager* tracking = system.trackingManager.Get())
        tracking->SetUserId(u.udid);
    u.isLoginGoogle = false;
    u.isSynchonized = false;

    // Through the setters, so every balance shown hears of the new amounts.
    system.level(DataPlayerDefault::Default_Level);
    // This setter ignores a negative amount but still raises its event, so a negative default
    // would leave the previous player's cash in place.
    system.gameMoney(DataPlayerDefault::Default_GameMoney);
    system.payMoney(DataPlayerDefault::Default_PayMoney);
    system.Diamond(0);
    system.XP(DataPlayerDefault::Default_XP);
    system.grenadesCount(DataPlayerDefault::Default_Grenades_Count);
    system.aidKitCount(DataPlayerDefault::Default_AidKit_Count);

    u.curLevelBossMission = DataPlayerDefault::Default_LevelBossMission;
    u.countBattleInit = DataPlayerDefault::Default_CountBattleInit;
    u.curIndexMission = 0;

    // The loop further down writes by key, so without these clears the previous player's guns and
    // slots would stay beside the defaults.
    u.armor.clear();
    u.inventory.clear();
    u.unlockinventory.clear();
    u.ammoInventory.clear();
    u.equipedItems.clear();
    u.dataEvent.clear();
    u.eventItems.clear();

    if (const ConfigWeapon* guns = ConfigManager::instance().configItem()) {
        for (const auto* row : guns->GetAllConfigDefault()) {
            const int32_t id = row->idItem;
            // Every default gun is owned, unlocked at the starting level and given ammunition, but
            // only the rows marked for slot one or slot two are equipped. If several rows carry
            // the same mark, the last one gets the slot.
            u.inventory[id] = DataPlayerDefault::Default_LevelGun;
            u.unlockinventory[id] = u.level;
            u.ammoInventory[id] = DataPlayerDefault::Default_Ammo;
            if (row->isDefault == DataPlayerDefault::Default_AldreadyEqui1)
                u.equipedItems[DataPlayerDefault::Default_SlotEqui1] = id;
            else if (row->isDefault == DataPlayerDefault::Default_AldreadyEqui2)
                u.equipedItems[DataPlayerDefault::Default_SlotEqui2] = id;
        }
    }
    u.gunSkinData = InitDefaultGunSkin(system);
    InitDefaultBoost(system, u.inventoryBoostItem);
    u.sensitivity = 1.0f;

    u.numOfFreeSpin.assign(TGConst::maxFreeSpin.begin(), TGConst::maxFreeSpin.end());
    u.lastTimeFreeSpin.assign(3, 0);
    system.lastRealTimeFreeSpin.assign(3, 0.0f);
    u.remainFreeSpinTime.assign(3, 0.0f);
    u.lastTimeOpenPromoPack = 0;
    u.lastTimeWaitPromoPack = 0;
    u.lastTimeOpenSpecialCashPack = 0;

    u.isEnableSoundBG = true;
    u.isEnableSoundEffect = true;
    u.isAutoBuyAmmo = true;
    u.showDamageType = 0;
    u.isUseNotification = true;
    u.isNotifyDaily = true;
    u.isNotifyDailyQuest = true;
    u.isNotifyEvent = true;
    u.isNotifyGunRepaired = true;
    u.isNotifyPromoPack = true;

    u.DailyRecallRewardLevel = -1;
    u.isGet3DayOffReward = false;
    u.isGet7DayOffReward = false;
    u.isGet14DayOffReward = false;
    u.lastLocalTimePlaying = 0;
    u.playBatleTime = 0;
    u.isShowingPromoPack = false;

    u.curPromo(0);
    u.curPromoRepeat(0);
    u.watchedVideoCount = 0;
    u.boughtPromoPack.clear();
    u.boughtMoneyCount.clear();
    u.isFirstPurchase = false;

    u.playFreeSpinTime = 0;
    u.playGoldSpinTime = 0;
    u.playFreeSpinCounter.assign(3, 0);
    u.playGoldSpinCounter.assign(3, 0);

    u.isRate5OK = false;
    u.dataPreviewZombie.clear();
    u.inventoryOverHeat.clear();
    system.isAskedLoadData = false;
    // Runs once the level and the default guns are in place, so it works on the new profile and
    // not on the previous player's.
    AutoUnlockInventory(system);
    DeltaDNAABTestMng::Default().InitABTestDataDefault(u);
}

// ---- network and zombie quality ---------------------------------------------------------------

bool KSystem::isNetworkAvailable() const
{
    // A check that succeeded earlier does not count while the device is offline.
    return isNetworkAvailable_private && HasInternetStatus();
}

// Records the outcome of a check and ends the wait for it. Storing true is not enough for the
// getter to answer true, since that also asks the device at the moment of the call.
void KSystem::isNetworkAvailable(bool value)
{
    isNetworkAvailable_private = value;
    waitForCheckingInternet = false;
}

bool HasInternetStatus()
{
    return engine::Device::Current().isInternetReachable();
}

// Not a plain setter: each call also switches the game to map loading, even when the value is the
// one already held. The field is written before the event, so listeners read the new quality.
void KSystem::zombieQuality(ZombieQuality value)
{
    _zombieQuality = value;
    OnZombieQualityChanged.Invoke();
    SwitchState(GameState::GAME_STATE_LOADING_MAP);
}
