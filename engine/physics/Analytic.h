#pragma once

// Exact ray, swept-sphere and overlap tests against the primitive shapes, in the shape's own
// space. Queries use these instead of Bullet's general convex casts, which iterate towards the
// answer and cost several times more per shape.

#include <algorithm>
#include <cmath>

#include <LinearMath/btVector3.h>

namespace engine::analytic {

constexpr btScalar kNoHit = BT_LARGE_FLOAT;

// Entry distance of the ray p + d t (d of unit length) into the sphere, or kNoHit when it
// misses or starts inside.
inline btScalar RaySphere(const btVector3& p, const btVector3& d, const btVector3& center, btScalar radius)
{
    const btVector3 oc = p - center;
    const btScalar c = oc.length2() - radius * radius;
    if (c <= 0)
        return kNoHit;
    const btScalar b = oc.dot(d);
    const btScalar h = b * b - c;
    if (h < 0 || b > 0)
        return kNoHit;
    return std::max(btScalar(0), -b - std::sqrt(h));
}

inline btVector3 ClosestOnSegment(const btVector3& q, const btVector3& a, const btVector3& b)
{
    const btVector3 ab = b - a;
    const btScalar len2 = ab.length2();
    const btScalar s = len2 > 0 ? std::clamp((q - a).dot(ab) / len2, btScalar(0), btScalar(1)) : btScalar(0);
    return a + ab * s;
}

// The capsule round the segment a-b.
inline btScalar RayCapsule(const btVector3& p, const btVector3& d, const btVector3& a, const btVector3& b,
                           btScalar radius)
{
    if ((p - ClosestOnSegment(p, a, b)).length2() <= radius * radius)
        return kNoHit;
    btScalar best = std::min(RaySphere(p, d, a, radius), RaySphere(p, d, b, radius));
    const btVector3 ba = b - a, oa = p - a;
    const btScalar baba = ba.dot(ba), bard = ba.dot(d), baoa = ba.dot(oa), rdoa = d.dot(oa), oaoa = oa.dot(oa);
    const btScalar qa = baba - bard * bard;
    if (qa > btScalar(1e-9) * baba) {
        const btScalar qb = baba * rdoa - baoa * bard;
        const btScalar qc = baba * oaoa - baoa * baoa - radius * radius * baba;
        const btScalar h = qb * qb - qa * qc;
        if (h >= 0) {
            const btScalar t = (-qb - std::sqrt(h)) / qa;
            const btScalar y = baoa + t * bard;
            if (t >= 0 && y > 0 && y < baba)
                best = std::min(best, t);
        }
    }
    return best;
}

// The box of the half extents round the origin; `axis` gets the axis of the face entered.
inline btScalar RayBox(const btVector3& p, const btVector3& d, const btVector3& half, int& axis)
{
    btScalar near = -BT_LARGE_FLOAT, far = BT_LARGE_FLOAT;
    bool inside = true;
    axis = 0;
    for (int i = 0; i < 3; ++i) {
        inside = inside && std::abs(p[i]) <= half[i];
        if (std::abs(d[i]) < btScalar(1e-12)) {
            if (std::abs(p[i]) > half[i])
                return kNoHit;
            continue;
        }
        btScalar t1 = (-half[i] - p[i]) / d[i], t2 = (half[i] - p[i]) / d[i];
        if (t1 > t2)
            std::swap(t1, t2);
        if (t1 > near) {
            near = t1;
            axis = i;
        }
        far = std::min(far, t2);
    }
    if (inside || near > far || near < 0)
        return kNoHit;
    return near;
}

// A sphere of radius r moving along the ray against the box: the box grown by r with rounded
// edges, as the union of three slabs and twelve edge capsules. `normal` gets the outward normal
// at the touch, `point` the touching point on the box.
inline btScalar SweepBox(const btVector3& p, const btVector3& d, const btVector3& half, btScalar r, btVector3& normal,
                         btVector3& point)
{
    btScalar best = kNoHit;
    for (int i = 0; i < 3; ++i) {
        btVector3 grown = half;
        grown[i] += r;
        int axis;
        const btScalar t = RayBox(p, d, grown, axis);
        if (t < best && axis == i) {
            best = t;
            normal = btVector3(0, 0, 0);
            normal[i] = d[i] > 0 ? -1 : 1;
            point = p + d * t - normal * r;
        }
    }
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (int corner = 0; corner < 4; ++corner) {
            btVector3 a, b;
            a[axis] = -half[axis];
            b[axis] = half[axis];
            a[u] = b[u] = (corner & 1) ? half[u] : -half[u];
            a[v] = b[v] = (corner & 2) ? half[v] : -half[v];
            const btScalar t = RayCapsule(p, d, a, b, r);
            if (t < best) {
                best = t;
                const btVector3 c = p + d * t;
                point = ClosestOnSegment(c, a, b);
                normal = (c - point).normalized();
            }
        }
    }
    return best;
}

// Distance from the point to the box round the origin (0 inside).
inline btScalar BoxDistance(const btVector3& q, const btVector3& half)
{
    btVector3 outside;
    for (int i = 0; i < 3; ++i)
        outside[i] = std::max(std::abs(q[i]) - half[i], btScalar(0));
    return outside.length();
}

} // namespace engine::analytic
