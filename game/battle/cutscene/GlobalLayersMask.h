#pragma once

#include <cstdint>

// Bit masks of the scene layers, for ray and sphere casts.
struct GlobalLayersMask
{
    static constexpr int32_t UIMask = 1 << 8;
    static constexpr int32_t StaticObjectMask = 1 << 9;
    static constexpr int32_t DynamicObjectMask = 1 << 10;
    static constexpr int32_t ObstacleMask = 1 << 11;
    static constexpr int32_t ZombieMask = 1 << 12;
    static constexpr int32_t BulletMask = 1 << 13;
    static constexpr int32_t GroundMask = 1 << 14;
    static constexpr int32_t EquipmentMask = 1 << 15;
    // Fences sit on the obstacle layer.
    static constexpr int32_t Fence = ObstacleMask;
    // Layer 31: the sign bit.
    static constexpr int32_t UILoadingMask = static_cast<int32_t>(0x80000000u);
};
