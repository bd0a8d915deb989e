// The battle HUD's buttons: the click router by the touched object's name, each button's action,
// the aid-kit and grenade highlights, the scope view, the stand-point switch rules and the
// developer row.
#include "DeveloperBuild.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "game/battle/Gameplay.h"
#include "game/battle/PauseGameUI.h"
#include "game/core/CDebug.h"
#include "game/core/Current.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigPlayerPosition.h"
#include "game/data/ConfigSwitchDirection.h"
#include "game/dev/DeveloperScreens.h"
#include "game/player/hud/GuiSpawnZombieController.h"
#include "game/player/hud/MainUIController.h"
#include "game/player/GunController.h"
#include "game/player/MainUIEvent.h"
#include "game/player/PlayerController.h"
#include "game/player/ReviveUIController.h"
#include "game/profile/GunWear.h"
#include "game/profile/Guns.h"
#include "game/profile/ProfileSave.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/services/GetSocialManager.h"
#include "game/tutorial/AutoPlay.h"
#include "game/ui/GuiManager.h"
#include "game/ui/GuiMovingSettingController.h"
#include "game/ui/QuadRadianAnim.h"
#include "game/ui/TextChangeEff.h"
#include "game/ui/UIResultControl.h"
#include "game/ui/ZoomSlider.h"

namespace {

// The daily task of ammunition bought in battle (DailyQuestType BuyBulletInBattle).
constexpr int kBuyBulletInBattle = 2;
// Zombies on stage from which a low-health player is pointed at the grenade before the aid kit.
constexpr int32_t kManyZombies = 6;

// Without a KSystem the type reads None, so the tests for special missions below fail and the
// ordinary path is taken.
MissionType Kind()
{
    KSystem* system = System();
    return system ? system->missiontype : MissionType::None;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool value)
{
    if (engine::GameObject* go = object.Get())
        go->SetActiveRecursively(value);
}

// Every tween of the object and its children (inactive ones too), each reset, played forward and
// switching its own object off when it ends.
void PlayOnce(std::vector<engine::Ref<engine::UITweener>>& cache, engine::GameObject* root)
{
    if (!root)
        return;
    // The tweens are gathered once into the caller's cache and reused, so one added to the object
    // later is not played. An empty cache is searched again at the next call.
    if (cache.empty())
        for (engine::UITweener* tween : root->GetComponentsInChildren<engine::UITweener>(true))
            cache.emplace_back(tween);
    for (const auto& ref : cache) {
        engine::UITweener* tween = ref.Get();
        if (!tween)
            continue;
        tween->gameObject()->SetActive(true);
        tween->ResetToBeginning();
        tween->PlayForward();
        // The callback keeps a Ref and asks it again when the tween ends, because the object may
        // be gone by then.
        engine::Ref<engine::GameObject> owner(tween->gameObject());
        tween->SetOnFinished([owner] {
            if (engine::GameObject* go = owner.Get())
                go->SetActive(false);
        });
    }
}

// Whether the touched object belongs to the developer panel.
bool UnderPanel(const engine::GameObject* object, const engine::GameObject* panel)
{
    if (!object || !panel)
        return false;
    // The walk starts at the object itself, so the panel counts as being under the panel.
    for (const engine::Transform* t = object->transform(); t; t = t->parent())
        if (t->gameObject() == panel)
            return true;
    return false;
}

// A name missing from this list never reaches CheatAction through OnClickObject, and OnClick does
// not ask for the panel either. A new developer button needs an entry here as well as a branch in
// CheatAction.
bool IsDeveloperName(const std::string& name)
{
    static const char* const names[] = {"BtnAuto",
                                        "BtnCameraAnim",
                                        "BtnLight",
                                        "BtnEndlessNextWave",
                                        "BtnEndlessNextReward",
                                        "BtnEndlessRewardBoostCheat",
                                        "BtnMinus",
                                        "BtnCheatPow",
                                        "BtnCheatWin",
                                        "RightBtn",
                                        "LeftBtn",
                                        "UpBtn",
                                        "DownBtn",
                                        "BtnPlayerSetting",
                                        "BtnMovingSetting",
                                        "BtnShowHideSetting",
                                        "BtnSpawnZombie"};
    for (const char* each : names)
        if (name == each)
            return true;
    return false;
}

void Yaw(PlayerController& player, float yaw)
{
    // Only the yaw is given; pitch and roll are passed as 0.
    player.SetPlayerRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
}

float CurrentYaw(const PlayerController& player)
{
    return player.transform()->localEulerAngles().y;
}

} // namespace

void MainUIEvent::OnClick()
{
    // The automatic player and the tutorial name the control they press by hovering it.
    engine::GameObject* touched = engine::UICamera::hoveredObject.Get();
    if (!touched)
        touched = engine::UICamera::lastHit.Get();
    if (touched) {
        // Developer names count only on the developer panel, so a shipped widget that happens to
        // share a name never runs a developer action.
        if (IsDeveloperName(touched->name()) && !UnderPanel(touched, cheatPanel.Get()))
            return;
        // Only the name goes on from here, so the panel test has to come before this call:
        // OnClickObject cannot tell which object was touched.
        OnClickObject(touched->name());
    }
}

// Names are compared exactly, including case, and an unknown one does nothing. The developer names
// come last, after the shipped buttons.
void MainUIEvent::OnClickObject(const std::string& name)
{
    if (name == "BtnPow")
        BtnPowOnClick();
    else if (name == "IGMBtn")
        IGMBtnOnClick();
    else if (name == "ReloadBtn")
        ReloadBtnOnClick();
    else if (name == "BtnBullet")
        BtnBulletOnClick();
    else if (name == "BtnChangeGun")
        BtnChangeGunOnClick();
    else if (name == "BtnGrenades")
        BtnGrenadesOnClick();
    else if (name == "BtnAidKit")
        BtnAidKitOnClick();
    else if (name == "SwitchBtn")
        SwitchBtnOnClick();
    else if (name == "BtnCapture")
        BtnCaptureOnClick();
    else if (name == "SpAbFireBtn") {
        CDebug::Log(name);
        UseFireSpAb();
    } else if (name == "SpAbIceBtn") {
        CDebug::Log(name);
        UseNovaSpAb();
    } else if (name == "SpAbLightningBtn") {
        CDebug::Log(name);
        UseLightningSpAb();
    } else if (IsDeveloperName(name))
        CheatAction(name);
}

void MainUIEvent::StopGunAnimation()
{
    if (GunController* held = Gun())
        held->StopShotting();
}

void MainUIEvent::ReloadBtnOnClick()
{
    GunController* held = Gun();
    KSystem* system = System();
    if (!held)
        return;
    // Ammunition is bought first only when fewer than 1 bullet is left, the player has automatic
    // buying on and the purchase is possible. With 1 bullet left the reload starts directly.
    if (system && GetCurBulletGun(*system, held->gunID) < 1 && system->userData.isAutoBuyAmmo &&
        CheckCanBuySomeBullet(*system, held->gunID))
        BtnBulletOnClick();
    held->DoReload();
}

void MainUIEvent::BtnBulletOnClick()
{
    // This trial mission sells no ammunition, so the press ends before anything is touched.
    if (Kind() == MissionType::CrossbowEventTrialBullseye)
        return;
    GunController* held = Gun();
    KSystem* system = System();
    if (!held || !system)
        return;
    // These fields are static and shared by the text effects, so they are set before the purchase
    // changes any number. Without a marker object the previous position stays.
    TextChangeEff::isShowAtPos = true;
    if (engine::GameObject* at = posShowBuyBullet.Get())
        TextChangeEff::posShow = at->transform()->position();
    BuySomeBullet(*system, held->gunID);
    DailyQuestManager::Counter(kBuyBulletInBattle, 1);
    DailyQuestManager::BuyBullet = true;
    held->isChangeBulletNum = true;
    held->CheckAndReload();
}

void MainUIEvent::BtnChangeGunOnClick()
{
    GunController* held = Gun();
    if (!held)
        return;
    held->ChangeGun();
    KSystem* system = System();
    int32_t first = 0;
    // Looks up the item under key 0 with find, since operator[] would add an entry to the player's
    // data. With no entry or no system, first stays 0 and the ring is switched on unless the
    // mission is AR.
    if (system)
        if (auto it = system->userData.equipedItems.find(0); it != system->userData.equipedItems.end())
            first = it->second;
    if (first != 17 && Kind() != MissionType::AR)
        if (QuadRadianAnim* ring = powBar.Get())
            ring->gameObject()->SetActive(true);
}

void MainUIEvent::BtnGrenadesOnClick()
{
    SetActiveBtnGrenadeEffect(false);
    PlayerController* p = player.Get();
    if (!p)
        return;
    // The total counts a grenade only when one was really thrown: the player had one and either
    // spent it or the hands started the throw.
    const int32_t before = p->grenadesCount();
    GunController* held = Gun();
    const TwoHandStatus status = held ? held->handStatus : TwoHandStatus::None;
    p->ThrowGrenades(grenadeCountEffect.Get());
    const bool throwing = held && held->handStatus != status &&
                          (held->handStatus == TwoHandStatus::TakeGunDownThrowGrenades ||
                           held->handStatus == TwoHandStatus::ThrowGrenadesStart);
    if (before > 0 && (p->grenadesCount() < before || throwing))
        if (KSystem* system = System())
            IncreaseTrackingTotalGrenadesUsed(*system, 1);
}

void MainUIEvent::PlayAidEffect()
{
    PlayerController* p = player.Get();
    // Nothing plays when there is no kit to spend or no health to restore.
    if (!p || p->aidKitCount() < 1 || p->curHP() >= p->maxHP())
        return;
    if (engine::GameObject* effect = aidCountEffect.Get()) {
        effect->SetActive(true);
        PlayOnce(aidCountEffectTween, effect);
    }
    PlayOnce(tweealphRestoreHPOBTween, tweealphRestoreHPOB.Get());
}

void MainUIEvent::BtnAidKitOnClick()
{
    SetActiveBtnAidEffect(false);
    // The effect goes before the kit is used, because PlayAidEffect tests the kit count and the
    // missing health. After the last kit is spent the count would be 0 and the effect would be
    // skipped.
    PlayAidEffect();
    PlayerController* p = player.Get();
    if (!p)
        return;
    const int32_t before = p->aidKitCount();
    p->UseAidKid(aidCountEffect.Get(), tweealphRestoreHPOB.Get());
    // Counted only when a kit was spent.
    if (p->aidKitCount() < before)
        if (KSystem* system = System())
            IncreaseTrackingTotalAidKitUsed(*system, 1);
}

void MainUIEvent::SetActiveBtnAidEffect(bool active)
{
    engine::ParticleSystem* effect = btnAidEffect.Get();
    KSystem* system = System();
    if (!effect || effect->gameObject()->activeSelf() == active || !system || system->userData.aidKitCount < 1)
        return;
    effect->gameObject()->SetActive(active);
    effect->startSize = lastStartSizeAidEffect;
}

void MainUIEvent::SetActiveBtnGrenadeEffect(bool active)
{
    engine::ParticleSystem* effect = btnGrenadeEffect.Get();
    // A highlight already in the wanted state is left alone, so its particle size is set only on a
    // change.
    if (!effect || effect->gameObject()->activeSelf() == active)
        return;
    effect->gameObject()->SetActive(active);
    effect->startSize = lastStartSizeAidEffect;
}

void MainUIEvent::CheckActiveGrenadeAndAidEffect()
{
    KSystem* system = System();
    if (!system)
        return;
    const int32_t grenades = system->userData.grenadesCount;
    const int32_t kits = system->userData.aidKitCount;
    // With neither item there is nothing to point at. Otherwise the one the player owns is lit: 0
    // grenades and 2 kits light the kit, 3 grenades and 0 kits the grenade.
    if (grenades == 0 && kits == 0)
        return;
    if (grenades == 0) {
        SetActiveBtnAidEffect(true);
    } else if (kits == 0) {
        SetActiveBtnGrenadeEffect(true);
    } else {
        Gameplay* battle = Gameplay::Find();
        // With both in stock the crowd decides: 6 active zombies light the grenade, 5 light the
        // kit, and so does a missing battle. This method only switches highlights on;
        // DisableGrenadeAndAidEffect switches them off.
        if (battle && battle->currZombieActive >= kManyZombies)
            SetActiveBtnGrenadeEffect(true);
        else
            SetActiveBtnAidEffect(true);
    }
}

void MainUIEvent::DisableGrenadeAndAidEffect()
{
    SetActiveBtnAidEffect(false);
    SetActiveBtnGrenadeEffect(false);
}

void MainUIEvent::ShowZoomSniperUI(bool isShow)
{
    // The listed objects go the opposite way to the scope panel, so one call serves both entering
    // and leaving the zoom.
    for (const auto& object : lsHideForSniperZoom)
        if (engine::GameObject* go = object.Get())
            go->SetActive(!isShow);
    if (engine::Transform* panel = sniperZoom.Get())
        panel->gameObject()->SetActive(isShow);
    // The fire button's background is drawn above sorting order 0 while zoomed and below it
    // otherwise.
    if (engine::Renderer* background = btnFireBG.Get())
        background->sortingOrder = isShow ? 1 : -1;
    if (ZoomSlider* slider = zoomSlider.Get())
        slider->Zoom(isShow);
    SetActive(btnChangeGun, false);
}

void MainUIEvent::BtnZoom()
{
    if (GunController* held = Gun())
        held->SniperZoom();
}

void MainUIEvent::SetZoomValue(float value)
{
    // The value is kept even when there is no slider to show it.
    zoomValue = value;
    if (engine::UISlider* slider = sendSlider.Get())
        slider->value(value);
}

void MainUIEvent::AutoHideSlider(engine::UISlider* slider)
{
    if (!slider)
        return;
    // The fraction is cut at five decimal places, so a nearly empty slider hides its foreground
    // instead of leaving a sliver.
    if (engine::UIWidget* fore = slider->foregroundWidget.Get())
        fore->gameObject()->SetActiveRecursively(static_cast<int64_t>(slider->value() * 100000.0f) != 0);
}

void MainUIEvent::ProgressPowChange(engine::UISlider* slider)
{
    if (slider)
        if (engine::UISprite* fill = spForeProgress.Get())
            fill->fillAmount(slider->value());
}

void MainUIEvent::HideObjsToCaptureUI()
{
    for (const auto& object : _hideObjsWhenCaptureUI)
        if (engine::GameObject* go = object.Get())
            go->SetActive(false);
}

void MainUIEvent::ShowObjsWhenCompleteCaptureUI()
{
    // No earlier state is remembered: each listed object is switched on, even one that was off
    // before HideObjsToCaptureUI. Only objects that belong on screen outside a capture fit in this
    // list.
    for (const auto& object : _hideObjsWhenCaptureUI)
        if (engine::GameObject* go = object.Get())
            go->SetActive(true);
}

int32_t MainUIEvent::Next360Station(float yaw) const
{
    const int32_t c = static_cast<int32_t>(yaw);
    // Moves 15 degrees back, wrapping below 0, and then takes the largest station strictly under
    // that. With stations 0, 90, 180 and 270, yaw 100 gives 85 and so station 0; without the
    // margin a player slightly past 90 would only return to 90. Yaw 5 wraps to 350 and gives 270.
    const int32_t t = c - 15 > 0 ? c - 15 : c + 345;
    int32_t best = 0;
    for (size_t i = 0; i < config360Angle.size(); ++i) {
        // The first entry counts as 0 here whatever it holds, while GetIndexForRightRotate takes
        // it as 360, the same direction seen from the other end.
        const int32_t station = i == 0 ? 0 : config360Angle[i];
        if (station < t && station > best)
            best = station;
    }
    return best;
}

// Finds the nearest station above the yaw and returns its index, not its angle. With stations 0,
// 90, 180 and 270, yaw 100 gives index 2. Yaw 300 has no station between it and 360, so index 0
// remains, which means a full turn back to the start. Yaw 360 is first brought to 0 and gives
// index 1.
int32_t MainUIEvent::GetIndexForRightRotate(float yaw) const
{
    const float y = yaw >= 360.0f ? yaw - 360.0f : yaw;
    int32_t index = 0;
    float best = 360.0f;
    for (size_t i = 0; i < config360Angle.size(); ++i) {
        const float station = i == 0 ? 360.0f : static_cast<float>(config360Angle[i]);
        if (station > y && station < best) {
            best = station;
            index = static_cast<int32_t>(i);
        }
    }
    return index;
}

void MainUIEvent::SwitchBtnFor360Map()
{
    // The cosine is positive within 90 degrees of yaw 0, so the player is turned to the opposite
    // half: yaw 60 goes to 180, yaw 200 goes to 0.
    if (PlayerController* p = player.Get())
        Yaw(*p, std::cos(CurrentYaw(*p) * 0.017453292f) > 0.0f ? 180.0f : 0.0f);
}

void MainUIEvent::SwitchBtnFor360MapV2()
{
    if (PlayerController* p = player.Get())
        Yaw(*p, static_cast<float>(Next360Station(CurrentYaw(*p))));
}

// Steps between three directions and relies on L < M < R. With 30, 90 and 150 the halves are 60
// and 120: yaw 70 goes on to 30, yaw 110 to 150, and yaw 40 or 140 returns to 90.
void MainUIEvent::SwitchBtnFor3Dir(const SwitchDirectionConfig& row)
{
    PlayerController* p = player.Get();
    if (!p)
        return;
    const float yaw = CurrentYaw(*p);
    const float leftHalf = (row.L + row.M) / 2.0f;
    const float rightHalf = (row.M + row.R) / 2.0f;
    // Within 2.5 degrees of the middle the yaw cannot tell which way to go, so the remembered side
    // decides.
    if (std::fabs(yaw - row.M) <= 2.5f) {
        Yaw(*p, isRotateLeft ? row.L : row.R);
    } else if (yaw > leftHalf && yaw < row.M) {
        Yaw(*p, row.L);
    } else if (yaw > row.M && yaw < rightHalf) {
        Yaw(*p, row.R);
    } else {
        Yaw(*p, row.M);
        // Coming back from the right makes the next turn go left, and from the left it goes right.
        // Repeated presses therefore sweep right, middle, left, middle and right again.
        isRotateLeft = yaw >= rightHalf;
    }
}

void MainUIEvent::SwitchBtnFor2Dir(const SwitchDirectionConfig& row)
{
    PlayerController* p = player.Get();
    if (!p)
        return;
    const float yaw = CurrentYaw(*p);
    // M is only the border between the two directions; a yaw exactly on it turns nowhere.
    if (yaw > row.M)
        Yaw(*p, row.L);
    else if (yaw < row.M)
        Yaw(*p, row.R);
}

void MainUIEvent::SwitchBtnOnClick()
{
    PlayerController* p = player.Get();
    KSystem* system = System();
    if (!p || !system)
        return;
    // This scene turns by the station list and needs no table row, so it is handled before the
    // lookup.
    if (system->curSceneID == SceneID::RailRoad) {
        SwitchBtnFor360MapV2();
        return;
    }
    ConfigPlayerPosition* table = ConfigManager::instance().configPlayerPos();
    const ConfigPlayerPositionRecord* row =
        table ? table->GetConfigBySceneId(static_cast<int32_t>(system->curSceneID), system->GetPlayerPosIndex())
              : nullptr;
    if (!row)
        return;
    float yaw = CurrentYaw(*p);
    // A right direction of 360 or more means the range crosses yaw 0, so small yaws are lifted by
    // a full turn before they are compared. With SwitchR 400 and SwitchM 360, yaw 20 is below 40
    // and becomes 380, which lies right of the middle and turns the player to SwitchL.
    if (row->SwitchR >= 360.0f && yaw < row->SwitchR - 360.0f)
        yaw += 360.0f;
    if (yaw > row->SwitchM)
        Yaw(*p, row->SwitchL);
    else if (yaw < row->SwitchM)
        Yaw(*p, row->SwitchR);
}

void MainUIEvent::BtnCaptureOnClick()
{
    // No capture is started once the battle has ended.
    if (KSystem::battleState == BattleState::END)
        return;
    GetSocialManager::Instance().TakeScreenshotAndShowReview();
}

void MainUIEvent::UseFireSpAb()
{
    // Each of the three abilities asks the player whether it is ready before using it, so a press
    // during its cooldown is dropped.
    if (PlayerController* p = player.Get())
        if (p->IsFireSpAbReady())
            p->UseFireSpAb();
}

void MainUIEvent::UseNovaSpAb()
{
    if (PlayerController* p = player.Get())
        if (p->IsNovaSpAbReady())
            p->UseNovaSpAb();
}

void MainUIEvent::UseLightningSpAb()
{
    if (PlayerController* p = player.Get())
        if (p->IsLightningSpAbReady())
            p->UseLightningSpAb();
}

void MainUIEvent::IGMBtnOnClick()
{
    KSystem* system = System();
    if (!system || system->isHoldPauseButton)
        return;
    GuiManager* gui = GuiManager::Existing();
    if (gui) {
        if (MainUIController* hud = gui->mainUIController.Get())
            gui->Hide(hud);
        // The manager's pause screen is preferred; without one the scene is searched, inactive
        // objects included.
        if (PauseGameUIController* pause = gui->pauseGameUIController.Get())
            gui->Show(pause);
        else if (auto* scenePause = engine::FindObjectOfType<PauseGameUIController>(true))
            gui->Show(scenePause);
    }
    // The state changes even when there is no manager and so no pause screen to show.
    system->SwitchState(GameState::GAME_STATE_IGM);
}

void MainUIEvent::UpdateCheatBoostRewardEndlessLabel()
{
    engine::GameObject* panel = cheatPanel.Get();
    engine::Transform* at = panel ? panel->transform()->Find("BtnEndlessRewardBoostCheat/Label") : nullptr;
    engine::UILabel* label = at ? at->gameObject()->GetComponent<engine::UILabel>() : nullptr;
    KSystem* system = System();
    if (!label)
        return;
    // Without a KSystem the boost reads as off.
    const bool on = system && system->isUseCheatEndlessBoostRewardRating;
    label->text(on ? "Boost ON" : "Boost OFF");
    label->color(on ? engine::Color::green() : engine::Color::white());
}

bool MainUIEvent::CheatAllowed() const
{
    // A build without developer tools answers here, before any state of the running game is read.
    if constexpr (!kDeveloperTools)
        return false;
    KSystem* system = System();
    if (!system || !system->isUseCheat || system->IsChinaTownMap())
        return false;
    // The build switch decides, never a file or a reply the game reads.
    if (developerBuild < 0)
        developerBuild = kDeveloperTools ? 1 : 0;
    // The answer is worked out once, while the field is still below 0, and reused by later calls.
    // The tests above it run each time, because the cheat switch and the map can change.
    return developerBuild == 1;
}

void MainUIEvent::RightBtnOnClick()
{
    KSystem* system = System();
    GuiManager* gui = GuiManager::Existing();
    if (!system)
        return;
    // The win is recorded before the result screen is shown. A missing screen does not stop the
    // player's step.
    system->IsWin(true);
    if (gui && gui->uiResultControl)
        gui->Show(gui->uiResultControl.Get());
    if (PlayerController* p = player.Get())
        p->StepRight();
}

void MainUIEvent::CheatAction(const std::string& name)
{
    // One gate covers each branch below. It also guarantees a KSystem, since CheatAllowed is false
    // without one, so system is used without another test.
    if (!CheatAllowed())
        return;
    KSystem* system = System();
    GuiManager* gui = GuiManager::Existing();
    PlayerController* p = player.Get();
    Gameplay* battle = Gameplay::Find();
    // Opens a screen the way the pause button does: the HUD is hidden and the game enters the same
    // state. With no manager or no screen it returns before the state changes, so the battle goes
    // on.
    auto openDeveloperScreen = [&](GuiController* screen) {
        if (!gui || !screen)
            return;
        gui->ShowController(screen, {});
        if (MainUIController* hud = gui->mainUIController.Get())
            gui->Hide(hud);
        system->SwitchState(GameState::GAME_STATE_IGM);
    };
    if (name == "BtnAuto") {
        AutoPlay* bot = system->autoPlay();
        // The assignment inside the expression flips the flag and yields its new value. Without an
        // automatic player the result is false and the label reads "OFF".
        const bool on = bot && (bot->isAutoPlayBattle = !bot->isAutoPlayBattle);
        if (engine::GameObject* panel = cheatPanel.Get())
            if (engine::Transform* status = panel->transform()->Find("BtnAuto/Status"))
                if (engine::UILabel* label = status->gameObject()->GetComponent<engine::UILabel>())
                    label->text(on ? "ON" : "OFF");
    } else if (name == "BtnCameraAnim") {
        system->cameraAnim = !system->cameraAnim;
    } else if (name == "BtnLight") {
        // One flag drives the particles, the gun's light and the label, so they change together.
        denTat = !denTat;
        if (engine::GameObject* particles = engine::GameObject::Find("Env_Particles"))
            particles->SetActive(!denTat);
        // The light inside the player's gun: the player object of the battle scene, else the
        // battle's player.
        engine::GameObject* playerObject = engine::GameObject::Find("Player(Clone)");
        if (!playerObject && p)
            playerObject = p->gameObject();
        if (playerObject)
            if (GunController* held = playerObject->GetComponentInChildren<GunController>(true))
                if (engine::Light* light = held->gameObject()->GetComponentInChildren<engine::Light>(true)) {
                    // Switching back on sets a fixed range of 5 and intensity of 3, not the values
                    // the light had before.
                    light->range = denTat ? 0.0f : 5.0f;
                    light->intensity = denTat ? 0.0f : 3.0f;
                }
        if (engine::GameObject* panel = cheatPanel.Get())
            if (engine::Transform* at = panel->transform()->Find("BtnLight/Label"))
                if (engine::UILabel* label = at->gameObject()->GetComponent<engine::UILabel>())
                    label->text(denTat ? "N" : "L");
    } else if (name == "BtnEndlessNextWave") {
        if (battle)
            battle->CheatEndCurrentWaveEndless();
    } else if (name == "BtnEndlessNextReward") {
        if (battle)
            battle->CheatNextRewardEndless();
    } else if (name == "BtnEndlessRewardBoostCheat") {
        if (battle)
            battle->CheatEndlessBoostRewardRating();
        // Refreshed after the battle's call, so the label shows the flag as that call left it.
        UpdateCheatBoostRewardEndlessLabel();
    } else if (name == "BtnMinus") {
        if (battle)
            battle->RemoveZombie();
    } else if (name == "BtnCheatPow") {
        if (p) {
            p->powed = false;
            p->dameTake = 100000;
        }
        // The display is set by hand in the same press: the ring to full scale, the glow on at its
        // kept size and the thumb effect off.
        if (QuadRadianAnim* ring = powBar.Get())
            ring->transform()->localScale(engine::Vector3::one());
        if (engine::ParticleSystem* glow = powEffect.Get()) {
            glow->gameObject()->SetActive(true);
            glow->startSize = lastStartSizePowEffect;
        }
        if (engine::ParticleSystem* thumb = thumbEffect.Get())
            thumb->gameObject()->SetActive(false);
    } else if (name == "BtnCheatWin" || name == "RightBtn") {
        RightBtnOnClick();
    } else if (name == "LeftBtn") {
        // The counterpart of RightBtnOnClick: it records a loss, shows the revive screen if there
        // is one and steps left.
        system->IsWin(false);
        if (gui && gui->reviveUIController)
            gui->Show(gui->reviveUIController.Get());
        if (p)
            p->StepLeft();
    } else if (name == "UpBtn") {
        // The data is cleared even when there is no player; only the step needs one.
        ClearData(*system);
        if (p)
            p->StepFoward();
    } else if (name == "DownBtn") {
        if (p)
            p->StepBack();
    } else if (name == "BtnMovingSetting") {
#if SP_DEVELOPER_TOOLS
        // The lookup is compiled only with the developer tools; otherwise the name is matched here
        // and nothing happens.
        openDeveloperScreen(DeveloperScreenFor(name));
#endif
    } else if (name == "BtnSpawnZombie") {
        // This dialog comes from the manager's field, which battlehud::ShowBattleScreens links at
        // the battle's set-up, and not from DeveloperScreenFor.
        if (gui)
            openDeveloperScreen(gui->guiSpawnZombieController.Get());
    } else if (name == "BtnPlayerSetting" || name == "BtnShowHideSetting") {
#if SP_DEVELOPER_TOOLS
        openDeveloperScreen(DeveloperScreenFor(name));
#endif
    }
}
