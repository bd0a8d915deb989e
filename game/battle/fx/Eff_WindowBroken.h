/*
 * Declares a window effect of four particle systems and a burst count for each, which can be shown
 * through Emit or Play.
 */
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/fx/EnvHitEff.h"

// The shards of a window a zombie broke.
class Eff_WindowBroken : public EnvHitEff
{
public:
    engine::Ref<engine::ParticleSystem> WindowBroken1;
    engine::Ref<engine::ParticleSystem> WindowBroken2;
    engine::Ref<engine::ParticleSystem> WindowBroken3;
    engine::Ref<engine::ParticleSystem> WindowBroken4;
    // Used by Emit only, each for the WindowBroken system of the same number.
    int32_t wb1 = 1;
    int32_t wb2 = 1;
    int32_t wb3 = 1;
    int32_t wb4 = 1;

    void Emit() override;
    void Play() override;
    void OnCreated() override;
};
