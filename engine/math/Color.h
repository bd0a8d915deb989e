/*
 * Provides a float colour for arithmetic and a byte colour for compact storage, with implicit
 * conversion both ways. Going to bytes clamps and rounds, so it loses HDR range and precision;
 * going to floats only divides by 255. Arithmetic on the float type treats alpha like the other
 * channels and never clamps.
 */
#pragma once

#include <cstdint>

namespace engine {

// A colour with float channels in [0, 1] (not clamped: HDR values pass through).
struct Color
{
    // A default colour is fully transparent black, equal to clear() and not to black(), whose
    // alpha is 1.
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // Not pure yellow: the channels equal the bytes 255, 235 and 4 divided by 255.
    static constexpr Color yellow() { return {1, 0.921568632f, 0.0156862754f, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    // t clamped to [0, 1].
    static Color Lerp(const Color& a, const Color& b, float t);
    // From 8-bit channels.
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255)
    {
        // Dividing by 255 rather than 256 makes byte 255 exactly 1.0. Converting the result back
        // to Color32 returns the same bytes.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    // Compares floats exactly, so colours that differ only by rounding are unequal.
    constexpr bool operator==(const Color&) const = default;
    // Alpha is scaled too; to dim a colour without making it more transparent, restore alpha
    // afterwards.
    friend constexpr Color operator*(const Color& c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
    friend constexpr Color operator*(const Color& x, const Color& y)
    {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator+(const Color& x, const Color& y)
    {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(const Color& x, const Color& y)
    {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
};

// A colour with 8-bit channels; converts to and from Color (rounding to the nearest byte).
struct Color32
{
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Deliberately not explicit, so a Color can be passed where a Color32 is expected; channels
    // outside [0, 1] saturate to 0 or 255.
    Color32(const Color& c);
    constexpr operator Color() const { return Color::FromBytes(r, g, b, a); }
    constexpr bool operator==(const Color32&) const = default;
};

} // namespace engine
