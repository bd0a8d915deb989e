#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/fx/EnvHitEff.h"

// The blood burst of a hit on a zombie near the player (within 15 units).
class Eff_BeShot_01 : public EnvHitEff
{
public:
    engine::Ref<engine::ParticleSystem> bloodSplatPlacer;
    engine::Ref<engine::ParticleSystem> splashyBloodDrops;
    engine::Ref<engine::ParticleSystem> splash;
    int32_t bl01 = 1;
    int32_t bl02 = 5;
    int32_t bl03 = 1;

    void Emit() override;
    void Play() override;
    void OnCreated() override;
};
