#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/Vector.h"

namespace engine {

// A rotation. Wraps glm::quat (whose constructor takes w first) with the engine's component
// order x, y, z, w and conventions: left-handed, y up, angles in degrees. Euler angles rotate
// about z, then x, then y (q = qy * qx * qz) and read back in [0, 360).
// Default-constructed it is the identity.
struct Quaternion : glm::quat
{
    Quaternion() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f) {}
    Quaternion(float x_, float y_, float z_, float w_) : glm::quat(w_, x_, y_, z_) {}
    Quaternion(const glm::quat& q) : glm::quat(q) {}

    static Quaternion identity() { return Quaternion(); }
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // The rotation whose forward (+z) looks along `forward` with its up as close to `upwards` as
    // possible. A zero forward gives the identity; a forward along `upwards` picks another up.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up());
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    // Spherical interpolation along the shorter arc; t is clamped to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear interpolation along the shorter arc; t clamped.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    static Quaternion Inverse(const Quaternion& q);
    static Quaternion Normalize(const Quaternion& q);
    static float Dot(const Quaternion& a, const Quaternion& b);
    // Angle in degrees between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);

    // Euler angles (degrees, each in [0, 360)) that Euler() turns back into this rotation.
    Vector3 eulerAngles() const;
    void eulerAngles(const Vector3& degrees) { *this = Euler(degrees); }
    Quaternion normalized() const { return Normalize(*this); }
    // Angle in degrees and unit axis (x axis for the identity).
    void ToAngleAxis(float& degrees, Vector3& axis) const;

    friend Quaternion operator*(const Quaternion& a, const Quaternion& b)
    {
        return Quaternion(glm::quat(a) * glm::quat(b));
    }
    friend Vector3 operator*(const Quaternion& q, const Vector3& v) { return Vector3(glm::quat(q) * glm::vec3(v)); }
};

// Same rotation within a tolerance (q and -q are the same rotation).
bool Approximately(const Quaternion& a, const Quaternion& b, float tolerance = 1e-5f);

} // namespace engine
