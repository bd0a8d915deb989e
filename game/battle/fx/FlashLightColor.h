#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fx/Light.h"
#include "engine/math/Color.h"

// The colour of the muzzle-flash light, by the gun's flash colour index or its skin's colour.
class FlashLightColor : public engine::Component
{
public:
    engine::Ref<engine::Light> FlashLight;
    std::vector<engine::Color> FlashColor;

    void SetColor(uint8_t index);
    void SetColor(const std::string& color, uint8_t index);
};
