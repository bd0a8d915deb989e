#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

// Base of the impact bursts (walls, ground, metal, shields, windows, zombie flesh). One ready
// instance of each lives in the battle scene's ParticleEffects; the hit code moves it to the hit
// point and calls Emit, so earlier particles live on while a new burst is added.
class EnvHitEff : public engine::Component
{
public:
    // One burst of the effect's particle systems.
    virtual void Emit() {}
    // Starts the systems' own emission.
    virtual void Play() {}

protected:
    // Switches the system on (watched until its last particle died) and emits `count` at once.
    // A missing system is skipped.
    static void Burst(const engine::Ref<engine::ParticleSystem>& system, int32_t count);
    // Switches the system on and starts its own emission.
    static void Start(const engine::Ref<engine::ParticleSystem>& system);
    static void Activate(engine::ParticleSystem& system);
};
