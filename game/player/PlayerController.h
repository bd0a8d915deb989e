#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

class GunController;
namespace engine {
class Camera;
}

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
    void OnThrowingGrenades() { ++grenadesThrown; }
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
};
