/*
 * Builds, converts and interpolates rotations on top of glm, translating degrees to radians at the
 * boundary. Directions are normalised before use, and inputs that define no rotation, such as a
 * zero axis, give the identity. LookRotation falls back on FromToRotation, which in turn uses
 * AngleAxis for opposite directions. Since q and -q are the same rotation, comparisons ignore the
 * sign of the dot product and blending picks the sign that gives the shorter arc.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

#include <glm/gtc/matrix_access.hpp>
#include <glm/mat3x3.hpp>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

float WrapDegrees(float degrees)
{
    // fmod keeps the sign of its input, so -450 gives -90 here and 270 after the correction.
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f)
        d += 360.0f;
    if (d >= 360.0f) // -1e-8 + 360 rounds to 360
        d = 0.0f;
    return d;
}

glm::quat AxisRotation(float degrees, const glm::vec3& axis)
{
    return glm::angleAxis(degrees * Mathf::Deg2Rad, axis);
}

} // namespace

Quaternion Quaternion::Euler(float x, float y, float z)
{
    const glm::quat qx = AxisRotation(x, {1, 0, 0});
    const glm::quat qy = AxisRotation(y, {0, 1, 0});
    const glm::quat qz = AxisRotation(z, {0, 0, 1});
    return Quaternion(qy * qx * qz);
}

Vector3 Quaternion::eulerAngles() const
{
    // R = Ry * Rx * Rz. With m[row][col]: m12 = -sin x, (m02, m22) = cos x (sin y, cos y),
    // (m10, m11) = cos x (sin z, cos z). At cos x = 0 only y + z (or y - z) is defined: z = 0.
    const glm::mat3 r = glm::mat3_cast(glm::normalize(glm::quat(*this)));
    auto m = [&r](int row, int col) { return r[col][row]; }; // glm is column-major
    // Rounding can push the element slightly past 1, where asin would return NaN.
    const float sx = Mathf::Clamp(-m(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx);
    float y;
    float z;
    // The limit lies about a quarter of a degree from x = ±90; beyond it cos x is too small for
    // the atan2 arguments to be reliable.
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m(0, 2), m(2, 2));
        z = std::atan2(m(1, 0), m(1, 1));
    } else {
        x = sx > 0.0f ? Mathf::PI / 2.0f : -Mathf::PI / 2.0f;
        // With z fixed at 0 the first column is (cos y, 0, -sin y), which gives y without dividing
        // by cos x.
        y = std::atan2(-m(2, 0), m(0, 0));
        z = 0.0f;
    }
    return {WrapDegrees(x * Mathf::Rad2Deg), WrapDegrees(y * Mathf::Rad2Deg), WrapDegrees(z * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis)
{
    const Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f)
        return identity();
    return Quaternion(AxisRotation(degrees, n));
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards)
{
    const Vector3 z = forward.normalized();
    if (z.sqrMagnitude() == 0.0f)
        return identity();
    Vector3 x = Vector3::Cross(upwards, z);
    // The cross product vanishes when the two directions are parallel, leaving no right vector to
    // normalise.
    if (x.sqrMagnitude() < 1e-12f)
        return FromToRotation(Vector3::forward(), z); // looking straight along `upwards`
    x = x.normalized();
    // z and x are already perpendicular unit vectors, so y has unit length without normalising.
    const Vector3 y = Vector3::Cross(z, x);
    const glm::mat3 basis{glm::vec3(x), glm::vec3(y), glm::vec3(z)}; // columns: right, up, forward
    return Quaternion(glm::normalize(glm::quat_cast(basis)));
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to)
{
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f)
        return identity();
    const float d = Vector3::Dot(a, b);
    if (d > 0.999999f)
        return identity();
    // For opposite directions the general formula below collapses to a zero quaternion, so turn
    // 180 degrees about any perpendicular axis. If `a` lies along right, that cross product is
    // zero and up is used instead.
    if (d < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f)
            axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin θ and w is 1 + cos θ, which is proportional to the
    // half-angle form. At 90 degrees both are 1, and normalising gives 0.7071 each, the sine and
    // cosine of 45.
    return Normalize(Quaternion(c.x, c.y, c.z, 1.0f + d));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t)
{
    return Quaternion(glm::slerp(glm::quat(a), glm::quat(b), t)); // glm takes the shorter arc
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t)
{
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t)
{
    t = Mathf::Clamp01(t);
    glm::quat qb = b;
    // A negative dot product means the two lie more than a half-turn apart as stored; negating one
    // keeps its rotation but takes the shorter arc.
    if (glm::dot(glm::quat(a), qb) < 0.0f)
        qb = -qb;
    return Normalize(Quaternion(glm::quat(a) * (1.0f - t) + qb * t));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta)
{
    const float angle = Angle(from, to);
    // Guards the division below. Otherwise the step becomes a fraction: 30 degrees out of 90 gives
    // t = 1/3, capped at 1 so it stops at `to`.
    if (angle == 0.0f)
        return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Inverse(const Quaternion& q)
{
    return Quaternion(glm::inverse(glm::quat(q)));
}

Quaternion Quaternion::Normalize(const Quaternion& q)
{
    const float len = glm::length(glm::quat(q));
    // A near-zero quaternion has no usable direction, so dividing by its length would give huge or
    // NaN components.
    if (len < 1e-12f)
        return identity();
    return Quaternion(glm::quat(q) / len);
}

float Quaternion::Dot(const Quaternion& a, const Quaternion& b)
{
    return glm::dot(glm::quat(a), glm::quat(b));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b)
{
    const float d = Mathf::Min(std::fabs(Dot(Normalize(a), Normalize(b))), 1.0f);
    // The dot product is the cosine of half the angle, hence the doubling. Values this close to 1
    // report exactly 0, which RotateTowards tests for.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const
{
    glm::quat q = glm::normalize(glm::quat(*this));
    // Choosing the sign with w >= 0 keeps the reported angle within [0, 180].
    if (q.w < 0.0f)
        q = -q;
    const float s = std::sqrt(Mathf::Max(0.0f, 1.0f - q.w * q.w));
    degrees = 2.0f * std::acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    // s is the sine of the half angle; near zero the axis is undefined and the division would blow
    // up.
    axis = s < 1e-6f ? Vector3::right() : Vector3(q.x / s, q.y / s, q.z / s);
}

bool Approximately(const Quaternion& a, const Quaternion& b, float tolerance)
{
    // The tolerance applies to the cosine of the half angle, not to degrees: the default 1e-5
    // accepts about half a degree.
    return std::fabs(Quaternion::Dot(Quaternion::Normalize(a), Quaternion::Normalize(b))) > 1.0f - tolerance;
}

} // namespace engine
