/*
 * Passes battle events on to the running HUD, so that callers need neither hold a HUD pointer nor
 * check for one. Nearly all calls go through WithHud, which looks the HUD up afresh each time and
 * drops the call when there is none. ShowBattleHud works through the screen manager instead, since
 * it is the call that brings the HUD up.
 */
#include "game/player/hud/BattleHud.h"

#include "engine/render/ParticleSystem.h"

#include "game/battle/ChallengeChecker.h"
#include "game/battle/Gameplay.h"
#include "game/player/hud/EndlessProcessUI.h"
#include "game/player/hud/MainUIController.h"
#include "game/player/MainUIEvent.h"
#include "game/results/WaveBonusDialog.h"
#include "game/ui/GuiManager.h"

namespace battlehud {

namespace {

// Runs f at once, before returning, which is why the callers' lambdas may capture their parameters
// by reference. A dropped call is not queued for a later HUD.
template <typename F> void WithHud(F&& f)
{
    if (MainUIEvent* hud = MainUIController::RunningHud())
        f(*hud);
}

} // namespace

void UpdateChallengeStatus()
{
    Gameplay* battle = Gameplay::Find();
    if (const ChallengeChecker* status = battle ? battle->GetCurChallenge() : nullptr)
        WithHud([&](MainUIEvent& hud) { hud.UpdateChallengeStatus(*status); });
}

void SetProgressVisible(bool visible)
{
    WithHud([&](MainUIEvent& hud) { hud.SetProgressVisible(visible); });
}

void ShowWaveBonus(int32_t wave)
{
    WithHud([&](MainUIEvent& hud) { hud.ShowWaveBonus(wave); });
}

void HideWaveBonus()
{
    WithHud([](MainUIEvent& hud) { hud.HideWaveBonus(); });
}

void ShrinkWaveBonus()
{
    // Scaling to zero leaves the dialog object active; whatever shows a bonus has to restore the
    // scale.
    WithHud([](MainUIEvent& hud) {
        if (WaveBonusDialog* dialog = hud.waveBonusDialog.Get())
            dialog->transform()->localScale(engine::Vector3::zero());
    });
}

void EndlessProgress(int32_t wave)
{
    WithHud([&](MainUIEvent& hud) {
        if (EndlessProcessUI* panel = hud.endlessProcess.Get())
            panel->UpdateWave(wave);
    });
}

void GiveBonusRage(float bonus)
{
    WithHud([&](MainUIEvent& hud) { hud.GiveBonusRage(bonus); });
}

void BeginDisableFireEffect()
{
    WithHud([](MainUIEvent& hud) { hud.BeginDisableFireEffect(); });
}

bool TakePlaneOvertime()
{
    // Reading the flag also clears it, so one overtime is reported to one caller. Without a HUD
    // the answer is false.
    bool overtime = false;
    WithHud([&](MainUIEvent& hud) {
        overtime = hud.detectPlane_Overtime;
        hud.detectPlane_Overtime = false;
    });
    return overtime;
}

void ActiveAlert(float time, const std::string& text, int32_t size, const std::string& colour, int32_t height)
{
    WithHud([&](MainUIEvent& hud) {
        // The cast drops the fraction: 2.9 seconds become 2, and anything below 1 becomes 0.
        hud.ActiveAlert(static_cast<int32_t>(time), text, size, colour, static_cast<float>(height));
    });
}

void StopDetectPlane()
{
    WithHud([](MainUIEvent& hud) { hud.StopDetectPlane(); });
}

void HighlightScanningProgressBar()
{
    WithHud([](MainUIEvent& hud) { hud.HighlightScanningProgressBar(); });
}

void ResetScanningProgressBar()
{
    WithHud([](MainUIEvent& hud) { hud.ResetScanningProgressBar(); });
}

void ShowBattleHud()
{
    GuiManager* gui = GuiManager::Existing();
    if (!gui)
        return;
    // The controller is searched for only while the manager has no link, and the link is kept for
    // later calls. If the search finds nothing, no screen is shown.
    if (!gui->mainUIController)
        gui->mainUIController = engine::FindObjectOfType<MainUIController>(true);
    if (MainUIController* hud = gui->mainUIController.Get())
        gui->Show(hud);
}

void DisableEffects()
{
    WithHud([](MainUIEvent& hud) { hud.DisableEffect(); });
}

void SetThumbEffect(bool active)
{
    WithHud([&](MainUIEvent& hud) {
        if (engine::ParticleSystem* thumb = hud.thumbEffect.Get())
            thumb->gameObject()->SetActive(active);
    });
}

void UpdateAnchor()
{
    WithHud([](MainUIEvent& hud) { hud.UpdateAnchor(); });
}

void BehitVenom(float seconds)
{
    WithHud([&](MainUIEvent& hud) { hud.BehitVenom(seconds); });
}

void VisibleAll(bool visible)
{
    WithHud([&](MainUIEvent& hud) { hud.VisibleAll(visible); });
}

} // namespace battlehud
