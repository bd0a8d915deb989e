#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/core/Hook.h"

#include "engine/math/Vector.h"
#include "game/ui/SmoothType.h"

class ConfigRecommendPack;

// What the screen framework reaches of other subsystems through hooks (the world map's flags and
// its quest screen, the map's UI panels, the gun-trial screen, the floating damage numbers, the
// auto-play bot, the ad service, the offer tables); each owner fills in its part. An empty hook
// does nothing, and a question to it is answered with the neutral value.
struct GuiNeighbours
{
    // ControlMap2D: the quest screen opened after a battle, the scanner sweep, and the flags the
    // popup queue reads before it opens a world-map popup.
    Hook<std::function<void()>> showQuest2{"showQuest2"};
    Hook<std::function<void()>> resetScanner{"resetScanner"};
    Hook<std::function<void(bool)>> setWaitingBackFromQuest{"setWaitingBackFromQuest"};
    Hook<std::function<bool()>> waitingBackFromQuest{"waitingBackFromQuest"};
    Hook<std::function<bool()>> waitForPopupLoadData{"waitForPopupLoadData"};
    Hook<std::function<bool()>> isOpenningRateAppDialog{"isOpenningRateAppDialog"};
    // ControlMap2D.countFrameClick: the frame number until which map clicks are still guarded.
    Hook<std::function<int64_t()>> countFrameClick{"countFrameClick"};
    // AutoEnableUIPanel: re-enable (Undo) or switch off (DisableAllUIPanel) the map's panels.
    Hook<std::function<void()>> undoUIPanels{"undoUIPanels"};
    Hook<std::function<void()>> disableAllUIPanel{"disableAllUIPanel"};
    // ShowDamageController.ShowDamage.
    Hook<std::function<void(int damage, bool crit, const engine::Vector3& pos)>> showDamage{"showDamage"};
    // GuiManager.Show of mainUIController: the battle HUD.
    Hook<std::function<void()>> showBattleHud{"showBattleHud"};
    // AutoPlay.FrameUpdate of KSystem.autoPlay.
    Hook<std::function<void()>> autoPlayFrame{"autoPlayFrame"};
    // AdsManager.IsVideoAdsAvailable(REWARDED_VIDEO, WORLDMAP).
    Hook<std::function<bool()>> isRewardedVideoAvailableOnMap{"isRewardedVideoAvailableOnMap"};
    // RecommendPackMng.GetConfigRecommendSet(family): the offer family's pack table (its second
    // table), or nullptr when the family has none.
    Hook<std::function<const ConfigRecommendPack*(int family)>> offerPackTable{"offerPackTable"};
    // KSystem.IsGunSale and the gun's sale price, for the buy-gun box.
    Hook<std::function<bool(int gunId)>> isGunSale{"isGunSale"};

    // The replay prompt restarts the battle in the loaded scene, in this order:
    // ZombiePoolManager.DeSpawnAll; Gameplay.InitBattleData, InitZombieWaves, StartInitBattle;
    // Gameplay.currZombieActive and currZombieAlive = 0; PlayerController.Replay.
    Hook<std::function<void()>> despawnAllZombies{"despawnAllZombies"};
    Hook<std::function<void()>> battleInitBattleData{"battleInitBattleData"};
    Hook<std::function<void()>> battleInitZombieWaves{"battleInitZombieWaves"};
    Hook<std::function<void()>> battleStartInitBattle{"battleStartInitBattle"};
    Hook<std::function<void()>> battleClearZombieCounts{"battleClearZombieCounts"};
    Hook<std::function<void()>> playerReplay{"playerReplay"};

    static GuiNeighbours& instance()
    {
        static GuiNeighbours hooks;
        return hooks;
    }
};
