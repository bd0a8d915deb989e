/*
 * Declares a ground hit made of ten particle systems, which OnCreated prepares and Emit bursts
 * together.
 */
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/fx/EnvHitEff.h"

// A bullet striking the ground, all in one burst.
class Eff_BulletHitGround_01 : public EnvHitEff
{
public:
    engine::Ref<engine::ParticleSystem> bulletHole;
    engine::Ref<engine::ParticleSystem> sflash;
    engine::Ref<engine::ParticleSystem> smoke;
    engine::Ref<engine::ParticleSystem> smoke1;
    engine::Ref<engine::ParticleSystem> smoke2;
    engine::Ref<engine::ParticleSystem> smoke3;
    engine::Ref<engine::ParticleSystem> smoke_v;
    engine::Ref<engine::ParticleSystem> spawn;
    engine::Ref<engine::ParticleSystem> spawn_b;
    engine::Ref<engine::ParticleSystem> spawn_b2;

    // Only Emit shows anything here: Play is not overridden, so a call to it reaches the empty one
    // in EnvHitEff.
    void Emit() override;
    void OnCreated() override;
};
