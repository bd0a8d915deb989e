#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/player/abilities/SpAb.h"

class GunController;
namespace engine {
class Camera;
class GameObject;
} // namespace engine

// What the player did last (the shot resolvers set the firing kinds).
enum class LastAction : int32_t
{
    None = 0,
    FireNormal = 1,
    FireShotGun = 2,
    FireMGL = 3,
    FireAIM = 4,
    FireLighting = 7,
};

// The player of the running battle; set up on entering the battle.
class PlayerController : public engine::Component
{
public:
    // Makes slot 0 the gun in hand when the battle state starts.
    void Init();
    // The fire button let a press through: the gun fires.
    void Fire(bool isFirstTime, std::function<void()> callbackEvent);
    void SimulateFire();
    // The rage is running.
    bool IsPow() const { return isPow; }
    // A short immortality (a grenade throw).
    void Immortal() { ++immortalCount; }
    // The hands let the grenade go.
    void OnThrowingGrenades();
    // A mini grenade launched at the point (the grenade launcher's shots).
    void UseMiniGrenades(const engine::Vector3& point, bool freeze);

    int inits = 0;
    engine::Ref<GunController> gun;
    engine::Ref<engine::Camera> mainCamera;
    LastAction lastAct = LastAction::None;
    bool isPow = false;
    int immortalCount = 0;
    int grenadesThrown = 0;
    int32_t countMultiMegaKill = 0;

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

    SpAbOwned<SpAbArea> spAbFire;
    SpAbOwned<SpAbArea> spAbFireSpecal;
    SpAbOwned<SpAbArea> spAbFireEnvir;
    SpAbOwned<SpAbArea> spAbFireMiniGrenade;
    SpAbOwned<SpAbIce> spAbIce;
    SpAbOwned<SpAbLightning> spAbLight;
    float speedSkill = 10.0f;
    float rangeSkill = 10.0f;
    float radius = 10.0f;
    float angle = 30.0f;
    float radiusSkill = 0.1f;
    engine::Ref<engine::GameObject> grenadesPos;
    std::string grenadesPrefab = "Prefab/Consumable/Grenade";
    std::string strExplosionMiniGrenades = "Effects/FX Explosion MiniGrenades";
};
