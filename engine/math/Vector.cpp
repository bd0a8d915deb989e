/*
 * Computes the vector operations that need more than a line: interpolation, turning, projection,
 * angles and clamping. Forms common to two and three dimensions live in private templates, and the
 * public methods forward to them. Slerp and RotateTowards divide by the lengths of their inputs,
 * so they test for near-zero vectors first and fall back to straight-line movement. Nothing is
 * stored between calls; the running `velocity` of SmoothDamp belongs to the caller.
 */
#include "engine/math/Vector.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr float NormaliseEpsilon = 1e-5f;

// The forms that Vector2 and Vector3 share, written once over the vector type.
template <class V> V NormalisedOf(const V& v)
{
    const float m = v.magnitude();
    // (3, 0, 4) has length 5 and gives (0.6, 0, 0.8). A NaN length fails the comparison as well,
    // so it also ends as zero.
    return m > NormaliseEpsilon ? v / m : V::zero();
}

template <class V> V MoveTowardsOf(const V& current, const V& target, float maxDistance)
{
    const V delta = target - current;
    const float d = delta.magnitude();
    // Returning the target itself avoids overshoot and rounding drift on arrival. The zero test
    // matters when maxDistance is negative: equal points would otherwise divide by zero. From (0,
    // 0) to (10, 0) with 3 the result is (3, 0).
    if (d <= maxDistance || d == 0.0f)
        return target;
    return current + delta / d * maxDistance;
}

template <class V> V ClampMagnitudeOf(const V& v, float maxLength)
{
    // Comparing squares spares a square root for vectors already short enough. (3, 4) limited to
    // 2: 25 > 4, so it becomes (1.2, 1.6).
    return v.sqrMagnitude() > maxLength * maxLength ? v.normalized() * maxLength : v;
}

// Degrees between two vectors; 0 when either is (nearly) zero.
template <class V> float AngleOf(const V& from, const V& to)
{
    const float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f)
        return 0.0f;
    // Rounding can push the quotient just past 1 for parallel vectors, where acos would return
    // NaN; hence the clamp.
    return std::acos(Mathf::Clamp(V::Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

} // namespace

Vector2 Vector2::normalized() const
{
    return NormalisedOf(*this);
}

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t)
{
    // At t = 1 rounding may leave the result a hair away from b, so don't test arrival with exact
    // equality.
    return a + (b - a) * Mathf::Clamp01(t);
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistance)
{
    return MoveTowardsOf(current, target, maxDistance);
}

Vector2 Vector2::Min(const Vector2& a, const Vector2& b)
{
    // fmin and fmax prefer the number when one operand is NaN.
    return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)};
}
Vector2 Vector2::Max(const Vector2& a, const Vector2& b)
{
    return {std::fmax(a.x, b.x), std::fmax(a.y, b.y)};
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength)
{
    return ClampMagnitudeOf(v, maxLength);
}

float Vector2::Angle(const Vector2& from, const Vector2& to)
{
    return AngleOf(from, to);
}

Vector3 Vector3::normalized() const
{
    return NormalisedOf(*this);
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t)
{
    return a + (b - a) * Mathf::Clamp01(t);
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistance)
{
    return MoveTowardsOf(current, target, maxDistance);
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t)
{
    t = Mathf::Clamp01(t);
    const float la = a.magnitude();
    const float lb = b.magnitude();
    if (la < NormaliseEpsilon || lb < NormaliseEpsilon)
        return Lerp(a, b, t);
    const Vector3 na = a / la;
    const Vector3 nb = b / lb;
    const float angle = std::acos(Mathf::Clamp(Dot(na, nb), -1.0f, 1.0f));
    // Length is interpolated linearly and apart from the direction, so the path between vectors of
    // unequal length is a spiral, not an arc.
    const float length = la + (lb - la) * t;
    // Nearly parallel vectors give a cross product too short to serve as an axis, and a straight
    // line is then indistinguishable from the arc.
    if (angle < 1e-5f)
        return Lerp(a, b, t);
    Vector3 axis = Cross(na, nb);
    // For a = (1, 0, 0) and b = (-1, 0, 0) the cross product vanishes; na.x is 1, so up() is taken
    // and the axis becomes (0, 0, 1). Choosing right() there would give zero again.
    if (axis.sqrMagnitude() < 1e-12f) {
        // Opposite vectors: turn about any axis perpendicular to a.
        axis = Cross(na, std::fabs(na.x) < 0.9f ? right() : up());
    }
    axis = axis.normalized();
    const float theta = angle * t;
    // Rodrigues' rotation of na about axis (na is perpendicular to axis).
    const Vector3 rotated = na * std::cos(theta) + Cross(axis, na) * std::sin(theta);
    return rotated * length;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta)
{
    const float lc = current.magnitude();
    const float lt = target.magnitude();
    if (lc < NormaliseEpsilon || lt < NormaliseEpsilon)
        return MoveTowards(current, target, maxMagnitudeDelta);
    const float angle = std::acos(Mathf::Clamp(Dot(current / lc, target / lt), -1.0f, 1.0f));
    // Fraction of the full turn allowed in this step: a quarter turn with a limit of pi/8 gives t
    // = 0.25. Zero angle is handled apart to avoid dividing by it.
    const float t = angle > 0.0f ? Mathf::Min(1.0f, maxRadiansDelta / angle) : 1.0f;
    const Vector3 dir = Slerp(current / lc, target / lt, t).normalized();
    return dir * Mathf::MoveTowards(lc, lt, maxMagnitudeDelta);
}

Vector3 Vector3::Min(const Vector3& a, const Vector3& b)
{
    return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
}
Vector3 Vector3::Max(const Vector3& a, const Vector3& b)
{
    return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength)
{
    return ClampMagnitudeOf(v, maxLength);
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal)
{
    const float sq = onNormal.sqrMagnitude();
    if (sq < 1e-15f)
        return zero();
    return onNormal * (Dot(v, onNormal) / sq);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal)
{
    return v - Project(v, planeNormal);
}

Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal)
{
    // Mirrors correctly only for a unit normal: (1, -1, 0) against (0, 1, 0) gives (1, 1, 0).
    return direction - normal * (2.0f * Dot(normal, direction));
}

float Vector3::Angle(const Vector3& from, const Vector3& to)
{
    return AngleOf(from, to);
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis)
{
    const float angle = Angle(from, to);
    // A zero dot product counts as positive, so exactly opposite vectors give +180.
    return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                            float deltaTime)
{
    return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
            Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
            Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t)
{
    return glm::vec4(a) + (glm::vec4(b) - glm::vec4(a)) * Mathf::Clamp01(t);
}

bool Approximately(const Vector2& a, const Vector2& b, float tolerance)
{
    // The comparison is strict, so a tolerance of 0 rejects even equal vectors.
    return (a - b).sqrMagnitude() < tolerance * tolerance;
}

bool Approximately(const Vector3& a, const Vector3& b, float tolerance)
{
    return (a - b).sqrMagnitude() < tolerance * tolerance;
}

} // namespace engine
