#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Transform;
} // namespace engine

// What the battle and its bosses tell the running battle HUD (MainUIEvent); each does nothing
// while no battle HUD is up.
namespace battlehud {

// The challenge panel shows the running battle's challenge as it stands.
void UpdateChallengeStatus();
void SetProgressVisible(bool visible);
void ShowWaveBonus(int32_t wave);
void HideWaveBonus();
// The battle's start: the wave-bonus dialog shrunk to nothing until a bonus shows it.
void ShrinkWaveBonus();
// The endless mode's wave counter.
void EndlessProgress(int32_t wave);
void GiveBonusRage(float bonus);
void BeginDisableFireEffect();
// An alert across the HUD for `time` seconds, in the colour given as hex digits.
void ActiveAlert(float time, const std::string& text, int32_t size, const std::string& colour, int32_t height);
// A zombie the battle let out gets its arrow on the radar.
void FollowOnRadar(engine::Transform* zombie);
// The AR plane search: its timer stopped, and MainUIEvent.detectPlane_Overtime read and cleared.
void StopDetectPlane();
bool TakePlaneOvertime();
void HighlightScanningProgressBar();
void ResetScanningProgressBar();
// The battle screens of a battle set-up: main, hit overlay, shot popup, combo, radar (each
// linked from the scene when the screen manager has none yet).
void ShowBattleScreens();
// The screen manager shows the battle HUD (linking the scene's HUD controller first).
void ShowBattleHud();
// The pause screen's abandon: the HUD's effects off.
void DisableEffects();
// The cut scenes: the thumb effect on or off, the anchors laid out again, the venom hit.
void SetThumbEffect(bool active);
void UpdateAnchor();
void BehitVenom(float seconds);
// MainUIEvent.VisibleAll: the cut scenes hide the whole HUD and show it again at their end.
void VisibleAll(bool visible);

} // namespace battlehud
