#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType : int32_t
{
    Spot = 0,
    Directional = 1,
    Point = 2,
};

// A light as state: what it is, how far it reaches and how bright and what colour it is.
// Headless nothing is lit; effects that flash a light (muzzle fire, lightning) set these and
// tests read them.
class Light : public Component
{
public:
    LightType type = LightType::Point;
    float range = 10.0f;    // world units (point and spot lights)
    float intensity = 1.0f; // 0 is dark
    Color color = Color::white();
    float spotAngle = 30.0f; // degrees, spot lights
    bool shadows = false;
};

enum class FogMode : int32_t
{
    Linear = 1,
    Exponential = 2,
    ExponentialSquared = 3,
};

// The scene's fog and ambient light, one set for the whole game as the phone engine keeps it.
struct RenderSettings
{
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    Color ambientLight = Color(0.2f, 0.2f, 0.2f, 1.0f);

    // How much of a surface at `distance` the fog leaves visible (1 clear, 0 all fog); 1 with
    // the fog off.
    float Visibility(float distance) const;

    static RenderSettings& Current();
};

} // namespace engine
