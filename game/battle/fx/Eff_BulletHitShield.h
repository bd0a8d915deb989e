/*
 * Declares a shield hit of four particle systems that are fired by Emit alone, since Play keeps
 * the empty base version.
 */
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/fx/EnvHitEff.h"

// A bullet striking a shield.
class Eff_BulletHitShield : public EnvHitEff
{
public:
    engine::Ref<engine::ParticleSystem> sflash;
    engine::Ref<engine::ParticleSystem> smoke;
    engine::Ref<engine::ParticleSystem> spawm;
    engine::Ref<engine::ParticleSystem> spawm_b;

    void Emit() override;
    void OnCreated() override;
};
