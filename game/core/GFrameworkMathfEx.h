#pragma once

#include <glm/vec3.hpp>

namespace GFramework {

// Cheap single-precision geometry for the hit tests: the capsules of zombie body parts and of
// the player's shots are segments with a radius, so a hit is a squared segment distance compared
// with a squared radius (no square root anywhere).
class MathfEx
{
public:
    static constexpr float PI = 3.1415927f;
    static constexpr float HALF_PI = 1.5707964f;
    static constexpr float TWO_PI = 6.2831855f;
    static constexpr float DEGREE_PER_PI = 57.295776f;
    // Below this a quantity counts as zero in the segment distance (parallel or degenerate
    // segments, closest points at a segment's start).
    static constexpr float SMALL_NUM = 0.000001f;

    // Which point of a segment is nearest, as SqrDistancePointToSegment reports it.
    static constexpr int CLOSEST_P1 = 1;
    static constexpr int CLOSEST_P2 = 2;
    static constexpr int CLOSEST_INSIDE = 4;

    // Squared distance from `point` to the segment p1-p2. `closestPoint` tells where the nearest
    // point lies: 1 at p1 (also for a segment whose ends coincide), 2 at p2, 4 between them.
    static float SqrDistancePointToSegment(const glm::vec3& point, const glm::vec3& p1, const glm::vec3& p2,
                                           int& closestPoint);

    // Squared distance between the segments start1-end1 and start2-end2, with the closest point
    // of each.
    static float SqrDistanceSegmentToSegment(const glm::vec3& start1, const glm::vec3& end1, const glm::vec3& start2,
                                             const glm::vec3& end2, glm::vec3& closestPt1, glm::vec3& closestPt2);

    // Strict: values exactly `range` apart (or equal with range 0) are not approximately equal.
    static bool Approx(float val, float about, float range);
    static bool Approx(const glm::vec3& val, const glm::vec3& about, float range);
};

} // namespace GFramework
