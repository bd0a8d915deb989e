#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"

// One flash particle system of the scene and its colours by flash colour index.
struct particleColor
{
    engine::Ref<engine::ParticleSystem> SplashParticle;
    std::vector<engine::Color> Color1;
};

// The colour of the scene's flash particles, by the gun's flash colour index or its skin's colour.
class EnviromenSplashSetColor : public engine::Component
{
public:
    std::vector<particleColor> ParticlesColor;

    void SetColor(int32_t index);
    void SetColor(const std::string& color, int32_t index);
};
