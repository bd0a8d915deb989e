#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

// A scene camera. Headless nothing is drawn; what the game reads and sets is kept: which layers
// it sees (bit n of the culling mask for layer n), its order among cameras and its lens.
class Camera : public Component
{
public:
    uint32_t cullingMask = 0xFFFFFFFFu; // every layer
    float depth = 0.0f;                 // cameras draw from low to high depth
    float fieldOfView = 60.0f;          // degrees, vertical
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    bool SeesLayer(int layer) const { return (cullingMask >> (static_cast<unsigned>(layer) & 31u)) & 1u; }
};

} // namespace engine
