#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game/player/GunLoader.h"
#include "game/player/TwoHandStatus.h"

namespace engine {
class Animation;
class AudioSource;
class GameObject;
class Light;
class ParticleSystem;
class Transform;
} // namespace engine
class MainUIEvent;
class ZombieBase;
class ZombiePartDetectOnHit;
struct UpgradeWeaponRecord;
struct WeaponSkinRecord;

// The gun the player holds: the component of the first-person hands rig in every battle scene,
// reached as KSystem.player.gun. It loads the equipped guns, paces firing with the hands' status,
// counts each gun's clip against the profile's reserve, reloads, rolls damage, and keeps the
// spread of the gun in hand.
class GunController : public engine::Component
{
public:
    // Gun picture name to its resource folder under "Guns/".
    static const std::map<std::string, std::string>& PicNameToFolderName();
    static constexpr float AUTO_AIMHITHEAD_RATE = 15.0f;
    static constexpr float ZOOMSHOOT_WAIT_TIME = 0.6f;
    static constexpr int32_t FIELDOFVIEW_D = 10;
    static constexpr float minFieldOfView = 3.0f;
    static constexpr int32_t SENSITIVITY_D = 15;
    // Live flame projectiles.
    static inline int32_t flameCounter = 0;

    GunController();
    ~GunController() override;
    GunController(const GunController& other);
    GunController& operator=(const GunController&) = delete;

    void OnFirstFrame() override;
    void FrameUpdate() override;

    // --- loading and gun changes
    void Init(int32_t indexEquip, bool first);
    // The gun's lightning effect as a beam from one point to another (nothing for a gun without one).
    void LightningBeam(const engine::Vector3& from, const engine::Vector3& to);
    void LoadAllGun(bool isUsedIncreaseFireSpeed30Boost);
    void LoadGun(int32_t idGun);
    void UnLoad();
    void UnLoadGun();
    void ChangeGun();

    // --- firing, clip and reload
    bool GunCanFire() const;
    void Fire(bool isFirstTime, std::function<void()> callbackEvent = {});
    void StopShotting();
    void SimulateFire();
    void DescreaseBullet();
    void DoReload();
    void CheckAndReload();
    engine::Routine AutoReloadStart(float time);
    engine::Routine ShowBuyMoreArrow(float delay);
    // The bullets of the gun in hand's clip (0 when it has none); writing marks the count changed.
    int32_t curBullet() const;
    void curBullet(int32_t value);
    // The crossbow's next arrow: none loaded and one in reserve, so the gun reloads it.
    void LoadOneArrow();

    // --- hits
    int32_t GetDamage(bool& isCrit);
    bool IsForcedDead(int32_t part);
    float GetHeadShotRate(const std::map<int32_t, const WeaponSkinRecord*>* skin, int32_t skinIdx) const;
    // Gives every clip back to the reserve; each entry is emptied as it is returned, so a second
    // call adds nothing.
    void ReAddBullet();
    int32_t GetCurGunIdx() const { return curGunIndex; }
    bool IsSniperGun() const { return gunID == 17; }

    // --- spread
    void DescreaseAccuracy();
    void DescreaseAccuracyMoving(float deltaDist);
    void IncreaseAccuracy();
    void UpdateAccuracy();

    // --- effects and projectiles of the gun in hand (drawn by the battle's presentation)
    void PlayFireEffect(const std::string& flashEffect);
    void BulletBurstEffect(const engine::Vector3& des);
    void ShockWaveEffectMove(const engine::Vector3& toPoint, bool freeze);
    void FlameEffectMove(const engine::Vector3& toPoint, bool freeze);
    void ArrowEffectMove(const engine::Vector3& toPoint, bool freeze);
    void SmokeTrailEffectMove(const engine::Vector3& toPoint);
    void AutoAimEffectMove(const engine::Vector3& toPoint);
    void AutoAimEffectMove(ZombiePartDetectOnHit* part, const engine::Vector3& des, bool freezebyskin);
    void SpawnSniperBullet(const engine::Vector3& point, engine::GameObject* zombie);
    void SpawnSniperBullet(const engine::Vector3& des, ZombieBase* zombie);
    engine::GameObject* SpawnSniper(const engine::Vector3& position);
    void SetEFShootColor(const std::string& colorData);
    engine::GameObject* SpawnMyTrail(const engine::Vector3& position);
    engine::GameObject* SpawnSmokeTrail(const engine::Vector3& position);
    void Despawn(engine::GameObject* obj);
    engine::GameObject* SpawnShockWave(const engine::Vector3& position);
    engine::GameObject* SpawnFlame(const engine::Vector3& position);
    engine::GameObject* SpawnArrow(const engine::Vector3& position);
    engine::GameObject* SpawnBloodSniper(const engine::Vector3& pos);
    void PlayEffectHeadShotSniper(const engine::Vector3& pos);
    void PlayEffectBloodPool(const engine::Vector3& pos, float delay);
    engine::Routine PlayEffectBloodPoolDelay(engine::Vector3 pos, float delay);
    void UpdateEnvLightToPlayer(engine::GameObject* light);
    // The effects of the gun in hand made ready for the battle, by its type (the loaders' step).
    void PrepareGunEffects(const UpgradeWeaponRecord& gun);
    // The skin's flash and trail colours when a gun is set up.
    void ApplySkinColours();
    void PlaySoundShoot();
    void PlaySoundShootStart();
    void PlaySoundShootEnd();
    void PlayReloadSound();
    void PlayLoadSound();
    void PlaySkillSound() {}

    // --- sniper scope (game/player/abilities/GunSniper.cpp)
    enum class STATESNIPER : int32_t
    {
        none = 0,
        shoot = 1,
        endShoot = 2,
        idle = 3,
        endIdle = 4,
        load = 5,
        endLoad = 6,
        reLoad = 7,
        endReLoad = 8,
        zoomIn = 9,
        endZoomIn = 10,
        zoomOut = 11,
        endZoomOut = 12,
    };
    void UpdateSniper(STATESNIPER _state);
    void SniperZoomIn();
    void SniperZoomOut();
    void SniperZoom();
    void UpdateZoomSlider();
    void UpdateZoom();
    void UpdateZoomSideValue();
    // The magnification the zoom label shows at a slider value: 1 to 9, to one decimal.
    static float ZoomSideValue(float slider);
    engine::Routine WaitShootSniper(float wait);
    void UpdateSensitivity();
    void ZoomCamera();
    bool isZoomCam = false;
    bool isZoomShot = false;
    // Shows the crossbow's aim line after `delay` seconds when `visible`, else hides it.
    engine::Routine SetVisibleDirection(float delay, bool visible);

    // --- hands status machine
    void SetStatusAndPlayAni(const SetStatusEvent& evt);
    engine::Routine SetStatus(SetStatusEvent evt);
    void EndHandAnimationEvt(int32_t animIdx);
    void StartHandAnimationEvt(int32_t animIdx, float timeLength);
    engine::Routine WaitForEndAnimation(int32_t stt, float waitingTime);
    void EndGunAnimationEvt(int32_t animIdx);
    void PlayHandAnimation(const std::string& name);
    void PlayGunAnimation(const std::string& name);
    void PlayHandAnimationLoop(const std::string& name);
    void PlayGunAnimationLoop(const std::string& name);
    void PlayCamAnimation(const std::string& name);
    void PlayCamAnimationLoop(const std::string& name);
    void PlayGrenadeAnimation(const std::string& name);
    void PlayHandSetLastHit(const std::string& name);
    void PlayGunSetLastHit(const std::string& name);
    void PlayCamSetLastHit(const std::string& name);
    void SetLastHit();
    bool IsChangeHandStatus();
    void ThrowGrenades(engine::GameObject* grenadeCountEffect);

    // --- stats of the gun in hand
    int32_t gunID = 0;
    int32_t level = 0;
    int32_t damage = 0;
    int32_t fireRate = 0;
    float alphaUpRadius = 0.0f;
    float alphaDownRadius = 0.0f;
    float fatalPercent = 0.0f;
    float curAccuracy = 0.0f;
    int32_t minAccuracy = 0;
    int32_t maxAccuracy = 100;
    int32_t maxChangeAccuracy = 3;
    float curRadius = 0.0f;
    float maxRadius = 0.0f;
    int32_t clipSize = 0;
    bool isChangeBulletNum = false;
    float iceBulletPercent = 0.0f;
    std::map<int32_t, int32_t> dicCurBullet; // clip bullets by gun id, for this battle
    const UpgradeWeaponRecord* gunConfig = nullptr;
    engine::Ref<engine::AudioSource> gunSound;
    bool isShoot3Steps = false;
    bool canHoldFire = false;
    bool isShootStartDone = false;
    bool isStartShooting = false;
    bool needUpdateAccuracy = false;
    float timeUpdateAccuracy = 0.0f; // real seconds since start
    std::vector<engine::Ref<engine::ParticleSystem>> effectFire;
    engine::Ref<engine::Light> lightEffect;
    engine::Ref<engine::Component> EffSoundGun;
    float gunAnimSpeed = 1.0f;
    std::map<int32_t, std::unique_ptr<GunLoader>> gunLoaderdic;
    GunLoader* gunLoader = nullptr;

    // --- the rig
    engine::Ref<engine::GameObject> handModel;
    engine::Ref<engine::GameObject> handMesh;
    engine::Ref<engine::GameObject> gunModelL;
    engine::Ref<engine::GameObject> gunModel;
    engine::Ref<engine::GameObject> grenadeModel;
    engine::Ref<engine::Animation> handAnimation;
    engine::Ref<engine::Animation> camAnimation;
    engine::Ref<engine::Animation> gunAnimation;
    engine::Ref<engine::Animation> grenadeAnimation;
    engine::Ref<engine::GameObject> gunModelChildL;
    engine::Ref<engine::GameObject> gunModelChild;
    int32_t curGunIndex = -1;
    bool needLoadGun = false;
    float timeDelayLoadGun = 0.0f; // real seconds since start
    engine::Ref<engine::GameObject> obFire;
    engine::Ref<engine::GameObject> directionLineForCrossbow;
    std::vector<std::string> myTrail; // trail templates of auto-aim guns
    std::string smokeTrail;
    std::string strEffectShockWave;
    std::string strEffectFlame;
    std::string strEffectArrow;
    std::string strEffectArrowInEnv;
    std::string strBulletSniper;
    std::string strBulletSniper_iOS;
    std::string strBloodSniper = "Effects/EF_Blood_Sniper";
    engine::Ref<engine::GameObject> effectBlood;
    std::string strHeadshotSniper = "Effects/EF_Blood_Sniper_Headshot";
    std::string strBloodPool = "Effects/EF_Blood_Pool";
    engine::Ref<engine::Transform> lastHitZombiePart;
    std::string strEffectLighting;
    engine::Ref<engine::Animation> CameraAnimationShake;
    engine::Ref<engine::GameObject> spawnPool; // the pool "TrailEffect"
    engine::Ref<engine::ParticleSystem> EnviromentFlashEffect;
    engine::Ref<engine::Component> camIsPlaying; // the camera's scripted moves
    engine::Ref<engine::Component> rings;        // the sound-ring effect on the gun model
    bool isEndBattle = false;
    bool fireEventStarted = false;
    float damageRecoup = 0.0f;
    int32_t inBattleChangeGunCounter = 0;
    bool isZoomIn = false;
    bool isZoomOut = false;
    bool isZoomReload = false;
    bool isZoomLoad = false;
    bool isZoomInSlider = false;
    bool isZoomOutSlider = false;
    float fieldOfView = 60.0f;
    float curFieldOfView = 60.0f;
    float sensitivity = 0.0f;
    bool isLastHit = false;
    engine::Vector3 lastTargetPoint;
    engine::Ref<engine::Animation> AnimationTemp;
    float floatAdd = 0.0f;
    int32_t percentRandom = 0;
    int32_t damageOverHeat = 0;
    float percentOverHeat = 1.0f;
    bool firstChangeGun = true;
    float lightDuration = 0.0f;
    engine::Ref<engine::AudioSource> soundReload;
    engine::Ref<engine::AudioSource> soundLoad;
    TwoHandStatus handStatus = TwoHandStatus::Idle;
    TwoHandStatus curHandStatus = TwoHandStatus::Idle;
    engine::TweenPtr accuracyTweener;
    engine::Ref<MainUIEvent> mainUIEvent; // the battle HUD; found in the scene on the first frame

private:
    void FillClipPlayer(engine::GameObject* owner, engine::Ref<engine::Animation>& player,
                        const std::map<std::string, GunAnimData>& clips, const char* first);
    void RefillAfterReload();
    void PlayFade(engine::Animation* player, const std::string& name, float fade, bool loopBefore, bool queueAfter);
    bool IsAllowedToReloadNow() const;

    engine::RoutineHandle setStatusRoutine_;
};
