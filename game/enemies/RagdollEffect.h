#pragma once

#include "engine/math/Vector.h"

// The push given to the ragdoll of a dying zombie: a force at a point, optionally with an
// explosion.
struct RagdollEffect
{
    engine::Vector3 force;
    engine::Vector3 point;
    float explosionForce = 0.0f;
    engine::Vector3 explosionPoint;
    float explosionRadius = 0.0f;

    void SetForceEffect(const engine::Vector3& f, const engine::Vector3& p)
    {
        force = f;
        point = p;
        explosionForce = 0.0f;
    }
    void SetMixEffect(const engine::Vector3& f, const engine::Vector3& p, float exForce, const engine::Vector3& exPoint,
                      float exRadius)
    {
        force = f;
        point = p;
        explosionForce = exForce;
        explosionPoint = exPoint;
        explosionRadius = exRadius;
    }
};
