// The battle HUD screen: set-up on the first frame, showing, the per-frame redraw of the player's
// bars and counts, visibility and layout, the back key, the crosshair panel and the win slow
// motion.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/Gameplay.h"
#include "game/battle/SoundManager.h"
#include "game/battle/cutscene/CutSceneManager.h"
#include "game/core/CDebug.h"
#include "game/core/Current.h"
#include "game/core/DataPlayerDefault.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigMission.h"
#include "game/data/ConfigPlayerPosition.h"
#include "game/data/ConfigWeapon.h"
#include "game/player/hud/EndlessProcessUI.h"
#include "game/player/ArmorController.h"
#include "game/player/GunController.h"
#include "game/player/MainUIEvent.h"
#include "game/player/PlayerController.h"
#include "game/player/TargetPanel.h"
#include "game/profile/BoostItems.h"
#include "game/profile/Guns.h"
#include "game/shop/OverHeatUIControl.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/ManualScale.h"
#include "game/ui/MyProgressBar.h"
#include "game/ui/QuadRadianAnim.h"
#include "game/ui/ZoomSlider.h"

namespace {

// A tweened HUD panel is hidden by shrinking it to this scale.
constexpr float kHiddenScale = 0.0001f;
// The win slow motion: its time scale and its length in real seconds.
constexpr float kLastHitTimeScale = 0.2f;
// At a time scale of 0.2, these 4 real seconds let only about 0.8 seconds of game time pass.
constexpr float kLastHitSeconds = 4.0f;

// Without a KSystem the mode reads as None, so the mode tests below simply fail instead of reading
// through a null pointer.
MissionType Kind()
{
    KSystem* system = System();
    return system ? system->missiontype : MissionType::None;
}

// Groups the three crossbow trials for the rules they share, such as losing the gun, aid kit and
// grenade buttons. The score panel is not one of these rules: OnFirstFrame shows it for the Target
// and Zombie trials but not for Bullseye.
bool IsCrossbowKind(MissionType kind)
{
    return kind == MissionType::CrossbowEventTrialTarget || kind == MissionType::CrossbowEventTrialZombie ||
           kind == MissionType::CrossbowEventTrialBullseye;
}

// Switches the object together with its whole subtree. A reference that resolves to nothing is
// skipped, so callers need no check of their own.
void SetActive(const engine::Ref<engine::GameObject>& object, bool value)
{
    if (engine::GameObject* go = object.Get())
        go->SetActiveRecursively(value);
}

void SetLabel(const engine::Ref<engine::UILabel>& label, const std::string& text)
{
    if (engine::UILabel* l = label.Get())
        l->text(text);
}

// Only the scale changes and the object stays active. Whoever shows it again needs its former
// scale, which therefore has to be read before this call.
void Shrink(engine::GameObject* go)
{
    if (go)
        go->transform()->localScale(engine::Vector3(kHiddenScale, kHiddenScale, kHiddenScale));
}

float StartSizeOf(const engine::Ref<engine::ParticleSystem>& effect)
{
    const engine::ParticleSystem* p = effect.Get();
    return p ? p->startSize : 0.0f;
}

void HideEffect(const engine::Ref<engine::ParticleSystem>& effect)
{
    if (engine::ParticleSystem* p = effect.Get())
        p->gameObject()->SetActive(false);
}

// The shift is relative to where the object stands now, so repeated calls add up. The depth is
// left as it was.
void Move(const engine::Ref<engine::Transform>& t, float dx, float dy)
{
    if (engine::Transform* tr = t.Get()) {
        const engine::Vector3 at = tr->localPosition();
        tr->localPosition(engine::Vector3(at.x + dx, at.y + dy, at.z));
    }
}

// Looks up the row for the current scene and the player's position index. The result is null when
// the system or the table is absent, so callers must test it.
const ConfigPlayerPositionRecord* PlayerPositionRow()
{
    KSystem* system = System();
    ConfigPlayerPosition* table = ConfigManager::instance().configPlayerPos();
    return system && table
               ? table->GetConfigBySceneId(static_cast<int32_t>(system->curSceneID), system->GetPlayerPosIndex())
               : nullptr;
}

// When a ManualScale component is attached its flag decides alone, even if it is false. The
// GuiManager's own flag counts only without one.
bool IsScale34()
{
    GuiManager* gui = GuiManager::Existing();
    if (!gui)
        return false;
    if (const ManualScale* scale = gui->manualScale.Get())
        return scale->isScale;
    return gui->isScale;
}

} // namespace

void MainUIEvent::Init()
{
    CDebug::Log("MainUIEvent Init()");
}

// Meant to run once per HUD. A second run would save the already shrunken alert scale as the
// normal one, and the relative moves near the end would shift the buttons again. The steps also
// depend on their order: the gun is read before the shot length, and the late mode step overrides
// buttons set earlier.
void MainUIEvent::OnFirstFrame()
{
    KSystem* system = System();
    const MissionType kind = Kind();
    // 1.
    countFireRateState = eCountFireRate::End;
    countFireRate = 0.0f;
    tt = engine::Time::time();
    // 2.
    if (EffectPoolManager* effects = EffectPoolManager::instance())
        for (const std::string* path : {&effectBehitVenom, &effectBehitToad})
            if (!path->empty())
                effects->InitEff(*path, 5);
    // 3.
    isFireBtnPressed = false;
    player = system ? system->player : engine::Ref<PlayerController>();
    // The gun in the first slot must be known before step 4, because the shot length depends on
    // its item id. It may be null, in which case that step works with id 0.
    gunConfigCur = system ? GetCurEquipedGun(*system, DataPlayerDefault::Default_SlotEqui1) : nullptr;
    // 4. The shot reaches farther on the long-range maps, and across the whole China Town street.
    lenghtTest = 45.0f;
    // On Slum and RailRoad the length becomes 55, except for items 5 and 16, which keep 45. With
    // no gun the id is 0, so 55 applies there too. The China Town test comes last so that its 250
    // wins over both values.
    if (system) {
        const SceneID scene = system->curSceneID;
        const int32_t item = gunConfigCur ? gunConfigCur->idItem : 0;
        if ((scene == SceneID::Slum || scene == SceneID::RailRoad) && item != 5)
            lenghtTest = item == 16 ? 45.0f : 55.0f;
        if (system->IsChinaTownMap())
            lenghtTest = 250.0f;
    }
    // 5.
    const size_t equipped = system ? system->userData.equipedItems.size() : 0;
    // With fewer than two equipped items there is nothing to switch to. Trial and Challenge hide
    // the button whatever the player carries.
    if (equipped < 2 || kind == MissionType::Trial || kind == MissionType::Challenge)
        SetActive(btnChangeGun, false);
    // 6.
    SetActive(goSpecialWeaponChallengeScore,
              kind == MissionType::CrossbowEventTrialTarget || kind == MissionType::CrossbowEventTrialZombie);
    // All three crossbow trials reset the score and lose the change, aid, grenade and rage
    // controls. Only the Zombie trial also shows an objective text, so there the score is placed
    // at 190, beneath the objective at 225.
    if (IsCrossbowKind(kind)) {
        if (kind == MissionType::CrossbowEventTrialZombie) {
            if (engine::UILabel* objective = ChallengeObjective.Get())
                objective->transform()->localPosition(engine::Vector3(0.0f, 225.0f, 0.0f));
            if (engine::GameObject* score = goSpecialWeaponChallengeScore.Get())
                score->transform()->localPosition(engine::Vector3(0.0f, 190.0f, 0.0f));
        }
        specialWeaponChallengeScore = 0;
        // Adding zero leaves the score alone but writes the label and lays out its icon, so the
        // panel reads 0 before the first hit.
        AddSpecialWeaponTrialScore(0);
        SetActive(btnChangeGun, false);
        SetActive(btnAidKit, false);
        SetActive(btnGrenades, false);
        if (QuadRadianAnim* ring = powBar.Get())
            ring->gameObject()->SetActiveRecursively(false);
    }
    // 7.
    if (const ConfigPlayerPositionRecord* row = PlayerPositionRow())
        SetActive(obSwitchDir, row->SwitchL != row->SwitchR);
    // 8. The rage ring at rest.
    if (engine::GameObject* panel = powPanel.Get()) {
        // The resting position is saved here because Show may later move the panel to a fixed
        // place for modes with an objective.
        lastLocalPowPanel = panel->transform()->localPosition();
        Shrink(panel);
    }
    startPow = false;
    SetActive(goPow, false);
    HideEffect(powEffect);
    HideEffect(powFireEffect);
    HideEffect(btnAidEffect);
    HideEffect(btnGrenadeEffect);
    // Start sizes are recorded once as the reference values of the effects. An effect that is not
    // set gives 0.
    lastStartSizePowEffect = StartSizeOf(powEffect);
    lastStartSizeThumbEffect = StartSizeOf(thumbEffect);
    lastStartSizePowFireEffect = StartSizeOf(powFireEffect);
    lastStartSizeAidEffect = StartSizeOf(btnAidEffect);
    StopImmortalEffect();
    if (engine::UILabel* label = alert.Get()) {
        // Must be read before the shrink on the next line. ActiveAlert and AlertPulse start each
        // pulse from this saved scale, and would otherwise start from the hidden one.
        lastAlertLocalScale = label->transform()->localScale();
        Shrink(label->gameObject());
    }
    // 9.
    if (PlayerController* p = player.Get()) {
        // Written directly because UpdateUserInterface touches these labels only after a change
        // flag has been raised.
        SetLabel(txtAidKitCount, std::to_string(p->aidKitCount()));
        SetLabel(txtGrenadesCount, std::to_string(p->grenadesCount()));
    }
    // 10.
    UpdateCheatBoostRewardEndlessLabel();
    // 11.
    countingTimeGift = true;
    // 12.
    const bool cheat = system && system->isUseCheat && !system->IsChinaTownMap();
    // The cheat panel needs the cheat flag and is kept off the China Town map even when the flag
    // is set.
    SetActive(cheatPanel, cheat);
    // 14.
    countFireRateState = eCountFireRate::End;
    // 15.
    if (OverHeatUIControl* wear = overHeat.Get())
        wear->GetDataIngame();
    // 16.
    if (engine::Transform* capture = _btnCapture.Get())
        capture->gameObject()->SetActiveRecursively(false);
    ShowZoomSniperUI(false);
    // 17.
    if (system && system->IsChinaTownMap()) {
        if (QuadRadianAnim* ring = powBar.Get())
            ring->gameObject()->SetActiveRecursively(false);
        SetActive(btnChangeGun, false);
        SetActive(btnAidKit, false);
        SetActive(btnGrenades, false);
        // With the other buttons gone on this map, the reload button moves 180 units to the left.
        Move(UIPanelStatic_BTRightPanel_BtnReloadGun, -180.0f, 0.0f);
    } else {
        // This is the exact opposite of the conditions under which steps 5 and 6 hide the button,
        // so it cannot bring back one they removed. A change here has to be made there as well.
        if (kind != MissionType::Trial && kind != MissionType::Challenge && !IsCrossbowKind(kind) && equipped > 1)
            SetActive(btnChangeGun, true);
        if (kind == MissionType::AR) {
            if (QuadRadianAnim* ring = powBar.Get())
                ring->gameObject()->SetActiveRecursively(false);
            // Overrides step 7, which may have just shown the direction switch because the
            // position row has different sides.
            SetActive(obSwitchDir, false);
            SetActive(btnFireAR, true);
            // The plane-scanning bar is the AR missions' alone: the template keeps it hidden.
            if (engine::UIProgressBar* bar = ScanningProgress.Get())
                if (engine::Transform* group = bar->transform()->parent())
                    group->gameObject()->SetActive(true);
            // Forced, so that 0% is written even if updates of the bar are currently blocked.
            UpdateScanningProgress(0.0f, true);
            HideObjsForARBattle();
        }
        if (engine::Transform* scope = sniperZoom.Get())
            scope->gameObject()->SetActiveRecursively(false);
        if (ZoomSlider* slider = zoomSlider.Get())
            slider->gameObject()->SetActiveRecursively(false);
    }
    // 18.
    AutoScale34();
}

// Resets the animated values, not the bars themselves. From zero, the armour value jumps to the
// real amount on its next update, while the mission progress climbs towards the kill count.
void MainUIEvent::Show()
{
    valueCurrentZombieDestroyed = 0.0f;
    valueCurrentArmor = 0.0f;
    valueCurrentPowDamage = 0.0f;
    const MissionType kind = Kind();
    if (EndlessProcessUI* endless = endlessProcess.Get())
        endless->gameObject()->SetActive(kind == MissionType::Endless);
    SetActive(ARScore, kind == MissionType::AR);
    // These modes have an objective text near the top of the HUD's centre column. The same flag
    // moves the rage panel below.
    const bool objective = kind == MissionType::Challenge || kind == MissionType::Normal ||
                           kind == MissionType::Trial || kind == MissionType::Sniper ||
                           kind == MissionType::CrossbowEventTrialZombie;
    if (engine::UILabel* label = ChallengeObjective.Get())
        label->gameObject()->SetActive(objective);
    // An absolute position, so calling Show again does not move the panel any further.
    if (objective)
        if (engine::GameObject* panel = powPanel.Get())
            panel->transform()->localPosition(engine::Vector3(0.0f, -140.0f, 0.0f));
    if (KSystem* system = System())
        system->isHoldPauseButton = false;
}

// Hides by scaling to zero instead of deactivating. The object stays active in the hierarchy, so
// ShowTargetPanel and HideTargetPanel can still start their routines while the HUD is hidden this
// way.
void MainUIEvent::VisibleAll(bool istrue)
{
    transform()->localScale(istrue ? engine::Vector3::one() : engine::Vector3::zero());
}

// Re-anchors only the direct children of the two roots that carry a widget. Deeper widgets are not
// visited here.
void MainUIEvent::UpdateAnchor()
{
    for (engine::GameObject* root : {anchorRoot1.Get(), anchorRoot2.Get()}) {
        if (!root)
            continue;
        for (engine::Transform* child : root->transform()->children())
            if (engine::UIWidget* widget = child->gameObject()->GetComponent<engine::UIWidget>())
                widget->UpdateAnchors();
    }
}

// Runs last in the set-up, and its shifts add to the earlier ones. On the China Town map the
// reload button ends 180 - 40 = 140 units left of where it started. The capture button differs: it
// gets a fixed x of -40.
void MainUIEvent::AutoScale34()
{
    if (!IsScale34())
        return;
    if (engine::Transform* panel = UIPanelStatic_BTRightPanel.Get())
        panel->localScale(engine::Vector3(0.9f, 0.9f, 1.0f));
    Move(UIPanelStatic_BTRightPanel_BtnChangGun, 40.0f, -10.0f);
    Move(UIPanelStatic_BTRightPanel_BtnReloadGun, 40.0f, -10.0f);
    Move(UIPanelStatic_BTRightPanel_FireBtnPanel, 40.0f, -10.0f);
    if (engine::Transform* capture = _btnCapture.Get()) {
        const engine::Vector3 at = capture->localPosition();
        capture->localPosition(engine::Vector3(-40.0f, at.y, at.z));
    }
}

// The value is taken off currentTimeGift, which never drops below zero: 10 less 15 leaves 0.
void MainUIEvent::PlusTimeGift(float value)
{
    currentTimeGift -= value;
    if (currentTimeGift < 0.0f)
        currentTimeGift = 0.0f;
}

// Losses drain smoothly and gains show at once. The drain runs at a fifth of the total per second:
// with a total of 100, a drop from 100 to 60 takes two seconds. A step that passes the real value
// is corrected on the next frame. Without armour the total is 0 and the bar is set to empty, with
// no division.
void MainUIEvent::UpdateArmorBar()
{
    PlayerController* p = player.Get();
    const ArmorController* worn = p ? p->armor.Get() : nullptr;
    const int32_t total = worn ? worn->totalArmor : 0;
    const float real = worn ? static_cast<float>(worn->currentArmor) : 0.0f;
    if (valueCurrentArmor > real)
        valueCurrentArmor -= engine::Time::deltaTime() * static_cast<float>(total) / 5.0f;
    else
        valueCurrentArmor = real;
    if (MyProgressBar* bar = armorBar.Get())
        bar->value(total != 0 ? valueCurrentArmor / static_cast<float>(total) : 0.0f);
}

// Health, ammunition and item counts are redrawn only when the player or gun has raised a change
// flag, and the flag is cleared here. Anything that changes one of these numbers must raise its
// flag, or the HUD keeps showing the old one. The AR reset button has no flag and is checked on
// each call.
void MainUIEvent::UpdateUserInterface()
{
    PlayerController* p = player.Get();
    KSystem* system = System();
    if (!p)
        return;
    // 1. Health. A player without hit points shows an empty bar rather than dividing by zero.
    if (p->isChangeHP) {
        const int32_t maxHP = p->maxHP();
        const float fraction = maxHP > 0 ? static_cast<float>(p->curHP()) / static_cast<float>(maxHP) : 0.0f;
        if (MyProgressBar* bar = HP_Bar.Get())
            bar->value(fraction);
        Gameplay* battle = Gameplay::Find();
        // Two thresholds apply. At 25 of 100 hit points the fraction is 0.25, which starts the
        // warning flashes and sound. At 15 of 100 it is 0.15, which also brings up the grenade and
        // aid hints.
        if (fraction <= 0.3f) {
            if (battle)
                battle->isPlayerLowHP = true;
            if (SoundManager* sound = SoundManager::instance())
                sound->PlayerLowHP(fraction);
            // Collected once, on the first low-health change. Inactive children must be included,
            // because each flash switches its own object off when it ends.
            if (tweenColorList.empty())
                if (engine::GameObject* group = tweealphLowHPOB.Get())
                    for (engine::TweenColor* tween : group->GetComponentsInChildren<engine::TweenColor>(true))
                        tweenColorList.emplace_back(tween);
            for (const auto& ref : tweenColorList) {
                engine::TweenColor* tween = ref.Get();
                // The tip can be among the collected tweens, but it has to stay visible while
                // health is low, so it must not get the callback that switches the others off. It
                // is started separately below.
                if (!tween || tween == tweenLowHPTip.Get())
                    continue;
                tween->gameObject()->SetActive(true);
                tween->ResetToBeginning();
                tween->PlayForward();
                // The callback holds a reference rather than a raw pointer, so it does nothing if
                // the object is gone by the time the tween ends.
                engine::Ref<engine::GameObject> owner(tween->gameObject());
                tween->SetOnFinished([owner] {
                    if (engine::GameObject* go = owner.Get())
                        go->SetActive(false);
                });
            }
            if (engine::TweenColor* tip = tweenLowHPTip.Get()) {
                tip->gameObject()->SetActive(true);
                tip->ResetToBeginning();
                tip->PlayForward();
            }
            if (fraction <= 0.2f)
                CheckActiveGrenadeAndAidEffect();
            // Has to follow the hint check above, which also runs at zero health and could
            // otherwise leave the hints on for a dead player.
            if (p->curHP() < 1) {
                SetActiveBtnAidEffect(false);
                SetActiveBtnGrenadeEffect(false);
            }
        } else {
            if (battle)
                battle->isPlayerLowHP = false;
            // Only the tip needs switching off, since the flashes end by themselves.
            if (engine::TweenColor* tip = tweenLowHPTip.Get())
                tip->gameObject()->SetActive(false);
        }
        p->isChangeHP = false;
    }
    // 2. Ammunition.
    GunController* held = Gun();
    if (held && held->isChangeBulletNum) {
        // Cleared before the refill below, so that if refilling or buying raises the flag again,
        // the new count is drawn on the next frame instead of being lost.
        held->isChangeBulletNum = false;
        const int32_t reserve = system ? GetCurBulletGun(*system, held->gunID) : 0;
        const int32_t clip = held->curBullet();
        SetLabel(bulletNum, std::to_string(clip) + "/" + std::to_string(reserve));
        // The gun counts as empty only when clip and reserve are both zero. A display of 0/30 just
        // needs a reload and shows no notice.
        if (clip > 0 || reserve > 0) {
            if (engine::GameObject* notice = noticeEmpty.Get())
                notice->SetActive(false);
        } else {
            const MissionType kind = Kind();
            // With the unlimited bullets boost, and in these trial modes, an empty gun is refilled
            // at no cost. This is tested before auto-buy, so nothing is bought when bullets are
            // free.
            const bool freeClip =
                (system && system->curBoostItemUsed[static_cast<size_t>(BoostItems::NoLimitBullet)]) ||
                kind == MissionType::Trial || kind == MissionType::CrossbowEventTrialTarget ||
                kind == MissionType::CrossbowEventTrialZombie;
            if (freeClip && system) {
                // One clip goes into the reserve first, because the reload that follows needs
                // something to draw from.
                AddBulletGun(*system, held->gunID, held->clipSize);
                held->DoReload();
            } else if (system && system->userData.isAutoBuyAmmo && CheckCanBuySomeBullet(*system, held->gunID)) {
                // Auto-buy goes through the same handler as the ammunition button, so both follow
                // the same purchase path.
                BtnBulletOnClick();
            } else if (engine::GameObject* notice = noticeEmpty.Get()) {
                notice->SetActiveRecursively(true);
            }
            // Written whichever of the branches above was taken, so the text is already right when
            // the notice next appears.
            SetLabel(noticeEmptyLb, system && system->userData.isAutoBuyAmmo ? "Auto buy : on" : "Auto buy : off");
        }
    }
    // 3, 4.
    if (p->isChangeAidKitCount) {
        SetLabel(txtAidKitCount, std::to_string(p->aidKitCount()));
        p->isChangeAidKitCount = false;
    }
    if (p->isChangeGrenadesCount) {
        SetLabel(txtGrenadesCount, std::to_string(p->grenadesCount()));
        p->isChangeGrenadesCount = false;
    }
    // 5.
    if (Kind() == MissionType::AR) {
        Gameplay* battle = Gameplay::Find();
        const ConfigMission* missions = ConfigManager::instance().configARMission();
        const engine::Vector3 at = p->transform()->position();
        // The distance is measured from the world origin and must exceed 50. A player at (30, 0,
        // 40) is exactly 50 away and does not get the button yet.
        const bool far = glm::length(static_cast<const glm::vec3&>(at)) > 50.0f;
        // Looks one wave ahead, so the reset button stays hidden while a bonus wave is next.
        const bool bonusNext = battle && missions && missions->IsBonusWave(battle->GetCurrentWave() + 1);
        SetActive(btnResetAR, far && !bonusNext);
    }
}

// Only requests the slow motion and tells the gun. UpdateLastHit changes the time scale on its
// next call. A request made while one is starting or running is ignored, so a second final hit
// cannot prolong it.
void MainUIEvent::SetLastHit()
{
    if (lastHit != eLastHit::None && lastHit != eLastHit::End)
        return;
    lastHit = eLastHit::Start;
    if (GunController* held = Gun())
        held->SetLastHit();
}

// Moves from Start to Run to End. Delta time is already slowed, so dividing by the scale gives
// real time back: a real frame of 0.02 seconds arrives as 0.004, and 0.004 / 0.2 is 0.02 again.
void MainUIEvent::UpdateLastHit()
{
    if (lastHit == eLastHit::Start) {
        lastHit = eLastHit::Run;
        timeLastHit = 0.0f;
        engine::Time::timeScale(kLastHitTimeScale);
    } else if (lastHit == eLastHit::Run) {
        const float scale = engine::Time::timeScale();
        // While the game is frozen at scale 0 the count stands still, which also avoids dividing
        // by zero.
        if (scale > 0.0f) {
            timeLastHit += engine::Time::deltaTime() / scale;
            if (timeLastHit >= kLastHitSeconds) {
                timeLastHit = 0.0f;
                engine::Time::timeScale(1.0f);
                lastHit = eLastHit::End;
            }
        }
    }
}

// Reacts only during the action phase and only while listBtnBack is empty, so one press does not
// also open the menu when something else is waiting for the back key.
void MainUIEvent::UpdateBackKey()
{
    KSystem* system = System();
    if (!system || !engine::Input::GetKeyDown(engine::KeyCode::Escape) || !system->listBtnBack.empty() ||
        system->gameCurState() != GameState::GAME_STATE_ACTION_PHRASE)
        return;
    // A tutorial cannot be left with this key. The player is told so, whereas during a cutscene
    // the press is dropped silently.
    if (KTutorialManager::isTutorialPlay || KTutorialManager::isActiveTutorial2 ||
        KTutorialManager::isActiveTutorial3) {
        system->ShowNotify(std::string("In tutorial mode, can't exit."));
        return;
    }
    if (CutSceneManager::isPlayingCutScene)
        return;
    // The menu must not open over the end of the game, the revive question or the introduction of
    // a new zombie.
    if (!system->isGameEnded && !system->isGameAskRevive && !system->isOpenIntroNewZombie)
        IGMBtnOnClick();
}

// Everything is read after the wait, so a gun switched during the delay is the one whose crosshair
// appears.
engine::Routine MainUIEvent::SetVisibleTargetPanel(float delay, bool visible)
{
    co_await engine::WaitSeconds(delay);
    GunController* held = Gun();
    // A gun that brings its own direction line uses that one. Otherwise the HUD's line is taken.
    engine::GameObject* line =
        held && held->directionLineForCrossbow ? held->directionLineForCrossbow.Get() : directionLine.Get();
    if (visible) {
        // The crosshair type is chosen first and sized afterwards, because UpdateTaget works on
        // the panel that UpdateGunType sets up.
        UpdateGunType();
        UpdateTaget();
        const bool playing = CutSceneManager::isPlayingCutScene;
        if (line)
            line->SetActive(held && held->gunID == 18 && !playing);
    } else {
        if (TargetPanel* panel = targetPanel.Get())
            panel->DisableAll();
        SetActive(TargetAutoAim, false);
        if (line)
            line->SetActive(false);
    }
}

// The flag records the wish even when the HUD is inactive. The routine itself starts only on an
// active object.
void MainUIEvent::ShowTargetPanel(float delay)
{
    targetPanelShown = true;
    if (gameObject()->activeInHierarchy())
        StartRoutine(SetVisibleTargetPanel(delay, true));
}

void MainUIEvent::HideTargetPanel(float delay)
{
    targetPanelShown = false;
    if (gameObject()->activeInHierarchy())
        StartRoutine(SetVisibleTargetPanel(delay, false));
}

// Takes the held gun's row, then the default gun's, and changes nothing if neither exists. The
// normal crosshair and the auto-aim marker exclude each other, so switching one on always switches
// the other off.
void MainUIEvent::UpdateGunType()
{
    GunController* held = Gun();
    KSystem* system = System();
    gunConfigCur = held ? held->gunConfig : nullptr;
    if (!gunConfigCur && system)
        gunConfigCur = GetDefaultGun(*system);
    if (!gunConfigCur)
        return;
    TargetPanel* panel = targetPanel.Get();
    engine::GameObject* autoAim = TargetAutoAim.Get();
    if (!panel || !autoAim)
        return;
    if (static_cast<GunType>(gunConfigCur->gunType) != GunType::AutoAim) {
        panel->SetTypeTarget(*gunConfigCur);
        autoAim->SetActiveRecursively(false);
    } else {
        panel->DisableAll();
        autoAim->SetActiveRecursively(true);
    }
}

void MainUIEvent::ShowZoomButton(bool scoped)
{
    SetActive(btnZoom, scoped);
}

// Turns the gun's current radius into the crosshair spread, five units for each unit of radius: 12
// gives 60. Nothing is done in the Map scene.
void MainUIEvent::UpdateTaget()
{
    KSystem* system = System();
    if (system && system->curSceneID == SceneID::Map)
        return;
    GunController* held = Gun();
    TargetPanel* panel = targetPanel.Get();
    if (!held || !panel)
        return;
    const float value = held->curRadius * 5.0f;
    // A value that is not a number would spoil the crosshair layout. The inputs are logged and the
    // last good spread stays on screen.
    if (std::isnan(value)) {
        engine::Log::Error("Wrong calculation !!! {} : {} : {} : {}", held->curAccuracy, held->minAccuracy,
                           held->maxAccuracy, held->curRadius);
        return;
    }
    panel->UpdateAccuracy(value);
}

// The picture and the wear display change together, and only if the gun's sprite name is in
// listSpriteGunInGame. For an unknown id or an unlisted sprite both keep showing the previous gun.
void MainUIEvent::UpdatePicGun(int32_t idGun)
{
    const ConfigWeapon* guns = ConfigManager::instance().configItem();
    const ItemConfig* row = guns ? guns->GetConfigByID(idGun) : nullptr;
    if (!row)
        return;
    for (const std::string& sprite : listSpriteGunInGame) {
        if (sprite != row->picName)
            continue;
        if (engine::UISprite* picture = gunPicIngame.Get())
            picture->spriteName(sprite);
        if (OverHeatUIControl* wear = overHeat.Get())
            wear->RefreshInGame(idGun);
        return;
    }
}
