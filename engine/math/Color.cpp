/*
 * Holds the colour operations that need scalar helpers: clamped blending and the rounding of float
 * channels to bytes.
 */
#include "engine/math/Color.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {
uint8_t ToByte(float v)
{
    // Clamping first keeps HDR values from wrapping in the cast: 2.0 gives 255, and 0.5 gives
    // 127.5, rounded to 128.
    return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
}
} // namespace

Color Color::Lerp(const Color& a, const Color& b, float t)
{
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

} // namespace engine
