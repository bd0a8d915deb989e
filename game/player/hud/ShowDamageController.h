#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class GameObject;
class SpawnPool;
class UILabel;
} // namespace engine

// One floating damage number: it flies off with its rigid body, scales and fades by its curves
// and goes back to the pool when its lifetime is over.
class ShowDamage : public engine::Component
{
public:
    void Init(const std::string& text, float scale, const engine::Color& color, const engine::Vector3& velocity);
    void FrameUpdate() override;

    engine::Ref<engine::UILabel> textMesh;
    float timeHide = 1.0f;
    float counter = 0.0f;
    engine::AnimationCurve scaleCurve;
    engine::AnimationCurve alphaCurve;
    float scale = 1.0f;
    float timeUpdate = 0.0f;

private:
    // The flight of a number whose object has no rigid body to move it.
    engine::Vector3 velocity_;
};

// The floating damage numbers of the battle, drawn from a pool.
class ShowDamageController : public engine::Component
{
public:
    // Numbers for a burst of hits are made before the first shot.
    void OnFirstFrame() override;
    void ShowDamage(int32_t damage, bool crit, const engine::Vector3& position);
    void Despawn(::ShowDamage* item);
    // The shown value of a damage for a drawn percentage in -10..9.
    static int32_t Jitter(int32_t damage, int32_t percent);

    engine::Ref<engine::SpawnPool> pool;
    engine::Ref<engine::GameObject> damage;
    engine::Color colorNormal = engine::Color::white();
    engine::Color colorCrit = engine::Color::red();
    float scaleCrit = 1.5f;
    float scale = 1.0f;
};
