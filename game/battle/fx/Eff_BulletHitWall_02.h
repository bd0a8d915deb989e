/*
 * Declares a wall hit of four particle systems that are fired by Emit alone, since Play keeps the
 * empty base version.
 */
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/fx/EnvHitEff.h"

// A shotgun pellet striking a far wall.
class Eff_BulletHitWall_02 : public EnvHitEff
{
public:
    engine::Ref<engine::ParticleSystem> sflash;
    engine::Ref<engine::ParticleSystem> smoke;
    engine::Ref<engine::ParticleSystem> spawn;
    engine::Ref<engine::ParticleSystem> spawn_wall;

    void Emit() override;
    void OnCreated() override;
};
