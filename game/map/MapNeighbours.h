#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/core/Hook.h"

class ConfigZombie;
struct BattleConfig;

// What the world map reaches of screens and managers that live in other subsystems (the equip
// screen, the weapon shop, the results score, the gun-trial manager, the event and offer
// screens). Each owner fills in its part; an empty hook does nothing and a question to it is
// answered with the neutral value, so the map runs on its own.
struct MapNeighbours
{
    // In place of BattleEquip.ShowMe on the screen manager's equip screen (tests stand in for it).
    Hook<std::function<void()>> battleEquipShowMe{"battleEquipShowMe"};
    // ControlShop.ShowShop on a gun (0: the shop's own choice).
    Hook<std::function<void(int32_t gunId)>> showShop{"showShop"};
    // ControlResult.ResetScore.
    Hook<std::function<void()>> resetScore{"resetScore"};
    // GunTrainManager.RemoveGunTrialMission.
    Hook<std::function<void()>> removeGunTrialMission{"removeGunTrialMission"};
    // Screens of subsystems the map opens by name ("Quest", "Achievement", "Bank", "Casino",
    // "GiftCode", "Leaderboard", "EventScreen" ...), with an argument such as a tab.
    Hook<std::function<void(const std::string& screen, int32_t argument)>> openScreen{"openScreen"};

    // LazyEventController.configBattleFrankenstein at a battle id, and its zombie table
    // (LazyEventController.configZombieFrankenstein); nothing while no boss event is loaded.
    Hook<std::function<const BattleConfig*(int32_t battleId)>> frankensteinBattle{"frankensteinBattle"};
    Hook<std::function<ConfigZombie*()>> frankensteinZombieTable{"frankensteinZombieTable"};
    // LazyEventController.isValidEventTimeAndDownloadDone, isValidEventTime.
    Hook<std::function<bool()>> isValidEventTimeAndDownloadDone{"isValidEventTimeAndDownloadDone"};
    Hook<std::function<bool()>> isValidEventTime{"isValidEventTime"};

    // GuiManager.goNpc deactivated (the tutorial guide character), and GuiManager.goNpc_AR
    // activated (the AR guide, whose tap calls ControlMap2D.OpenARMission).
    Hook<std::function<void()>> hideTutorialGuide{"hideTutorialGuide"};
    Hook<std::function<void()>> showARGuide{"showARGuide"};

    // GunInfos.mapGunIds: the guns in strength order. Empty: the gun ids 1 to 18 in order.
    Hook<std::function<std::vector<int32_t>()>> mapGunIds{"mapGunIds"};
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
    Hook<std::function<int64_t()>> serverFileTime{"serverFileTime"};

    // ServerConfigManager.hasSpecialPopupFromServer with its picture loaded: a server banner.
    Hook<std::function<bool()>> hasSpecialPopupFromServer{"hasSpecialPopupFromServer"};

    // SkinData.IsEnable of the player's skin of a gun; KSystem.IsOfferSkinExistFromUserStock of
    // the form-2 special offer's row.
    Hook<std::function<bool(int32_t gunId, int32_t skinIndex)>> isSkinEnabled{"isSkinEnabled"};
    Hook<std::function<bool(int32_t row)>> isOfferSkinOwned{"isOfferSkinOwned"};

    // ZombieBase.GetStringNameId: the text id of a zombie model's name; 0 when unknown.
    Hook<std::function<int32_t(int32_t zombieModel)>> zombieNameTextId{"zombieNameTextId"};
    // LocalNotificationManager.PushNotificationEndless, with the seconds to the reward refresh.
    Hook<std::function<void(int64_t seconds)>> pushNotificationEndless{"pushNotificationEndless"};
    // The server clock (game/server/ServerClock.h): the server date of the last answer (local
    // ticks; 0 while none), the seconds since start-up at that answer, and whether one came.
    Hook<std::function<int64_t()>> serverRealDateTime{"serverRealDateTime"};
    Hook<std::function<float()>> serverTimeCheck{"serverTimeCheck"};
    Hook<std::function<bool()>> isConnectingServer{"isConnectingServer"};

    // KSystem.EndBoostItemTrial for a boost (the no-reload trial's end on the map).
    Hook<std::function<void(int32_t boost)>> endBoostItemTrial{"endBoostItemTrial"};

    static MapNeighbours& instance()
    {
        static MapNeighbours hooks;
        return hooks;
    }
};
