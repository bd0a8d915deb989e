#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct MisssionInfo;

// The gun-trial missions; the boot loading prepares them once per start. The map asks it which
// trials exist and hands it the trial and sniper starts.
class GunTrainManager
{
public:
    static void Init() { isInit = true; }
    static inline bool isInit = false;

    // The mission's battle is a gun-trial battle ("T" in the gun-trial table).
    static bool IsGunTrainMission(const MisssionInfo& mission);
    // Gun ids that may be offered for a trial.
    static std::vector<int32_t> GetListGunCanTrial() { return listGunCanTrial; }
    static inline std::vector<int32_t> listGunCanTrial;
    static bool ShouldTrialSkinOnStarterPack() { return shouldTrialSkinOnStarterPack; }
    static inline bool shouldTrialSkinOnStarterPack = false;
    static inline int32_t TrialGunIDOnStarterPack = 0;
    static inline int32_t TrialSkinIndexOnStarterPack = 0;
    // The player's own skin index of the gun lent with a trial skin, and that gun's picture name.
    static inline int32_t curskinid = 0;
    static inline std::string curguntrial;
    // Puts the player's own skin index back into the lent gun's skin data.
    static void ReStoreUsedSkin();

    // The map's refresh steps; a trial mission made here calls ControlMap2D.InitIconTrialMission.
    static void CheckCreateMissionByCampaign() {}
    static void CheckCreateMissionByTime() {}
    static void CheckRefreshMissionByNewDay() {}
    static void CheckCreateMissionByGunSaleOff(int32_t gunId) { (void)gunId; }
    // Clears the trial mission of the profile and saves.
    static void RemoveGunTrialMission();
};
