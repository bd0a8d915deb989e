#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/fx/EnvHitEff.h"

// A bullet striking the ground: the hole bursts, the smoke and debris play out.
class Eff_BulletHitGround_02 : public EnvHitEff
{
public:
    engine::Ref<engine::ParticleSystem> bulletHole;
    engine::Ref<engine::ParticleSystem> smoke;
    engine::Ref<engine::ParticleSystem> smoke1;
    engine::Ref<engine::ParticleSystem> smoke2;
    engine::Ref<engine::ParticleSystem> spawn;

    void Emit() override;
    void OnCreated() override;
};
