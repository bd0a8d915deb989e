#pragma once

#include "engine/core/Component.h"

// Base of the impact bursts (walls, ground, metal, shields, zombie flesh). One ready instance
// of each lives in the battle scene's ParticleEffects; the hit code moves it to the hit point
// and calls Emit, so earlier particles live on while a new burst is added.
class EnvHitEff : public engine::Component
{
public:
    // One burst of the effect's particle systems.
    virtual void Emit() {}
    // Starts the systems' own emission.
    virtual void Play() {}
};
