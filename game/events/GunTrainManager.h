#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/SingletonMono.h"

struct BattleConfig;
struct MisssionInfo;
struct UpgradeWeaponRecord;
class StartBattleNotification;

// The gun-trial missions: at most one a day, a battle fought with a gun (or the starter pack's
// skin) the player does not own. The manager decides when a trial is offered and for which gun,
// places and removes the map's trial point through the profile, and does the bookkeeping of a
// battle started straight from the mission panel (trial and sniper missions, the crossbow zombie
// trial). The world map calls its triggers; KSystem links it (guntrainManager).
class GunTrainManager : public SingletonMono<GunTrainManager>
{
public:
    GunTrainManager() = default;
    GunTrainManager(const GunTrainManager&) = default;

    // The battle loading notice the panel's starts go through; found on the map when unset.
    engine::Ref<StartBattleNotification> startBattleNotification;
    // The starter pack's trial: its gun and skin index (GetGunTrialInStarterPack reads them from
    // the starter offer).
    static inline int32_t TrialGunIDOnStarterPack = 4;
    static inline int32_t TrialSkinIndexOnStarterPack = 6;
    // How many places after the best owned gun (in strength order) a trial gun may lie.
    static inline int32_t RANGE_GUN_TRIAL_FROM_MAX_GUN = 1;
    // Trial battle rows looked up so far (absent ones too, as nullptr).
    std::map<int32_t, const BattleConfig*> dicGunTrainBattleConfig;

    // The gun-sale trigger takes only guns from this one on, in strength order.
    static constexpr int32_t MinGunTrialID = 9;
    // Minutes of play before the first trial ever, and before later ones.
    static constexpr float MinTimeTriggerMission = 20.0f;
    static constexpr float MinTimeTriggerMissionNextTime = 2.0f;
    // The no-reload trial's chance (never) and the plays it would grant.
    static constexpr int32_t NO_RELOAD_TRIAL_PERCENT = 0;
    static constexpr int32_t NO_RELOAD_TRIAL_NUMBER_OF_TIME = 3;

    // Unscaled seconds at which play began (the boot loading's Init).
    float TimeStartGame = 0.0f;
    // The gun whose skin was swapped for a trial skin, and the skin it wore before.
    std::string curguntrial;
    int32_t curskinid = 0;

    // The boot loading ran Init (once per start).
    static inline bool isInit = false;
    void Init();

    // The map's triggers: each time the map is shown (time, new day), at each refresh (campaign)
    // and when the gun-sale popup of a gun is shown.
    void CheckCreateMissionByTime();
    void CheckCreateMissionByCampaign();
    void CheckCreateMissionByGunSaleOff(int32_t gunId);
    void CheckRefreshMissionByNewDay();

    // Opens the trial mission of a gun; false when one is open, the gun is owned (and no trial
    // skin is asked for) or the gun has no trial battle.
    bool CreateGunTrialMission(int32_t gunId);
    // Clears the trial mission of the profile and saves.
    static void RemoveGunTrialMission();
    // The guns a time-triggered trial may offer: the ones right after the best owned gun.
    static std::vector<int32_t> GetListGunCanTrial();
    // The starter pack's skin should be the trial: its offer runs and the skin is not usable yet.
    static bool ShouldTrialSkinOnStarterPack();
    // Reads the starter pack's gun (or skin) into TrialGunIDOnStarterPack and its skin index.
    static void GetGunTrialInStarterPack();
    // The no-reload trial: never offered, its chance is 0.
    bool CanTrialNoReload(bool checkskin);
    void CreateTrialNoReload();

    // The mission's battle is a gun-trial battle ("T" in the gun-trial table).
    static bool IsGunTrainMission(const MisssionInfo& mission);
    // The upgrade row a trial battle fires from a slot: the trial gun when the slot holds a gun,
    // else the default gun at level 1.
    static const UpgradeWeaponRecord* GetCurEquipedGun(int32_t slot, int32_t gunId, int32_t level);
    // A trial battle row by id, through the small cache.
    const BattleConfig* GetConfigGunTrainByID(int32_t battleId);

    // The mission panel's start of a trial or sniper battle (and the crossbow zombie trial).
    void OnPlayClick();
    // Puts the player's own skin back into the lent gun's skin data once the battle gun is built.
    void ReStoreUsedSkin();
};
