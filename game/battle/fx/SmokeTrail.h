#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

class GunController;

// A projectile's smoke trail: it flies from the muzzle past the target to five times its
// distance and goes back to its gun's pool five seconds after it started, whatever its flight.
class SmokeTrail : public engine::Component
{
public:
    enum class eState : int32_t
    {
        Start = 0,
        Moving = 1,
        TimeOut = 2,
        None = 3,
    };
    static constexpr float kLifeSeconds = 5.0f;

    engine::Ref<GunController> gunController;
    float speed = 60.0f;
    float duration = 0.0f;
    std::shared_ptr<engine::Tween> tweener;
    eState currentState = eState::None;
    float lifeTime = 0.0f;

    void Init(GunController* gun, const engine::Vector3& target);
    void FinishMove();

    void FrameUpdate() override;
};
