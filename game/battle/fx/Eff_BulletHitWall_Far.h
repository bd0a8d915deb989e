/*
 * Declares a far wall hit of six particle systems, which OnCreated prepares and Emit fires; Play
 * keeps the empty base version and shows nothing.
 */
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/fx/EnvHitEff.h"

// A bullet striking a far wall.
class Eff_BulletHitWall_Far : public EnvHitEff
{
public:
    engine::Ref<engine::ParticleSystem> bulletHole;
    engine::Ref<engine::ParticleSystem> sflash;
    engine::Ref<engine::ParticleSystem> smoke;
    engine::Ref<engine::ParticleSystem> spawm;
    engine::Ref<engine::ParticleSystem> spawm_b;
    engine::Ref<engine::ParticleSystem> spawm_c;

    void Emit() override;
    void OnCreated() override;
};
