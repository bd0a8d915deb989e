#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

enum class RagdollEffectType : int32_t
{
    None = 0,
    Force = 1,
    Explosion = 2,
    Mix = 3,
};

// The push given once to the ragdoll of a dying zombie: a force at a point, an explosion, or
// both. The height of every explosion point is replaced by -1, so that explosions always lift the
// body from below.
struct RagdollEffect
{
    RagdollEffectType type = RagdollEffectType::None;
    engine::Vector3 force;
    engine::Vector3 forcePoint;
    engine::Vector3 explosionPoint;
    float explosionForce = 0.0f;
    float explosionRadius = 0.0f;

    // Only this form's force is scaled (by 0.7).
    void SetForceEffect(const engine::Vector3& f, const engine::Vector3& point)
    {
        type = RagdollEffectType::Force;
        force = f * 0.7f;
        forcePoint = point;
    }
    void SetExplosionEffect(float exForce, const engine::Vector3& point, float radius)
    {
        type = RagdollEffectType::Explosion;
        explosionForce = exForce;
        explosionPoint = engine::Vector3{point.x, -1.0f, point.z};
        explosionRadius = radius;
    }
    void SetMixEffect(const engine::Vector3& f, const engine::Vector3& point, float exForce,
                      const engine::Vector3& exPoint, float radius)
    {
        type = RagdollEffectType::Mix;
        force = f;
        forcePoint = point;
        explosionForce = exForce;
        explosionPoint = engine::Vector3{exPoint.x, -1.0f, exPoint.z};
        explosionRadius = radius;
    }
};
