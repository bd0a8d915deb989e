#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/time/DateTime.h"
#include "game/enemies/ZombieEnums.h"
#include "game/player/abilities/SpAb.h"
#include "game/profile/BoostItems.h"
#include "game/ui/SmoothType.h"

class ArmorController;
class CameraAnim;
class GunController;
class PointStandOnScene;
class ZombieBase;
namespace engine {
class Camera;
class GameObject;
class GrayscaleEffect;
class ParticleSystem;
class Transform;
class Tween;
} // namespace engine

// What the player did last. Shot resolution writes the fire kinds, the grenade throw `Grenade`,
// a revive `Revive`; the zombies' equipment tells mini-grenade hits apart by `FireMGL`.
enum class LastAction : int32_t
{
    None = 0,
    FireNormal = 1,
    FireShotGun = 2,
    FireMGL = 3,
    FireAIM = 4,
    Grenade = 5,
    Revive = 6,
    FireLighting = 7,
};

// The player of a battle scene ("Player", "PlayerAR" in AR missions), reached as KSystem.player:
// the battle statistics the HUD polls through changed-flags, the set-up of each battle, the
// per-frame step (immortality, automatic play, regeneration, abilities), rage, firing, view
// turning and stand points (PlayerControllerView.cpp), hits, death and revive
// (PlayerControllerHit.cpp).
class PlayerController : public engine::Component
{
public:
    enum class ePlayerState : int32_t
    {
        Nomal = 0,
        BeginImmortal = 1,
        Immortal = 2,
        Dead = 3,
    };

    // The one-line hint of each boost (the equip screen translates it); DoubleXP has none.
    static const std::map<BoostItems, std::string>& BoostHints();

    // --- set-up and frame
    void OnFirstFrame() override;
    void FrameUpdate() override;
    // Sets the player up for a battle: view bounds and yaw of the stand, full health, the gun and
    // the armour, rage and immortality cleared, view turning started.
    void Init();
    void RefreshHpAndMp();
    void PlusHeath(int32_t value);
    void UnLoad();

    // --- rage
    void PlayerPow();
    void PlayerUnPow();
    bool IsPow() const { return pow; }

    // --- firing
    // Fires the gun unless dead and notes the shot for the rage tasks.
    void Fire(bool isFirstTime, std::function<void()> callbackEvent);
    void SimulateFire();
    // The hands let the grenade go.
    void OnThrowingGrenades();
    // A mini grenade launched at the point (the grenade launcher's shots).
    void UseMiniGrenades(const engine::Vector3& point, bool freeze);

    // --- scene presentation
    void SetFogEffect(float density);
    void UnsetFogEffect();
    void PlayLightingShow();

    // --- statistics: each setter sets its changed-flag
    int32_t maxHP() const { return maxHP_; }
    void maxHP(int32_t value);
    int32_t curHP() const { return curHP_; }
    void curHP(int32_t value);
    int32_t regHP() const { return regHP_; }
    void regHP(int32_t value);
    int32_t maxMP() const { return maxMP_; }
    void maxMP(int32_t value);
    int32_t curMP() const { return curMP_; }
    void curMP(int32_t value);
    int32_t regMP() const { return regMP_; }
    void regMP(int32_t value);
    // The profile's counts (KSystem.grenadesCount, aidKitCount).
    int32_t grenadesCount() const;
    void grenadesCount(int32_t value);
    int32_t aidKitCount() const;
    void aidKitCount(int32_t value);

    // --- view turning and stand points (PlayerControllerView.cpp)
    engine::Routine AlwaysRotateObject();
    void SetPlayerRotation(const engine::Quaternion& rotation) { destinationRot = rotation; }
    float ClampRotate(float yaw) const;
    void LockRotateX() { rotationX = ClampRotate(rotationX); }
    void UpdateCamera(const engine::Vector2& deltaPos, SmoothType smType);
    static engine::Vector2 GetAvarageDeltaPos(const std::vector<engine::Vector2>* list);
    void StepFoward();
    void StepBack();
    void StepLeft();
    void StepRight();
    void UpdateMainPlayerStand(const engine::Vector3& target);
    void SetDefaultStandPos(int32_t line, int32_t colum)
    {
        lineStand = line;
        columStand = colum;
    }
    // The scene's stand-point grid (on the object "PositionCharaterStand"), or none.
    PointStandOnScene* FindPointStandOnScene();
    engine::GameObject* GetViewMainPlayer();
    static engine::Routine RotateObject(engine::Ref<engine::Transform> thisTransform, engine::Quaternion startRot,
                                        engine::Quaternion endRot, float time);
    static engine::Routine MoveObject(engine::Ref<engine::Transform> thisTransform, engine::Vector3 startPos,
                                      engine::Vector3 endPos, float time);
    static engine::Routine MoveAndRotateObject(engine::Ref<engine::Transform> thisTransform, engine::Vector3 startPos,
                                               engine::Vector3 endPos, engine::Quaternion startRot,
                                               engine::Quaternion endRot, float time);

    // --- hit, death and revive (PlayerControllerHit.cpp)
    void BeHit(int32_t dame, ZombieModel myModel, ZombieBase* attacker);
    void PlayerDead();
    bool AlreadyDead() const { return currentPlayerState == ePlayerState::Dead; }
    bool isDead() const { return curHP_ < 1; }
    void Immortal() { currentPlayerState = ePlayerState::BeginImmortal; }
    void Revive(bool isUseGrenades);
    void Replay();
    void CameraBossDead();
    void CameraLose();

    // --- special abilities, grenades and aid kits (game/player/abilities/PlayerAbilities.cpp)
    // Creates and initialises the six ability objects (the player's first frame).
    void CreateSpAbs();
    // Each ability's per-frame step, in the order fire, special fire, mini-grenade, fuel tank,
    // frost, lightning.
    void UpdateSpAbs(float deltaTime);
    bool IsFireSpAbReady() const;
    bool IsFireEnvirSpAbReady() const;
    bool IsNovaSpAbReady() const;
    bool IsLightningSpAbReady() const;
    void UseSpAb(SpAb* spAb);
    void UseSpAb(SpAb* spAb, const engine::Vector3& position, std::function<void()> onFinished = {});
    bool UseSpAbCallBack(SpAb* spAb, const engine::Vector3& fromPoint, const engine::Vector3& toPoint);
    void UseFireSpAb();
    void UseFireSpAb(const engine::Vector3& position);
    void UseNovaSpAb();
    void UseNovaSpAb(const engine::Vector3& position);
    void UseLightningSpAb();
    void UseFireEnvirSpAb();
    void UseFireEnvirSpAb(const engine::Vector3& position);
    void UseFireSpecial(const engine::Vector3& position);
    void UseFireSpAbForGrenades(const engine::Vector3& position);
    void UseFireSpAbForMiniGrenades(const engine::Vector3& position);
    void OnfinishedGrenade();
    void OnfinishedFireEnvir();
    void OnfinishedNova();
    void OnfinishedFireSpecial();
    void ThrowGrenades(engine::GameObject* grenadeCountEffect);
    void UseGrenades(const engine::Vector3& position);
    void CameraGrenadesExplose();
    void UseAidKid(engine::GameObject* aidCountEffect, engine::GameObject* tweealphRestoreHPOB);

    // --- fields, in the designed order
    bool isChangeHP = false;
    bool isChangeMP = false;
    bool isChangeGrenadesCount = false;
    bool isChangeAidKitCount = false;
    engine::Ref<GunController> gun;
    engine::Ref<ArmorController> armor;
    // Damage taken since the last rage ended: the rage ring fills from it.
    int32_t dameTake = 0;
    // The battle camera's animation player.
    engine::Ref<CameraAnim> cameraAnim;
    float speedSkill = 10.0f;
    float rangeSkill = 10.0f;
    float radius = 10.0f;
    float angle = 30.0f;
    engine::Ref<engine::ParticleSystem> lightningShow;
    // Game seconds since the last regeneration tick.
    float regTimeCounter = 0.0f;
    bool pow = false;
    bool powed = false;
    float timeImmortal = 8.0f;
    engine::Ref<engine::Transform> hand;
    float currentTimeImmortal = 0.0f;
    ePlayerState currentPlayerState = ePlayerState::Nomal;
    bool canBeRotated = false;
    engine::Quaternion destinationRot = engine::Quaternion::identity();
    float PlayerRotationDefaltY = 0.0f;
    engine::Ref<engine::Transform> indicator;
    engine::Ref<engine::GameObject> grenadesPos;
    std::string grenadesPrefab = "Prefab/Consumable/Grenade";
    std::string strExplosionMiniGrenades = "Effects/FX Explosion MiniGrenades";
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::GrayscaleEffect> grayScaleEffect;
    std::string shaderGrayScaleEffect = "Hidden/Grayscale Effect";
    float minimumX = -360.0f;
    float maximumX = 360.0f;
    float minimumY = -80.0f;
    float maximumY = 80.0f;
    float speedPlayerMove = 3.0f;
    float rotationX = 0.0f;
    float rotationY = 0.0f;
    // The special abilities, made and stepped by the abilities' own code.
    std::shared_ptr<SpAbArea> spAbFire;
    std::shared_ptr<SpAbArea> spAbFireEnvir;
    std::shared_ptr<SpAbArea> spAbFireMiniGrenade;
    std::shared_ptr<SpAbIce> spAbIce;
    std::shared_ptr<SpAbLightning> spAbLight;
    std::shared_ptr<SpAbArea> spAbFireSpecal;
    LastAction lastAct = LastAction::None;
    float blX0 = 10.0f;
    std::array<float, 3> smoothConst{};
    std::vector<engine::Vector2> deltaPosList;
    float radiusSkill = 0.1f;
    int32_t lineStand = 1;
    int32_t columStand = 1;
    engine::Ref<PointStandOnScene> pointStandOnScene;
    std::shared_ptr<engine::Tween> tweener;

    // Counts the battle's other parts and tests read.
    int inits = 0;
    int grenadesThrown = 0;
    int32_t countMultiMegaKill = 0;

private:
    int32_t maxHP_ = 0;
    int32_t curHP_ = 0;
    int32_t regHP_ = 0;
    int32_t maxMP_ = 0;
    int32_t curMP_ = 0;
    int32_t regMP_ = 0;
    engine::RoutineHandle rotateRoutine_;
    engine::RoutineHandle lightningRoutine_;
};
