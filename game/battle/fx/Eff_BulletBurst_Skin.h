#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

// A gun skin's muzzle burst, out of the effect pool at the muzzle: aimed at the target, it lives
// two seconds and goes back to the pool.
class Eff_BulletBurst_Skin : public engine::Component
{
public:
    float LiveTime = 0.0f;
    bool Active = true;

    void Init(const engine::Vector3& target);
    void FrameUpdate() override;
};
