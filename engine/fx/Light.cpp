/*
 * Registers the light component and works out how much the shared fog settings leave visible at a
 * distance.
 */
#include "engine/fx/Light.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"

namespace engine {

SP_REGISTER_COMPONENT(Light, "Light", Field("type", &Light::type), Field("range", &Light::range),
                      Field("intensity", &Light::intensity), Field("color", &Light::color),
                      Field("spotAngle", &Light::spotAngle), Field("shadows", &Light::shadows));

float RenderSettings::Visibility(float distance) const
{
    if (!fog)
        return 1.0f;
    distance = std::max(distance, 0.0f);
    switch (fogMode) {
    case FogMode::Linear: {
        const float span = fogEndDistance - fogStartDistance;
        // Covers start and end being equal, which would divide by zero below; the fog becomes a
        // hard edge at the end distance.
        if (span <= 0.0f)
            return distance < fogEndDistance ? 1.0f : 0.0f;
        // With start 0 and end 300, a distance of 75 gives 225 / 300 = 0.75.
        return std::clamp((fogEndDistance - distance) / span, 0.0f, 1.0f);
    }
    case FogMode::Exponential:
        return std::exp(-fogDensity * distance);
    case FogMode::ExponentialSquared:
        // At density 0.01 and distance 100 this is exp(-1), about 0.37.
        return std::exp(-(fogDensity * distance) * (fogDensity * distance));
    }
    return 1.0f;
}

RenderSettings& RenderSettings::Current()
{
    static RenderSettings settings;
    return settings;
}

} // namespace engine
