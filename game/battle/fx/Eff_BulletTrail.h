#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

// The tracer of each drawn bullet, on the scene's shared trail (ParticleEffects.effBulletTrail):
// one particle flies toward the target and dies where the bullet ends.
class Eff_BulletTrail : public engine::Component
{
public:
    static inline const engine::Color DEFAULT_COLOR{1.0f, 0.8784314f, 0.6862745f, 1.0f};

    engine::Ref<engine::ParticleSystem> trail;
    engine::Ref<engine::ParticleSystem> minigunTrail;
    engine::Ref<engine::Renderer> trailRenderer;
    // The stretch of the tracer's particle along its flight.
    float lengthScale = 1.0f;

    void Emit(const engine::Vector3& target, float routeLength, float bulletSpeed, float trailSize, bool isMinigun);
    void StopBulletTrail();
    void SetColor(const std::string& color);
    void SetDefaultColor();

    void OnFirstFrame() override;
};
