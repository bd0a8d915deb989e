// The battle HUD's mode panels: the mission-progress and boss bars, the centre alert, the endless
// wave bonus, the objective line, the crossbow score, the AR parts and the immortality effect.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "game/battle/ChallengeChecker.h"
#include "game/battle/Gameplay.h"
#include "game/core/Current.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigChallengeMission.h"
#include "game/data/ConfigEndlessReward.h"
#include "game/data/ConfigManager.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/kinds/ZombieBoss1.h"
#include "game/enemies/kinds/ZombieTroll.h"
#include "game/map/Missions.h"
#include "game/player/MainUIEvent.h"
#include "game/player/PlayerController.h"
#include "game/player/abilities/AutoAim.h"
#include "game/results/WaveBonusDialog.h"
#include "game/ui/MyProgressBar.h"

namespace {

MissionType Kind()
{
    KSystem* system = System();
    return system ? system->missiontype : MissionType::None;
}

// Unlike the recursive form, the plain one switches only the object itself, so its children keep
// their own active flags for when it is shown again.
void SetActive(const engine::Ref<engine::GameObject>& object, bool value, bool recursive = true)
{
    if (engine::GameObject* go = object.Get()) {
        if (recursive)
            go->SetActiveRecursively(value);
        else
            go->SetActive(value);
    }
}

void SetLabel(const engine::Ref<engine::UILabel>& label, const std::string& text)
{
    if (engine::UILabel* l = label.Get())
        l->text(text);
}

// A tweened HUD panel is hidden by shrinking it to this scale.
constexpr float kHiddenScale = 0.0001f;

engine::TweenPtr ScaleTo(engine::Transform* target, const engine::Vector3& to, float duration, engine::Ease ease)
{
    auto tween = engine::Tweens::DOScale(target, to, duration);
    tween->SetEase(ease);
    return tween;
}

// The handle is taken by reference and emptied, so calling this again without a new tween does
// nothing.
void Complete(engine::TweenPtr& tween)
{
    if (tween) {
        tween->Complete();
        tween.reset();
    }
}

} // namespace

// In ordinary missions the progress bar and the boss panel share one place: true shows the bar,
// false shows the boss. Some modes ignore the argument. Endless, AR and two crossbow trials hide
// both, and Challenge shows at most the progress bar.
void MainUIEvent::SetProgressVisible(bool value)
{
    const MissionType kind = Kind();
    if (kind == MissionType::Endless || kind == MissionType::AR || kind == MissionType::CrossbowEventTrialTarget ||
        kind == MissionType::CrossbowEventTrialBullseye) {
        if (MyProgressBar* bar = missionProgress.Get())
            bar->gameObject()->SetActiveRecursively(false);
        SetActive(boss, false);
        return;
    }
    if (kind == MissionType::Challenge) {
        Gameplay* battle = Gameplay::Find();
        // Without a running battle or challenge the test is false, so the bar is hidden. Only
        // clearing the map has a kill total worth showing as a bar.
        const ChallengeChecker* challenge = battle ? battle->GetCurChallenge() : nullptr;
        const bool clear = challenge && challenge->challengeType == ChallengeType::ClearTheMap;
        if (MyProgressBar* bar = missionProgress.Get())
            bar->gameObject()->SetActiveRecursively(clear);
        SetActive(boss, false);
        return;
    }
    if (MyProgressBar* bar = missionProgress.Get())
        bar->gameObject()->SetActiveRecursively(value);
    SetActive(boss, !value);
    if (!value)
        return;
    KSystem* system = System();
    const BattleConfig* row = system ? GetConfigByID(*system, system->curMissionSelect) : nullptr;
    const ConfigChallengeMission* table = ConfigManager::instance().configChallengeMission();
    const ConfigChallengeMissionRecord* challenge = row && table ? table->GetConfigByID(row->ChallengeId) : nullptr;
    // An ordinary mission can also carry a challenge row. The bar, switched on just above, is
    // taken away again unless the row's type is 1 or 7, and then neither bar nor boss panel is
    // visible.
    if (challenge && challenge->challengetype != 1 && challenge->challengetype != 7)
        if (MyProgressBar* bar = missionProgress.Get())
            bar->gameObject()->SetActiveRecursively(false);
}

// Does nothing while the bar is hidden, so the animated value waits and catches up once the bar is
// shown.
void MainUIEvent::UpdateMissionProgress()
{
    MyProgressBar* bar = missionProgress.Get();
    if (!bar || !bar->gameObject()->activeInHierarchy())
        return;
    // Looked up by name the first time the bar is visible and kept afterwards.
    if (!Thumb)
        if (engine::Transform* child = bar->transform()->Find("Thumb"))
            Thumb = child->gameObject()->GetComponent<engine::UISprite>();
    Gameplay* battle = Gameplay::Find();
    const int32_t destroyed = battle ? battle->currentZombieDestroyed : 0;
    const int32_t total = battle ? battle->totalZombie : 0;
    // The bar climbs at a fifth of the total per second. With 20 zombies that is 4 per second, so
    // one kill takes a quarter of a second. An overshoot is set back to the real count on the next
    // frame.
    if (valueCurrentZombieDestroyed < static_cast<float>(destroyed)) {
        valueCurrentZombieDestroyed += engine::Time::deltaTime() * (static_cast<float>(total) / 5.0f);
        totalFrameToFlash = 21.0f;
    } else {
        valueCurrentZombieDestroyed = static_cast<float>(destroyed);
    }
    // Counted in frames, not seconds. While the bar climbs, the count is set to 21 each frame and
    // drops to 20, which with a period of 10 keeps the thumb red. Afterwards 19 to 15 are white,
    // 14 to 10 red, 9 to 5 white and 4 to 1 red. At 0 the thumb is left white.
    if (totalFrameToFlash > 0.0f) {
        totalFrameToFlash -= 1.0f;
        const int32_t period = deltaFrameToFlash > 0 ? deltaFrameToFlash : 10;
        const bool red = static_cast<int32_t>(totalFrameToFlash) % period < period / 2;
        if (engine::UISprite* thumb = Thumb.Get())
            thumb->color(totalFrameToFlash > 0.0f && red ? redColor : whiteColor);
    }
    // With no zombies to count, the bar is left as it is rather than divided by zero.
    if (total != 0)
        bar->value(valueCurrentZombieDestroyed / static_cast<float>(total));
}

// Loss drains at half the total per second: for a boss with 1000 hit points, a hit of 250 takes
// half a second to show. A rise is shown at once. A dead boss keeps draining whatever its
// remaining points say.
void MainUIEvent::UpdateBossHeathBar()
{
    KSystem* system = System();
    ZombieBase* zombie = system ? dynamic_cast<ZombieBase*>(system->boss.Get()) : nullptr;
    if (!zombie)
        return;
    const float total = static_cast<float>(zombie->totalHP);
    const float current = static_cast<float>(zombie->curTotalHP());
    if ((zombie->isDead() && valueCurrentBossHeath > 0.0f) || valueCurrentBossHeath > current)
        valueCurrentBossHeath -= engine::Time::deltaTime() * total / 2.0f;
    else
        valueCurrentBossHeath = current;
    // Both limits keep the fraction between 0 and 1. The lower one also makes the drain end on
    // exactly 0, which the release test below relies on.
    if (valueCurrentBossHeath > total)
        valueCurrentBossHeath = total;
    if (valueCurrentBossHeath < 0.0f)
        valueCurrentBossHeath = 0.0f;
    const float shown = total != 0.0f ? valueCurrentBossHeath / total : 0.0f;
    if (MyProgressBar* bar = bossHP.Get())
        bar->value(shown);
    // The boss is let go only when its bar has run empty, so the drain can finish after its death.
    // Later calls then return at the top. A boss with no total hit points is released at once.
    if (shown == 0.0f)
        system->boss = {};
}

// A living boss with a protector shows the protector's state, and this comes before any armour of
// its own. Otherwise the two boss kinds with armour supply the value. With no boss, or one of
// another kind, the bar is empty.
void MainUIEvent::UpdateBossArmorBar()
{
    KSystem* system = System();
    engine::Component* onStage = system ? system->boss.Get() : nullptr;
    ZombieBase* zombie = dynamic_cast<ZombieBase*>(onStage);
    float value = 0.0f;
    if (zombie && zombie->protector.get() && !zombie->isDead()) {
        const ZombieBase::Protector& protector = *zombie->protector.get();
        // While regenerating, the bar fills up as the cooldown share falls: a share of 0.3 shows
        // as 0.7.
        value = protector.sm() == ZombieBase::Protector::STATE_REGEN ? 1.0f - protector.getKooldownPercent()
                                                                     : protector.getHpPercent();
    } else if (auto* boss1 = dynamic_cast<ZombieBoss1*>(onStage)) {
        value = boss1->GetCurrentArmorByPercent();
    } else if (auto* troll = dynamic_cast<ZombieTroll*>(onStage)) {
        value = troll->GetCurrentArmorByPercent();
    }
    if (MyProgressBar* bar = bossAP.Get())
        bar->value(value);
}

// The time argument counts pulses, not seconds directly, though each pulse lasts about one second.
// A count of 3 gives three pulses, and 0 still gives one, because the count is checked only after
// a pulse has grown.
void MainUIEvent::ActiveAlert(int32_t time, const std::string& str, int32_t size, const std::string& color, float y)
{
    engine::UILabel* label = alert.Get();
    if (!label)
        return;
    dem = time;
    Complete(tweenerAlert);
    label->text(str);
    label->fontSize(size);
    label->color(KUtil::HexToColor(color));
    engine::Transform* t = label->transform();
    const engine::Vector3 at = t->localPosition();
    t->localPosition(engine::Vector3(at.x, y, at.z));
    // Needs the scale saved in OnFirstFrame, which left the label shrunk out of sight.
    t->localScale(lastAlertLocalScale);
    AlertPulse();
}

// One pulse: grow for 0.5 s, hold for 0.5 s, then the next pulse or the shrink.
void MainUIEvent::AlertPulse()
{
    engine::UILabel* label = alert.Get();
    if (!label)
        return;
    // The callbacks hold a reference to the HUD and test it, since the HUD or its label may be
    // gone when they fire.
    engine::Ref<MainUIEvent> self(this);
    tweenerAlert = ScaleTo(label->transform(), engine::Vector3(2.0f, 2.0f, 0.0f), 0.5f, engine::Ease::OutSine);
    tweenerAlert->OnComplete([self] {
        MainUIEvent* hud = self.Get();
        if (!hud || !hud->alert)
            return;
        // For a count of 3 this goes to 2, 1 and 0, and the pulse that reaches 0 is the last.
        --hud->dem;
        const bool again = hud->dem > 0;
        // The wait is kept in the same handle as the growth, so a new alert can end either one.
        // The decision is captured now, so a later change of the counter does not affect this
        // hold.
        hud->tweenerAlert = engine::Tweens::DelayedCall(0.5f, [self, again] {
            MainUIEvent* h = self.Get();
            engine::UILabel* l = h ? h->alert.Get() : nullptr;
            if (!l)
                return;
            if (again) {
                // Back to the starting scale first, or the next pulse would begin fully grown and
                // not be seen to move.
                l->transform()->localScale(h->lastAlertLocalScale);
                h->AlertPulse();
            } else {
                l->transform()->localScale(engine::Vector3(kHiddenScale, kHiddenScale, kHiddenScale));
                h->tweenerAlert.reset();
            }
        });
    });
}

// Opens the dialog only for waves that have a reward row. The row fills gold and cash through its
// reference parameters.
void MainUIEvent::ShowWaveBonus(int32_t wave)
{
    int32_t gold = 0;
    int32_t cash = 0;
    const ConfigEndlessReward* table = ConfigManager::instance().configEndlessReward();
    if (!table || !table->GetRewardByWave(wave, gold, cash))
        return;
    KSystem* system = System();
    // The first-time mark needs a wave above the one stored for the player and below 46. With 40
    // stored, wave 45 is marked and wave 46 is not.
    const bool first = system && system->userData.CurrentBonusEndlessWave < wave && wave < 46;
    if (WaveBonusDialog* dialog = waveBonusDialog.Get())
        dialog->ShowWaveBonus(wave, first, gold, cash);
}

void MainUIEvent::HideWaveBonus()
{
    if (WaveBonusDialog* dialog = waveBonusDialog.Get())
        dialog->HideWaveBonus();
}

// An empty result means there is nothing to show. That holds for clearing the map outside sniper
// missions and for types not listed here.
std::string MainUIEvent::ChallengeText(const ChallengeChecker& status, bool sniper)
{
    const int32_t left = static_cast<int32_t>(status.CountTarget);
    switch (status.challengeType) {
    case ChallengeType::ClearTheMap:
        return sniper ? KUtil::GetString(5317) : std::string();
    case ChallengeType::Survive:
        return KUtil::GetString(5329) + "\n" + KUtil::SecondToShortString(static_cast<int>(status.SurviveTime));
    case ChallengeType::KillZombieByType: {
        // Extra kills must not show a negative rest: a target of 10 with 12 kills displays 0.
        const int32_t rest = static_cast<int32_t>(status.CountTarget - static_cast<float>(status.KillZombieByType));
        return KUtil::GetString(5328) + "\n" + KUtil::GetString(ZombieBase::GetStringNameId(status.killZombieType)) +
               ": " + std::to_string(rest < 0 ? 0 : rest);
    }
    case ChallengeType::KillAnyZombie:
        return KUtil::FormatComposite(KUtil::GetString(2101), {std::to_string(left - status.KillZombie)});
    case ChallengeType::FindAndKill:
        return KUtil::FormatComposite(KUtil::GetString(5501), {std::to_string(left - status.KillZombie)});
    case ChallengeType::Protect:
        return KUtil::FormatComposite(KUtil::GetString(5500), {KUtil::GetString(status.victimNameId)});
    case ChallengeType::KillZombieAsMostAsPossible:
        return KUtil::GetString(5604);
    }
    return {};
}

// An empty text leaves the label as it was instead of blanking it.
void MainUIEvent::UpdateChallengeStatus(const ChallengeChecker& status)
{
    if (!ChallengeObjective)
        return;
    const std::string text = ChallengeText(status, Kind() == MissionType::Sniper);
    if (!text.empty())
        SetLabel(ChallengeObjective, text);
}

// The score grows even when no label is set. A score of 0 only redraws, which OnFirstFrame uses
// for the first display.
void MainUIEvent::AddSpecialWeaponTrialScore(int32_t score)
{
    if (yourscore.empty())
        yourscore = KUtil::GetString(5592);
    specialWeaponChallengeScore += score;
    engine::UILabel* label = lbSpecialWeaponChallengeScore.Get();
    if (!label)
        return;
    label->text(yourscore + " " + std::to_string(specialWeaponChallengeScore));
    engine::UISprite* icon = SpecialWeaponChallengeScoreIcon.Get();
    // The label moves left by half the icon's width so that the pair is centred together. With
    // centred pivots, an icon 40 wide and a label 100 wide, the label sits at -20 and the icon at
    // 50, so they span -70 to 70.
    const int32_t halfIcon = icon ? icon->width() / 2 : 0;
    const engine::Vector3 at = label->transform()->localPosition();
    label->transform()->localPosition(engine::Vector3(static_cast<float>(-halfIcon), at.y, 0.0f));
    if (icon) {
        // The label's width is read after its new text is set, so the icon follows the number as
        // it gains digits.
        const int32_t x = -halfIcon + label->width() / 2 + halfIcon;
        icon->transform()->localPosition(engine::Vector3(static_cast<float>(x), at.y, 0.0f));
    }
}

// Listed objects are switched off without touching their children. The bullet icon and text are
// raised by 60 from wherever they stand, so each further call would raise them again.
void MainUIEvent::HideObjsForARBattle()
{
    for (const auto& object : ObjsToHideInARBattle)
        SetActive(object, false, false);
    for (engine::GameObject* go : {bulletIcon.Get(), bulletText.Get()})
        if (go) {
            const engine::Vector3 at = go->transform()->localPosition();
            go->transform()->localPosition(engine::Vector3(at.x, at.y + 60.0f, at.z));
        }
}

// Once the bar is highlighted, ordinary updates are refused so that a late one cannot overwrite
// the 100%. The force flag passes this block. The text is rounded to a whole percent: 0.456 shows
// as 46%.
void MainUIEvent::UpdateScanningProgress(float value, bool forceUpdate)
{
    if (!canUpdateScanningProgressBar && !forceUpdate)
        return;
    if (engine::UIProgressBar* bar = ScanningProgress.Get())
        bar->value(value);
    const long percent = std::lrint(value * 100.0f);
    SetLabel(ScanningText, KUtil::GetString(5556) + " " + std::to_string(percent) + "%");
}

namespace {

// Rewound before being switched, so the colour animation starts from its beginning when turned on
// and is not left halfway when turned off.
void ResetBarTween(engine::UIProgressBar* bar, bool enable)
{
    engine::UIWidget* fore = bar ? bar->foregroundWidget.Get() : nullptr;
    if (!fore)
        return;
    if (engine::TweenColor* tween = fore->gameObject()->GetComponent<engine::TweenColor>()) {
        tween->ResetToBeginning();
        tween->enabled(enable);
    }
}

} // namespace

// Blocks ordinary updates before showing the full bar. ResetScanningProgressBar must run before
// the bar follows the scan again.
void MainUIEvent::HighlightScanningProgressBar()
{
    canUpdateScanningProgressBar = false;
    if (engine::UIProgressBar* bar = ScanningProgress.Get()) {
        bar->value(1.0f);
        ResetBarTween(bar, true);
    }
    SetLabel(ScanningText, KUtil::GetString(5563) + " 100%");
}

void MainUIEvent::ResetScanningProgressBar()
{
    canUpdateScanningProgressBar = true;
    if (engine::UIProgressBar* bar = ScanningProgress.Get()) {
        bar->value(0.0f);
        ResetBarTween(bar, false);
    }
    SetLabel(ScanningText, KUtil::GetString(5556) + " 0%");
}

// Only sets the clock and clears the overtime mark. The next UpdateDetectPlaneCountdown sees the
// timer running and shows the panel.
void MainUIEvent::StartDetectPlane()
{
    detectPlane_Timer = DETECT_PLANE_TIME;
    detectPlane_Overtime = false;
}

void MainUIEvent::UpdateDetectPlaneCountdown()
{
    engine::GameObject* countdown = DetectPlaneCountdown.Get();
    if (!countdown)
        return;
    const bool running = detectPlane_Timer > 0.0f;
    // Acts only when the panel's state has to change, so the hint below is prepared once per
    // countdown instead of on every frame.
    if (running != countdown->activeSelf()) {
        countdown->SetActive(running);
        if (!running)
            if (engine::Transform* hint = countdown->transform()->Find("Hint2")) {
                // Done as the countdown is hidden: the hint is scaled to nothing and its tween
                // rewound with a delay of 3 seconds, ready to grow in when its parent is next
                // shown.
                hint->localScale(engine::Vector3::zero());
                if (engine::TweenScale* tween = hint->gameObject()->GetComponent<engine::TweenScale>()) {
                    tween->ResetToBeginning();
                    tween->delay = 3.0f;
                    tween->enabled(true);
                }
                if (engine::UILabel* label = hint->gameObject()->GetComponent<engine::UILabel>())
                    label->text(KUtil::GetString(5550));
            }
    }
    // Keeps the player's indicator hidden on every update, whether or not the countdown is still
    // running.
    if (PlayerController* p = player.Get())
        if (engine::Transform* indicator = p->indicator.Get())
            if (indicator->gameObject()->activeInHierarchy())
                indicator->gameObject()->SetActive(false);
    if (detectPlane_Timer > 0.0f) {
        detectPlane_Timer -= engine::Time::deltaTime();
        SetLabel(DetectPlaneCountdown_Minute, KSystem::ParseMinute(detectPlane_Timer));
        SetLabel(DetectPlaneCountdown_Second, KSystem::ParseSecond(detectPlane_Timer));
        // Reached on the step that passes zero: 0.01 seconds left and a frame of 0.02 give -0.01.
        // The mark is set now, and the panel goes away on the next update.
        if (detectPlane_Timer < 0.0f)
            detectPlane_Overtime = true;
    }
}

// Waves count from 0, so the crosshairs belong to wave 0 alone. In later waves the parent is
// hidden and the marks are no longer moved.
void MainUIEvent::UpdateTargetCrosshairForFirstARWave()
{
    if (Kind() != MissionType::AR)
        return;
    Gameplay* battle = Gameplay::Find();
    const bool first = battle && battle->GetCurrentWave() == 0;
    if (engine::GameObject* parent = targetCrosshairParent.Get())
        if (parent->activeSelf() != first)
            parent->SetActive(first);
    // The first-wave crosshairs are kept by the auto-aim targeting beside this component.
    AutoAimTargeting* targeting = GetComponent<AutoAimTargeting>();
    if (!first || !targeting)
        return;
    // Hands the HUD's parent object to the targeting component only if it has none, so an existing
    // choice is kept.
    if (!targeting->targetCrosshairParent)
        targeting->targetCrosshairParent = targetCrosshairParent;
    for (auto& [zombieId, crosshair] : targeting->zombieListWithTargetCrosshair)
        if (AutoTargetCrosshair* mark = crosshair.Get())
            mark->UpdateTargetPosition();
}

void MainUIEvent::PlayImmortalEffect()
{
    SetActive(immortalEff, true, false);
    SetActive(immortalEffBg, true, false);
}

// Also called during set-up, so the effect starts switched off whatever state its objects were in.
void MainUIEvent::StopImmortalEffect()
{
    SetActive(immortalEff, false, false);
    SetActive(immortalEffBg, false, false);
}

// Hiding the mission bar also halts its animation, because UpdateMissionProgress skips a bar that
// is not active.
void MainUIEvent::RelaxGame()
{
    Complete(tweenerScale);
    if (MyProgressBar* bar = missionProgress.Get())
        bar->gameObject()->SetActiveRecursively(false);
    SetActive(boss, false);
}
