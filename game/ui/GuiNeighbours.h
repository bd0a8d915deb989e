#pragma once

#include <functional>
#include <optional>
#include <string>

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
    std::function<void()> showQuest2;
    std::function<void()> resetScanner;
    std::function<void(bool)> setWaitingBackFromQuest;
    std::function<bool()> waitingBackFromQuest;
    std::function<bool()> waitForPopupLoadData;
    std::function<bool()> isOpenningRateAppDialog;
    // ControlMap2D.countFrameClick: the frame number until which map clicks are still guarded.
    std::function<int64_t()> countFrameClick;
    // AutoEnableUIPanel: re-enable (Undo) or switch off (DisableAllUIPanel) the map's panels.
    std::function<void()> undoUIPanels;
    std::function<void()> disableAllUIPanel;
    // EventGunTrial.ShowEventWeek on the screen's current week (the screen is built if needed).
    std::function<void()> showEventGunTrialWeek;
    // ShowDamageController.ShowDamage.
    std::function<void(int damage, bool crit, const engine::Vector3& pos)> showDamage;
    // InputManager.smoothType: the battle view's turn smoothing.
    std::function<void(SmoothType)> setTurnSmoothing;
    // GuiManager.Show of mainUIController: the battle HUD.
    std::function<void()> showBattleHud;
    // AutoPlay.FrameUpdate of KSystem.autoPlay.
    std::function<void()> autoPlayFrame;
    // AdsManager.IsVideoAdsAvailable(REWARDED_VIDEO, WORLDMAP).
    std::function<bool()> isRewardedVideoAvailableOnMap;
    // RecommendPackMng.GetConfigRecommendSet(family): the offer family's pack table (its second
    // table), or nullptr when the family has none.
    std::function<const ConfigRecommendPack*(int family)> offerPackTable;
    // KSystem.IsGunSale and the gun's sale price, for the buy-gun box.
    std::function<bool(int gunId)> isGunSale;

    // The replay prompt restarts the battle in the loaded scene, in this order:
    // ZombiePoolManager.DeSpawnAll; Gameplay.InitBattleData, InitZombieWaves, StartInitBattle;
    // Gameplay.currZombieActive and currZombieAlive = 0; PlayerController.Replay.
    std::function<void()> despawnAllZombies;
    std::function<void()> battleInitBattleData;
    std::function<void()> battleInitZombieWaves;
    std::function<void()> battleStartInitBattle;
    std::function<void()> battleClearZombieCounts;
    std::function<void()> playerReplay;

    static GuiNeighbours& instance()
    {
        static GuiNeighbours hooks;
        return hooks;
    }
};
