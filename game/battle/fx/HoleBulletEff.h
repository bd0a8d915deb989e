#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"

namespace engine {
class UISprite;
}

// A bullet-hole decal ("Prefab/UI/HoleBulletEff", pooled by the effect pool): placed a little
// off the hit point, turned at random, with the shot's sound, and gone after its lifetime while
// the fades of its children end exactly then. A decal set in a scene with `autoShow` asks the
// pool for a new one at its own place each time it is switched on.
class HoleBulletEff : public engine::Component
{
public:
    static constexpr const char* kShotSound = "Sound/GunSounds/Guns_AK47_Shoot_0001";

    engine::Ref<engine::UISprite> hole1;
    bool autoShow = false;
    float delay = 0.0f;
    float alive = 0.5f;
    float radius = 0.1f;

    void ShowMe(const engine::Vector3& position, float r, float destroyTime);
    void ShowMeAuto(const engine::Vector3& position, float r, float destroyTime);
    engine::Routine AutoShowMe(float time);
    void ReAddParent();

    void OnCreated() override;
    void OnEnabled() override;
};
