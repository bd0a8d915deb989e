/*
 * Represents a box by centre and half-size and derives its corners on demand, so growing it means
 * computing new corners and passing them through SetMinMax.
 */
#pragma once

#include "engine/math/Vector.h"

namespace engine {

// An axis-aligned box by centre and half-size.
struct Bounds
{
    Vector3 center;
    Vector3 extents;

    Bounds() = default;
    Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(const Vector3& mn, const Vector3& mx)
    {
        // The centre is built from the new half-size, so this comes first: corners 2 and 6 give
        // extents 2, then centre 4.
        extents = (mx - mn) * 0.5f;
        center = mn + extents;
    }

    // Edges inclusive.
    bool Contains(const Vector3& p) const
    {
        const Vector3 a = min(), b = max();
        return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y && p.z >= a.z && p.z <= b.z;
    }
    bool Intersects(const Bounds& o) const
    {
        const Vector3 a = min(), b = max(), c = o.min(), d = o.max();
        // Boxes that only touch at a face, edge or corner count as intersecting.
        return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
    }
    void Encapsulate(const Vector3& p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
    void Encapsulate(const Bounds& o)
    {
        Encapsulate(o.min());
        Encapsulate(o.max());
    }
    // The amount is added to the full size, half on each side: size 2 expanded by 1 becomes 3.
    void Expand(float amount) { extents = extents + Vector3::one() * (amount * 0.5f); }
    // Clamps each axis separately, so a point inside the box comes back unchanged.
    Vector3 ClosestPoint(const Vector3& p) const { return Vector3::Max(min(), Vector3::Min(max(), p)); }
};

} // namespace engine
