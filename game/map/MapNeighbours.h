#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class ConfigZombie;
struct BattleConfig;

// What the world map reaches of screens and managers that live in other subsystems (the equip
// screen, the weapon shop, the results score, the gun-trial manager, the event and offer
// screens). Each owner fills in its part; an empty hook does nothing and a question to it is
// answered with the neutral value, so the map runs on its own.
struct MapNeighbours
{
    // In place of BattleEquip.ShowMe on the screen manager's equip screen (tests stand in for it).
    std::function<void()> battleEquipShowMe;
    // ControlShop.ShowShop on a gun (0: the shop's own choice).
    std::function<void(int32_t gunId)> showShop;
    // ControlResult.ResetScore.
    std::function<void()> resetScore;
    // GunTrainManager.OnPlayClick: counts the play and asks for the battle loading.
    std::function<void()> gunTrainOnPlayClick;
    // GunTrainManager.RemoveGunTrialMission.
    std::function<void()> removeGunTrialMission;
    // The challenge-mode screen (GuiManager.guiChallengeEventController).
    std::function<void()> showChallengeScreen;
    // Screens of subsystems the map opens by name ("Quest", "Achievement", "Bank", "Casino",
    // "GiftCode", "Leaderboard", "EventScreen" ...), with an argument such as a tab.
    std::function<void(const std::string& screen, int32_t argument)> openScreen;

    // LazyEventController.configBattleFrankenstein at a battle id, and its zombie table
    // (LazyEventController.configZombieFrankenstein); nothing while no boss event is loaded.
    std::function<const BattleConfig*(int32_t battleId)> frankensteinBattle;
    std::function<ConfigZombie*()> frankensteinZombieTable;
    // LazyEventController.isValidEventTimeAndDownloadDone, isValidEventTime.
    std::function<bool()> isValidEventTimeAndDownloadDone;
    std::function<bool()> isValidEventTime;

    // GuiManager.goNpc deactivated (the tutorial guide character), and GuiManager.goNpc_AR
    // activated (the AR guide, whose tap calls ControlMap2D.OpenARMission).
    std::function<void()> hideTutorialGuide;
    std::function<void()> showARGuide;

    // GunInfos.mapGunIds: the guns in strength order. Empty: the gun ids 1 to 18 in order.
    std::function<std::vector<int32_t>()> mapGunIds;
    static std::vector<int32_t> GunStrengthOrder()
    {
        if (instance().mapGunIds)
            return instance().mapGunIds();
        std::vector<int32_t> ids;
        for (int32_t id = 1; id <= 18; ++id)
            ids.push_back(id);
        return ids;
    }
    // ServerConfigManager.lServerTime: the server clock as a file time (100-ns ticks since
    // 1601-01-01 UTC). Empty: the device's UTC clock.
    std::function<int64_t()> serverFileTime;

    // ServerConfigManager.hasSpecialPopupFromServer with its picture loaded: a server banner.
    std::function<bool()> hasSpecialPopupFromServer;

    // SkinData.IsEnable of the player's skin of a gun; KSystem.IsOfferSkinExistFromUserStock of
    // the form-2 special offer's row.
    std::function<bool(int32_t gunId, int32_t skinIndex)> isSkinEnabled;
    std::function<bool(int32_t row)> isOfferSkinOwned;

    // ZombieBase.GetStringNameId: the text id of a zombie model's name; 0 when unknown.
    std::function<int32_t(int32_t zombieModel)> zombieNameTextId;
    // LocalNotificationManager.PushNotificationEndless, with the seconds to the reward refresh.
    std::function<void(int64_t seconds)> pushNotificationEndless;
    // DailyBonusGuiController's server clock: the server date of the last fetch (local ticks), the
    // seconds since start-up at that fetch, and whether a fetch is running.
    std::function<int64_t()> serverRealDateTime;
    std::function<float()> serverTimeCheck;
    std::function<bool()> isConnectingServer;

    // In place of SoundManager.PlayAudio2D of the effect table's sound of that id.
    std::function<void(int32_t effectId)> playAudio2D;
    // KSystem.EndBoostItemTrial for a boost (the no-reload trial's end on the map).
    std::function<void(int32_t boost)> endBoostItemTrial;

    static MapNeighbours& instance()
    {
        static MapNeighbours hooks;
        return hooks;
    }
};
