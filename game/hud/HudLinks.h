#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Component;
class GameObject;
} // namespace engine
class WaveBonusDialog;

// What the battle HUD reaches of classes that other subsystems own and that give the HUD no
// operation of their own to call: each owner fills in its part. An empty hook does nothing, and a
// question to it is answered with the neutral value.
struct HudLinks
{
    // The current armour fraction of a boss kind with armour of its own (ZombieBoss1, ZombieTroll:
    // GetCurrentArmorByPercent); 0 for any other.
    std::function<float(engine::Component& boss)> bossArmorPercent;
    // WaveBonusDialog.ShowWaveBonus and its fade-out.
    std::function<void(WaveBonusDialog* dialog, int32_t wave, int32_t gold, int32_t cash, bool first)>
        showWaveBonusDialog;
    std::function<void(WaveBonusDialog* dialog)> hideWaveBonusDialog;
    // AutoTargetCrosshair.UpdateTargetPosition: an AR first-wave crosshair follows its zombie.
    std::function<void(engine::Component& crosshair)> updateTargetCrosshair;
    // GetSocialManager.TakeScreenshotAndShowReview.
    std::function<void()> takeScreenshotAndShowReview;
    // The developer actions of the battle controller (an endless wave ended, the last endless wave
    // reached, the boosted endless reward draw toggled).
    std::function<void()> cheatEndCurrentWaveEndless;
    std::function<void()> cheatNextRewardEndless;
    std::function<void()> cheatEndlessBoostRewardRating;
    // The light inside the player's gun: its range and intensity.
    std::function<void(float range, float intensity)> setGunLight;
    // The revive dialog (ReviveUIController) shown, as when the player dies.
    std::function<void()> showReviveDialog;
    // The developer screens GuiPlayerSettingController ("BtnPlayerSetting") and
    // UIShowHideModelControl ("BtnShowHideSetting") shown.
    std::function<void(const std::string& button)> showDeveloperScreen;
};

HudLinks& hudLinks();
