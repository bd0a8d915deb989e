#include "game/core/GFrameworkMathfEx.h"

#include <algorithm>
#include <cmath>

namespace GFramework {

namespace {

// Component order as the engine's own dot product, so results match it to the bit.
inline float Dot(const glm::vec3& a, const glm::vec3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

} // namespace

float MathfEx::SqrDistancePointToSegment(const glm::vec3& point, const glm::vec3& p1, const glm::vec3& p2,
                                         int& closestPoint)
{
    const glm::vec3 v = p2 - p1;
    const glm::vec3 w = point - p1;
    const float c1 = Dot(w, v);
    glm::vec3 nearest;
    if (c1 <= 0.0f) {
        nearest = p1;
        closestPoint = CLOSEST_P1;
    } else {
        const float c2 = Dot(v, v);
        if (c2 <= c1) {
            nearest = p2;
            closestPoint = CLOSEST_P2;
        } else {
            nearest = p1 + (c1 / c2) * v;
            closestPoint = CLOSEST_INSIDE;
        }
    }
    const glm::vec3 d = point - nearest;
    return Dot(d, d);
}

float MathfEx::SqrDistanceSegmentToSegment(const glm::vec3& start1, const glm::vec3& end1, const glm::vec3& start2,
                                           const glm::vec3& end2, glm::vec3& closestPt1, glm::vec3& closestPt2)
{
    // The closest points are start1 + sc u and start2 + tc v; sc = sN / sD and tc = tN / tD are
    // kept as fractions so that clamping to the segment ends needs no division.
    const glm::vec3 u = end1 - start1;
    const glm::vec3 v = end2 - start2;
    const glm::vec3 w = start1 - start2;
    const float a = Dot(u, u);
    const float b = Dot(u, v);
    const float c = Dot(v, v);
    const float d = Dot(u, w);
    const float e = Dot(v, w);
    const float D = a * c - b * b;
    float sN, sD = D, tN, tD = D;

    if (c < SMALL_NUM) {
        // The second segment is a point (a sphere-shaped part): the distance is that of the point
        // to the first segment. Left to the parallel case below, the first segment's start would
        // be kept wherever along it the point lies.
        tN = 0.0f;
        tD = 1.0f;
        sD = 1.0f;
        if (a < SMALL_NUM || -d <= 0.0f) {
            sN = 0.0f;
        } else if (-d >= a) {
            sN = 1.0f;
        } else {
            sN = -d;
            sD = a;
        }
    } else if (D < SMALL_NUM) {
        // Parallel (or the first segment is a point): take the first segment's start, clamp the
        // second; the clamping below moves the first point when the second is clamped.
        sN = 0.0f;
        sD = 1.0f;
        tN = e;
        tD = c;
    } else {
        sN = b * e - c * d;
        tN = a * e - b * d;
        if (sN < 0.0f) {
            sN = 0.0f;
            tN = e;
            tD = c;
        } else if (sN > sD) {
            sN = sD;
            tN = e + b;
            tD = c;
        }
    }

    if (tN < 0.0f) {
        tN = 0.0f;
        if (-d < 0.0f) {
            sN = 0.0f;
        } else if (-d > a) {
            sN = sD;
        } else {
            sN = -d;
            sD = a;
        }
    } else if (tN > tD) {
        tN = tD;
        if (-d + b < 0.0f) {
            sN = 0.0f;
        } else if (-d + b > a) {
            sN = sD;
        } else {
            sN = -d + b;
            sD = a;
        }
    }

    const float sc = std::fabs(sN) < SMALL_NUM ? 0.0f : sN / sD;
    const float tc = std::fabs(tN) < SMALL_NUM ? 0.0f : tN / tD;
    closestPt1 = start1 + sc * u;
    closestPt2 = start2 + tc * v;
    const glm::vec3 dP = w + sc * u - tc * v;
    return Dot(dP, dP);
}

bool MathfEx::Approx(float val, float about, float range)
{
    return std::fabs(val - about) < range;
}

bool MathfEx::Approx(const glm::vec3& val, const glm::vec3& about, float range)
{
    const glm::vec3 d = val - about;
    return Dot(d, d) < range * range;
}

} // namespace GFramework
