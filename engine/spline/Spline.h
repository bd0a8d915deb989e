#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

class Transform;

// A smooth path through control points, with an orientation along it. The curve is a
// centripetal Catmull-Rom spline: it passes through every point, never loops or overshoots
// between close points, and is straight through points on a line. The parameter t in [0, 1]
// goes by distance along the path (t 0.5 is half its length from the start), so a follower
// moving t at a steady rate moves at a steady speed. The orientation at t turns from one
// point's rotation to the next's over each piece.
//
// The points are the `nodes` transforms (in the scene), or the object's children in order when
// there are none, or the points given to SetPoints. Moving a node is picked up at the next
// query.
class Spline : public Component
{
public:
    struct Point
    {
        Vector3 position;
        Quaternion rotation;
    };

    std::vector<Ref<Transform>> nodes;
    // Joins the last point back to the first.
    bool closed = false;

    // World-space points, used when there are no nodes (nor children).
    void SetPoints(std::vector<Point> points);

    Vector3 GetPosition(float t) const;
    Quaternion GetOrientation(float t) const;
    // The direction of travel at t (unit length; forward with fewer than two points).
    Vector3 GetTangent(float t) const;
    float Length() const;
    int pointCount() const;

private:
    // Arc-length table: for each sample, the distance from the start.
    static constexpr int kSamplesPerPiece = 48;
    void Refresh() const;
    std::vector<Point> CurrentPoints() const;
    Vector3 Evaluate(int piece, float u) const;
    // The piece and its own parameter for a distance along the path.
    void Locate(float t, int& piece, float& u) const;

    std::vector<Point> given_;
    mutable std::vector<Point> points_;
    mutable std::vector<float> distances_;
    mutable bool valid_ = false;
};

// Moves its object along a spline at a steady speed (units per second of scaled time), placing
// it at the path's position and, when orient is set, turning it to the path's orientation.
class SplineFollower : public Component
{
public:
    enum class WrapMode
    {
        Once,     // stops at the end
        Loop,     // starts again from the beginning
        PingPong, // turns back at each end
    };

    Ref<Spline> spline;
    float speed = 1.0f;
    WrapMode wrapMode = WrapMode::Once;
    bool orient = true;

    // The distance travelled so far, and the parameter on the path it gives.
    float distance() const { return distance_; }
    void distance(float value);
    float t() const { return t_; }
    bool finished() const { return finished_; }

    void FrameUpdate() override;

private:
    void Place();
    float distance_ = 0.0f;
    float t_ = 0.0f;
    bool finished_ = false;
};

} // namespace engine
