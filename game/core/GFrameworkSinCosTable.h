#pragma once

#include <array>

namespace GFramework {

// Sine and cosine from tables of one entry per tenth of a degree, for per-frame enemy code that
// places things on circles. An angle is truncated toward zero onto the 0.1-degree grid (not
// rounded) and folded into one turn, so any finite angle, negative or huge, gives an entry.
class SinCosTable
{
public:
    static constexpr int TABLE_SIZE = 3600;
    // Entries per radian: 1800 / pi.
    static constexpr float TABLE_CONSTANT = 572.9578f;

    static float Sin(float radians) { return sinTable()[Index(radians)]; }
    static float Cos(float radians) { return cosTable()[Index(radians)]; }

    // The tables are built once, on first use (28.8 KB together).
    static const std::array<float, TABLE_SIZE>& sinTable();
    static const std::array<float, TABLE_SIZE>& cosTable();

    // The table entry for an angle. Infinite and NaN angles have no place on the circle and give
    // entry 0, as do angles past about 5.9e35 radians, whose product with TABLE_CONSTANT overflows.
    static int Index(float radians);
};

} // namespace GFramework
