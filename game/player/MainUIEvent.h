#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/physics/Physics.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game/player/BulletHit.h"
#include "game/player/GunInfos.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Renderer;
class Transform;
class TweenColor;
class UILabel;
class UIProgressBar;
class UISlider;
class UISprite;
class UITweener;
} // namespace engine
struct SwitchDirectionConfig;
struct UpgradeWeaponRecord;
class ChallengeChecker;
class EndlessProcessUI;
class GunController;
class MyProgressBar;
class OverHeatUIControl;
class PlayerController;
class QuadRadianAnim;
class TargetPanel;
class WaveBonusDialog;
class ZoomSlider;

// On the fire button: passes the toolkit's press and release to the battle screen.
class FireBtnEvent : public engine::Component
{
public:
    FireBtnEvent();
    FireBtnEvent(const FireBtnEvent& other);

    void OnPress(bool pressed);

    engine::Ref<engine::GameObject> target;
};

// Whether the fire period since the last accepted fire has elapsed.
enum class eCountFireRate : int32_t
{
    Counting = 0,
    End = 1,
};

// The battle HUD's root component, reached as GuiManager.mainUIController.mainUIEvent: the
// player's bars and counts, the buttons and their click router, the rage ring, the mode panels
// and the mission and boss bars (their operations are defined in game/player/hud/), and the shot part
// that turns a press of the fire button into resolved shots: the fire-period gate, the fire
// button's decision, the per-shot resolver with its spread and shot line, the resolvers by gun
// family, the bullet hits with their trails, and the one-shot and one-skill kill checks.
//
// The HUD never changes the player's or the gun's statistics itself: it polls their changed
// flags, redraws, clears them, and acts through the player's and the gun's operations.
class MainUIEvent : public engine::Component
{
public:
    // The state of the win slow motion.
    enum class eLastHit : int32_t
    {
        None = 0,
        Start = 1,
        Run = 2,
        End = 3,
    };

    MainUIEvent();
    MainUIEvent(const MainUIEvent& other) = default;

    void OnCreated() override;
    // Stops the spread tween, which reads and writes this HUD, when the HUD goes with its scene.
    void OnDestroyed() override;
    void OnFirstFrame() override;
    void FrameUpdate() override;

    // --- the screen (game/player/hud/MainUIEventHud.cpp)
    void Init();
    void Show();
    void Hide() {}
    void VisibleAll(bool istrue);
    void UpdateAnchor();
    void AutoScale34();
    void UpdateUserInterface();
    void UpdateArmorBar();
    void SetLastHit();
    bool IsRunLastHit() const { return lastHit != eLastHit::End; }
    void UpdateLastHit();
    void UpdateBackKey();
    bool CountingTimeGift() const { return countingTimeGift; }
    void CountingTimeGift(bool value) { countingTimeGift = value; }
    void PlusTimeGift(float value);
    engine::Routine SetVisibleTargetPanel(float delay, bool visible);

    // --- buttons and the click router (game/player/hud/MainUIEventButtons.cpp)
    // The toolkit's click on a HUD button: routed by the touched object's name.
    void OnClick();
    void OnClickObject(const std::string& name);
    void SimulateFireButtonFressed(bool pressed) { OnFireBtnPressEvent(pressed); }
    void ReloadBtnOnClick();
    void BtnBulletOnClick();
    void BtnChangeGunOnClick();
    void BtnGrenadesOnClick();
    void BtnAidKitOnClick();
    void PlayAidEffect();
    void SwitchBtnOnClick();
    void SwitchBtnFor360Map();
    void SwitchBtnFor360MapV2();
    int32_t GetIndexForRightRotate(float yaw) const;
    void SwitchBtnFor3Dir(const SwitchDirectionConfig& row);
    void SwitchBtnFor2Dir(const SwitchDirectionConfig& row);
    void BtnCaptureOnClick();
    void BtnZoom();
    void UseFireSpAb();
    void UseNovaSpAb();
    void UseLightningSpAb();
    void StopGunAnimation();
    void CheckActiveGrenadeAndAidEffect();
    void SetActiveBtnAidEffect(bool active);
    void SetActiveBtnGrenadeEffect(bool active);
    void DisableGrenadeAndAidEffect();
    void ShowZoomSniperUI(bool isShow);
    void AutoHideSlider(engine::UISlider* slider);
    void ProgressPowChange(engine::UISlider* slider);
    void HideObjsToCaptureUI();
    void ShowObjsWhenCompleteCaptureUI();
    void UpdateCheatBoostRewardEndlessLabel();
    // The yaw a stand-point switch turns to from `yaw` on the 360-degree map.
    int32_t Next360Station(float yaw) const;
    // The developer actions: each checks the developer panel's switch and a developer build.
    bool CheatAllowed() const;
    // Whether this is a developer build (the build configuration's debug flag); -1 until read.
    static inline int developerBuild = -1;
    // The developer panel's right step: the battle counts as won and the results show.
    void RightBtnOnClick();
    void CheatAction(const std::string& name);

    // --- the rage ring (game/player/hud/MainUIEventRage.cpp)
    void UpdatePowBar();
    void BtnPowOnClick();
    void GiveBonusRage(float value) { bonusRageTemp += value; }
    void BeginDisableFireEffect();
    void DisablePowEffect();
    void DisableFireEffect();
    void DisableEffect();
    bool ReadyForRage() const;
    // The ring's fill for the damage shown, the bonus, the player's maximum and the battle's
    // threshold (0 when the threshold is 0 or the maximum leaves no room above it).
    static float RageFill(float bonus, float damage, int32_t maxHP, int32_t powDamageReceived);

    // --- mode panels, progress and boss bars (game/player/hud/MainUIEventPanels.cpp)
    void SetProgressVisible(bool value);
    void UpdateMissionProgress();
    void UpdateBossArmorBar();
    void UpdateBossHeathBar();
    void ActiveAlert(int32_t time, const std::string& str, int32_t size, const std::string& color, float y);
    void AlertPulse();
    void ShowWaveBonus(int32_t wave);
    void HideWaveBonus();
    void UpdateChallengeStatus(const ChallengeChecker& status);
    void AddSpecialWeaponTrialScore(int32_t score);
    void HideObjsForARBattle();
    void UpdateScanningProgress(float value, bool forceUpdate);
    void HighlightScanningProgressBar();
    void ResetScanningProgressBar();
    void StartDetectPlane();
    void StopDetectPlane() { detectPlane_Timer = 0.0f; }
    void UpdateDetectPlaneCountdown();
    void UpdateTargetCrosshairForFirstARWave();
    void PlayImmortalEffect();
    void StopImmortalEffect();
    void RelaxGame();
    // The objective line's text for a challenge state in a mission kind; empty leaves the line.
    static std::string ChallengeText(const ChallengeChecker& status, bool sniper);

    // --- battle widgets on the HUD (game/player/hud/MainUIEventWidgets.cpp)
    void BehitVenom(float time);
    void BehitToad();

    // The gun in hand (KSystem.player.gun), or the one given to this HUD.
    GunController* Gun() const;

    // --- the fire button: press and release, and the held-fire step of every frame
    void OnFireBtnPressEvent(bool pressed);
    void UpdateHeldFire();

    // --- fire button and the per-shot resolver
    void UpdateCountFireRate();
    void FireBtnOnClick(bool isFirstTime);
    void FireDoneEvent();
    engine::Vector3 RandomPoint(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, float angle);
    void FireDoneShockWave(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, GunType gunType,
                           bool freezeBySkin);
    void FireDoneFlame(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, GunType gunType,
                       bool freezeBySkin);
    void FireDoneArrow(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, GunType gunType,
                       bool freezeBySkin);
    void FireDoneAutoAim(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, bool freezebyskin);
    void SimulateFireBtnOnClick();
    void SimulateFireDoneEvent() {}
    // The pause button and the back key: the pause screen, unless a won battle holds it.
    void IGMBtnOnClick();

    // --- resolvers by gun family
    void FireDoneNormal(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, bool& isHitFastCollider,
                        GunType gunType, bool freezebyskin);
    void FireDoneShotgun(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, bool isHitFastCollider,
                         bool freezeBySkin);
    void FireDoneLighting(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, bool isHitFastCollider,
                          GunType gunType, bool freezebyskin);
    void FireDoneMiniGrenades(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, bool isHitFastCollider,
                              bool freezeBySkin);
    // A flying crossbow arrow touched something along fromPoint -> toPoint.
    void FireDoneArrow(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, bool& isHitFastCollider,
                       GunType gunType, bool freezebyskin, engine::Transform* arrow);

    // --- bullet hits, trails and kill checks
    // True when the zombie is dead after the hit. `part` is the bone carrying the part detector;
    // `list` (when given) lets a zombie take only one hit per shot.
    bool BulletHitZombie(GunType gunType, engine::Transform* part, std::vector<engine::GameObject*>* list,
                         int32_t order, bool freezeBySkin, const engine::Vector3& pointHitFast,
                         const engine::Vector3& toPoint, const engine::Vector3& fromPoint, float trailSize);
    void BulletFreeHit(const BulletHit& bulletHit, GunType gunType, float trailSize, float raycastLength,
                       int32_t order);
    void BulletFreeHit(const engine::Vector3& fromPoint, const engine::Vector3& tranDir, GunType gunType,
                       float trailSize, int32_t order);
    void MiniGrenadesFreeHit(const engine::Vector3& fromPoint, const engine::Vector3& tranDir, GunType gunType,
                             float trailSize, int32_t order);
    void DrawBullet(const engine::Vector3& pointB, float trailSize, int32_t order);
    void DrawBullwtDelay(const engine::Vector3& pointB, float trailSize);
    engine::Routine PlayHitEffectDelay(engine::Vector3 pointhit, engine::Ref<engine::Transform> part);
    void StopNormalBulletTrail();
    void SimulateBulletFreeHit(const engine::Vector3& fromPoint, const engine::Vector3& tranDir, GunType gunType,
                               float trailSize);
    void SimulateDrawBullet(const engine::Vector3& pointB, float trailSize);
    void UpdateCheckZombieDeadAtOneShot();
    void UpdateCheckZombieDeadAtOneSkill();
    engine::Routine CheckZombieDeadAtOneShot();
    void CheckMultiKill(int32_t kills);
    // The cash of a multi kill, saturated at kMaxMultiKillCash.
    static int32_t MultiKillCash(int32_t base, int32_t kills, int32_t bias, int32_t biasReward, bool doubleGold);
    static constexpr int32_t kMaxMultiKillCash = 1000000;

    // --- HUD parts the gun calls
    void UpdateGunType();
    void ShowZoomButton(bool scoped);
    void UpdateTaget();
    void UpdatePicGun(int32_t gunID);
    void ShowTargetPanel(float delay);
    void HideTargetPanel(float delay);
    void SetZoomValue(float value);
    void UpdateLenghtTest(float length) { lenghtTest = length; }
    void UpdateLenghtTest(int32_t length) { lenghtTest = static_cast<float>(length); }

    // --- shot state
    float countFireRate = 0.0f;
    eCountFireRate countFireRateState = eCountFireRate::End;
    float tt = 0.0f;
    const UpgradeWeaponRecord* gunConfigCur = nullptr;
    float randomRadius = 0.0f;
    float minRandRadius = 0.0f;
    engine::TweenPtr tweenerMin;
    // How minRandRadius decays after each shot: to 0, linear, over 0.1 s.
    struct TweenParms
    {
        float to = 0.0f;
        float duration = 0.1f;
    };
    TweenParms parms;
    float lenghtTest = 30.0f;
    std::vector<BulletHit> bulletHits;
    std::vector<engine::GameObject*> listZBOBHitted;
    // The zombies this shot has played a hit effect on, with the count: a few per shot, kept in
    // a list that keeps its capacity (a hit adds no node).
    struct PlayedEffect
    {
        engine::GameObject* root = nullptr;
        int32_t count = 0;
    };
    std::vector<PlayedEffect> listPlayEff;
    int64_t countFrameCheckShot = 0;
    engine::Vector3 dirNextPoint;
    bool isFireBtnPressed = false;
    bool isFireBtnHovered = false;
    std::vector<engine::Vector3> listPointTrail;
    float curSizeTrail = 0.0f;
    int64_t frameDrawBullet = 0;
    float lengthEff = 1.0f;
    float minLengthEff = 0.75f;
    bool tatBullet = true;
    int64_t countFrameCheckSkill = 0;
    float percentAutoAimHitHead = 0.0f;
    float percentFlameHitHead = 0.0f;
    bool targetPanelShown = true;
    float zoomValue = 0.0f;

    engine::Ref<GunController> gun; // used when the battle has no player
    engine::Ref<TargetPanel> targetPanel;
    engine::Ref<engine::GameObject> noticeEmpty;
    engine::Ref<engine::GameObject> directionLine;

    // --- the screen
    engine::Ref<PlayerController> player;
    engine::Ref<MyProgressBar> HP_Bar;
    engine::Ref<MyProgressBar> armorBar;
    float valueCurrentArmor = 0.0f;
    engine::Ref<engine::UILabel> bulletNum;
    engine::Ref<engine::UILabel> noticeEmptyLb;
    engine::Ref<engine::UILabel> txtAidKitCount;
    engine::Ref<engine::UILabel> txtGrenadesCount;
    engine::Ref<engine::GameObject> tweealphLowHPOB;
    engine::Ref<engine::TweenColor> tweenLowHPTip;
    std::vector<engine::Ref<engine::TweenColor>> tweenColorList;
    engine::Ref<engine::UISprite> gunPicIngame;
    // Every gun picture: a picture is found by its sprite's name.
    std::vector<std::string> listSpriteGunInGame;
    engine::Ref<OverHeatUIControl> overHeat;
    engine::Ref<engine::GameObject> TargetAutoAim;
    engine::Ref<engine::Transform> UIPanelStatic_BTRightPanel;
    engine::Ref<engine::Transform> UIPanelStatic_BTRightPanel_BtnChangGun;
    engine::Ref<engine::Transform> UIPanelStatic_BTRightPanel_BtnReloadGun;
    engine::Ref<engine::Transform> UIPanelStatic_BTRightPanel_FireBtnPanel;
    eLastHit lastHit = eLastHit::None;
    float timeLastHit = 0.0f;
    float currentTimeGift = 0.0f;
    bool countingTimeGift = false;
    std::string effectBehitVenom;
    std::string effectBehitToad;
    // The objects whose children carry layout anchors (the HUD's first two children).
    engine::Ref<engine::GameObject> anchorRoot1;
    engine::Ref<engine::GameObject> anchorRoot2;

    // --- buttons
    engine::Ref<engine::GameObject> btnChangeGun;
    engine::Ref<engine::GameObject> btnAidKit;
    engine::Ref<engine::GameObject> btnGrenades;
    engine::Ref<engine::GameObject> btnFireAR;
    engine::Ref<engine::GameObject> btnResetAR;
    // The scope's button: only a gun with a scope (the sniper's) has anything for it to do.
    engine::Ref<engine::GameObject> btnZoom;
    engine::Ref<engine::GameObject> obSwitchDir;
    engine::Ref<engine::ParticleSystem> btnAidEffect;
    engine::Ref<engine::ParticleSystem> btnGrenadeEffect;
    float lastStartSizeAidEffect = 0.0f;
    engine::Ref<engine::GameObject> aidCountEffect;
    engine::Ref<engine::GameObject> grenadeCountEffect;
    std::vector<engine::Ref<engine::UITweener>> aidCountEffectTween;
    std::vector<engine::Ref<engine::UITweener>> tweealphRestoreHPOBTween;
    engine::Ref<engine::GameObject> tweealphRestoreHPOB;
    engine::Ref<engine::GameObject> posShowBuyBullet;
    engine::Ref<engine::Transform> sniperZoom;
    std::vector<engine::Ref<engine::GameObject>> lsHideForSniperZoom;
    engine::Ref<engine::Renderer> btnFireBG;
    engine::Ref<ZoomSlider> zoomSlider;
    engine::Ref<engine::UISlider> sendSlider;
    engine::Ref<engine::UISprite> spForeProgress;
    engine::Ref<engine::Transform> _btnCapture;
    std::vector<engine::Ref<engine::GameObject>> _hideObjsWhenCaptureUI;
    engine::Ref<engine::GameObject> cheatPanel;
    bool denTat = false;
    // The three-view switch's last turn came from the right (only SwitchBtnFor3Dir reads it).
    bool isRotateLeft = false;
    std::array<int32_t, 4> config360Angle{0, 106, 180, 235};

    // --- the rage ring
    engine::Ref<QuadRadianAnim> powBar;
    engine::Ref<engine::GameObject> thumbBarEffect;
    engine::Ref<engine::ParticleSystem> thumbEffect;
    engine::Ref<engine::GameObject> goPow;
    engine::Ref<engine::ParticleSystem> powEffect;
    engine::Ref<engine::ParticleSystem> powFireEffect;
    engine::Ref<engine::GameObject> powPanel;
    engine::Vector3 lastLocalPowPanel;
    engine::Ref<engine::UILabel> minuteTimePow;
    engine::Ref<engine::UILabel> secondTimePow;
    engine::Ref<engine::UILabel> milisecondTimePow;
    float lastStartSizePowEffect = 0.0f;
    float lastStartSizeThumbEffect = 0.0f;
    float lastStartSizePowFireEffect = 0.0f;
    bool startPow = false;
    float valueCurrentPowDamage = 0.0f;
    float bonusRage = 0.0f;
    float bonusRageTemp = 0.0f;
    engine::TweenPtr tweenerScale;
    engine::TweenPtr tweenerScale1;
    engine::TweenPtr tweenerScale2;
    engine::TweenPtr tweenerScale3;
    engine::TweenPtr tweenerScale4;

    // --- mode panels, progress and boss bars
    engine::Ref<MyProgressBar> missionProgress;
    engine::Ref<engine::UISprite> Thumb;
    float valueCurrentZombieDestroyed = 0.0f;
    float totalFrameToFlash = 0.0f;
    int32_t deltaFrameToFlash = 10;
    engine::Color redColor = engine::Color::red();
    engine::Color whiteColor = engine::Color::white();
    engine::Ref<engine::GameObject> boss;
    engine::Ref<MyProgressBar> bossHP;
    engine::Ref<MyProgressBar> bossAP;
    float valueCurrentBossHeath = 0.0f;
    engine::Ref<engine::UILabel> alert;
    engine::Vector3 lastAlertLocalScale = engine::Vector3::one();
    engine::TweenPtr tweenerAlert;
    int32_t dem = 0;
    engine::Ref<engine::UILabel> ChallengeObjective;
    engine::Ref<EndlessProcessUI> endlessProcess;
    engine::Ref<WaveBonusDialog> waveBonusDialog;
    engine::Ref<engine::GameObject> goSpecialWeaponChallengeScore;
    engine::Ref<engine::UILabel> lbSpecialWeaponChallengeScore;
    engine::Ref<engine::UISprite> SpecialWeaponChallengeScoreIcon;
    int32_t specialWeaponChallengeScore = 0;
    std::string yourscore;
    engine::Ref<engine::GameObject> ARScore;
    std::vector<engine::Ref<engine::GameObject>> ObjsToHideInARBattle;
    engine::Ref<engine::GameObject> bulletIcon;
    engine::Ref<engine::GameObject> bulletText;
    engine::Ref<engine::UIProgressBar> ScanningProgress;
    engine::Ref<engine::UILabel> ScanningText;
    bool canUpdateScanningProgressBar = true;
    engine::Ref<engine::GameObject> DetectPlaneCountdown;
    engine::Ref<engine::UILabel> DetectPlaneCountdown_Minute;
    engine::Ref<engine::UILabel> DetectPlaneCountdown_Second;
    static constexpr float DETECT_PLANE_TIME = 60.0f;
    float detectPlane_Timer = 0.0f;
    bool detectPlane_Overtime = false;
    engine::Ref<engine::GameObject> targetCrosshairParent;
    engine::Ref<engine::GameObject> immortalEff;
    engine::Ref<engine::GameObject> immortalEffBg;

private:
    void OnFireBtnPressMessage(const engine::MessageArg& arg);

    std::vector<engine::RaycastHit> casts_;
};
