/*
 * Defines the vector types the engine computes with, as thin structs derived from glm's so that
 * either kind can be passed where the other is expected. Short arithmetic is inline and mostly
 * constexpr, while methods with branches or trigonometry are only declared here. Static methods
 * return new values and leave their inputs alone, apart from the `velocity` argument of
 * SmoothDamp; Normalize and Set change the object itself. Lengths, angles and normalising build on
 * one another: `normalized` divides by `magnitude`, and comparisons use the cheaper
 * `sqrMagnitude`.
 */
#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// Vectors are GLM vectors with the engine's helpers on top. They start at zero, mix freely
// with glm (a glm result converts back implicitly), and keep glm's component-wise operators.
// Left-handed, y up: forward is +z, right is +x.
struct Vector2 : glm::vec2
{
    // Zeroes explicitly, because glm's default constructor normally leaves the components
    // uninitialised.
    constexpr Vector2() : glm::vec2(0.0f) {}
    constexpr Vector2(float x_, float y_) : glm::vec2(x_, y_) {}
    // Deliberately not explicit: results of glm functions can be assigned or returned as a Vector2
    // without a cast.
    constexpr Vector2(const glm::vec2& v) : glm::vec2(v) {}
    // Drops z, as the engine's implicit conversion does.
    constexpr Vector2(const glm::vec3& v) : glm::vec2(v.x, v.y) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    // The copy to the plain glm type lets glm's length template work on its own vector type.
    float magnitude() const { return glm::length(glm::vec2(*this)); }
    // No square root, so prefer it for comparing lengths: (3, 4) gives 25 where `magnitude` gives
    // 5. Compare it with a squared limit. Components beyond about 1.8e19 overflow to infinity when
    // squared.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // Zero for a vector too short to normalise.
    Vector2 normalized() const;
    // A vector too short to normalise is overwritten with zero, so its former direction is lost.
    void Normalize() { *this = normalized(); }
    void Set(float x_, float y_) { x = x_, y = y_; }

    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }
    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    // Goes past the ends when t is outside 0 to 1: from (0, 0) to (2, 0) with t = 1.5 it gives (3,
    // 0).
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
    // Steps at most maxDistance and stops on the target; a negative distance moves away from it.
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistance);
    // Multiplies component by component: (2, 3) and (4, 5) give (8, 15). Use Dot for the scalar
    // product.
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(const Vector2& a, const Vector2& b);
    static Vector2 Max(const Vector2& a, const Vector2& b);
    // Shortens a vector longer than maxLength and keeps its direction; shorter ones come back
    // unchanged.
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    // Unsigned angle in degrees.
    static float Angle(const Vector2& from, const Vector2& to);

    // These non-template overloads win over glm's templates on an exact match, so sums and
    // differences stay a Vector2 and keep its helper methods.
    friend constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
    // Mixed with plain glm vectors (glm's own templates would make these ambiguous).
    friend constexpr Vector2 operator+(const Vector2& a, const glm::vec2& b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator+(const glm::vec2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(const Vector2& a, const glm::vec2& b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(const glm::vec2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(const Vector2& a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, const Vector2& a) { return {a.x * s, a.y * s}; }
    // Divides without testing s, and a zero gives infinity or NaN under the usual floating-point
    // rules; callers test the length beforehand.
    friend constexpr Vector2 operator/(const Vector2& a, float s) { return {a.x / s, a.y / s}; }
};

// The three-component counterpart of Vector2, with the same conventions plus cross products,
// rotation and projection.
struct Vector3 : glm::vec3
{
    constexpr Vector3() : glm::vec3(0.0f) {}
    // z may be left out, so Vector3(x, y) lies in the xy plane.
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : glm::vec3(x_, y_, z_) {}
    constexpr Vector3(const glm::vec3& v) : glm::vec3(v) {}
    // z = 0, as the engine's implicit conversion does.
    constexpr Vector3(const glm::vec2& v) : glm::vec3(v.x, v.y, 0.0f) {}

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    float magnitude() const { return glm::length(glm::vec3(*this)); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Zero for a vector too short to normalise.
    Vector3 normalized() const;
    void Normalize() { *this = normalized(); }
    void Set(float x_, float y_, float z_) { x = x_, y = y_, z = z_; }

    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the operands sets the sign: Cross(right, up) is forward, and Cross(up, right)
    // is back. Parallel vectors give zero. The length is twice the area of the triangle the two
    // vectors span.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
    // Turns `current` towards `target` by at most maxRadiansDelta and changes its length by at
    // most maxMagnitudeDelta.
    static Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);
    // Interpolates direction by angle and length linearly, with t clamped to 0 to 1. From (1, 0,
    // 0) to (0, 3, 0) at t = 0.5 the direction is 45 degrees and the length 2, about (1.41, 1.41,
    // 0). If either input is nearly zero it falls back to Lerp.
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Min(const Vector3& a, const Vector3& b);
    static Vector3 Max(const Vector3& a, const Vector3& b);
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    // The part of v along onNormal, which need not be of unit length: (3, 4, 0) onto (2, 0, 0)
    // gives (3, 0, 0). A nearly zero onNormal gives zero.
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    // What remains of v after removing its part along planeNormal; with a nearly zero planeNormal,
    // v comes back unchanged.
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    static Vector3 Reflect(const Vector3& direction, const Vector3& normal);
    // Unsigned angle in degrees, 0 when either vector is zero.
    static float Angle(const Vector3& from, const Vector3& to);
    // Angle in degrees, positive when turning clockwise about `axis` (left-handed).
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    // Damps each axis separately. Keep one `velocity` per moving value and pass the same variable
    // in every step.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                              float deltaTime);

    friend constexpr Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    // Mixed with plain glm vectors (glm's own templates would make these ambiguous).
    friend constexpr Vector3 operator+(const Vector3& a, const glm::vec3& b)
    {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3 operator+(const glm::vec3& a, const Vector3& b)
    {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3 operator-(const Vector3& a, const glm::vec3& b)
    {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3 operator-(const glm::vec3& a, const Vector3& b)
    {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(const Vector3& a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, const Vector3& a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator/(const Vector3& a, float s) { return {a.x / s, a.y / s, a.z / s}; }
};

// Declares no arithmetic of its own: sums and products come from glm as glm::vec4 and convert back
// through the constructor below.
struct Vector4 : glm::vec4
{
    constexpr Vector4() : glm::vec4(0.0f) {}
    constexpr Vector4(float x_, float y_, float z_, float w_) : glm::vec4(x_, y_, z_, w_) {}
    constexpr Vector4(const glm::vec4& v) : glm::vec4(v) {}
    // w defaults to 0, which makes the value a direction in homogeneous coordinates; pass 1 for a
    // position that a matrix should translate.
    constexpr Vector4(const glm::vec3& v, float w_ = 0.0f) : glm::vec4(v, w_) {}

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    float magnitude() const { return glm::length(glm::vec4(*this)); }
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
};

// Exact equality is glm's; this is the tolerant one (distance below 1e-5, as the engine's ==).
bool Approximately(const Vector2& a, const Vector2& b, float tolerance = 1e-5f);
// Measures the distance between the points, not each component: offsets of 0.8e-5 on two axes are
// about 1.13e-5 apart and fail the default tolerance.
bool Approximately(const Vector3& a, const Vector3& b, float tolerance = 1e-5f);

} // namespace engine
