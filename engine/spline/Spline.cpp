/*
 * Computes a smooth curve through a list of points, and moves an object along it at a given speed.
 * Each query first calls Refresh, which rebuilds the cached points and the table of distances when
 * the source points differ. Locate then turns a fraction of the total length into a piece and a
 * position within it, and Evaluate computes the point there. These const methods share and rewrite
 * that cache. SplineFollower adds up the distance travelled and asks the spline for the pose at
 * that share of its length.
 */
#include "engine/spline/Spline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace engine {

// The strings are the names that templates use for the type and its fields, so changing one breaks
// content that refers to it.
SP_REGISTER_COMPONENT(Spline, "Spline", Field("nodes", &Spline::nodes), Field("closed", &Spline::closed));
SP_REGISTER_COMPONENT(SplineFollower, "SplineFollower", Field("spline", &SplineFollower::spline),
                      Field("speed", &SplineFollower::speed), Field("orient", &SplineFollower::orient));

namespace {

bool Same(const Spline::Point& a, const Spline::Point& b)
{
    // A rotation and its negated quaternion turn an object the same way but count as different
    // here; that costs a rebuild and nothing else.
    return a.position == b.position && a.rotation.x == b.rotation.x && a.rotation.y == b.rotation.y &&
           a.rotation.z == b.rotation.z && a.rotation.w == b.rotation.w;
}

// Knot spacing of the centripetal form: the square root of the distance, never zero.
float Knot(const Vector3& a, const Vector3& b)
{
    // Points 4 apart get a spacing of 2, points 9 apart get 3. The lower limit keeps tb - ta in
    // Blend from being zero when two points coincide.
    return std::max(std::sqrt(Vector3::Distance(a, b)), 1e-3f);
}

// Gives `a` at ta and `b` at tb. A `t` outside that range extrapolates, which Evaluate relies on
// for its first and third blend.
Vector3 Blend(const Vector3& a, const Vector3& b, float ta, float tb, float t)
{
    return a * ((tb - t) / (tb - ta)) + b * ((t - ta) / (tb - ta));
}

} // namespace

void Spline::SetPoints(std::vector<Point> points)
{
    given_ = std::move(points);
    valid_ = false;
}

// Uses a single source and never mixes them: the nodes that are set, else the children, else the
// points from SetPoints.
std::vector<Spline::Point> Spline::CurrentPoints() const
{
    std::vector<Point> points;
    for (const Ref<Transform>& node : nodes) {
        if (const Transform* t = node.Get())
            points.push_back({t->position(), t->rotation()});
    }
    if (points.empty() && gameObject()) {
        for (const Transform* child : transform()->children())
            points.push_back({child->position(), child->rotation()});
    }
    return points.empty() ? given_ : points;
}

void Spline::Refresh() const
{
    // Points that have not moved (the usual case, asked each frame) are compared where they
    // are, with no list made: the nodes', else the children's, else the given points.
    if (valid_) {
        // Counts the points visited, in the same order and by the same choice of source as
        // CurrentPoints; the two must be changed together.
        size_t seen = 0;
        bool same = true;
        const auto compare = [&](const Point& p) {
            same = same && seen < points_.size() && Same(p, points_[seen]);
            ++seen;
        };
        for (const Ref<Transform>& node : nodes) {
            if (const Transform* t = node.Get())
                compare({t->position(), t->rotation()});
        }
        if (seen == 0 && gameObject()) {
            for (const Transform* child : transform()->children())
                compare({child->position(), child->rotation()});
        }
        if (seen == 0) {
            for (const Point& p : given_)
                compare(p);
        }
        // The count catches removed points: three matching points against four cached ones would
        // otherwise look unchanged.
        if (same && seen == points_.size())
            return;
    }
    std::vector<Point> points = CurrentPoints();
    // Stored before the table is built, because Evaluate reads points_.
    points_ = std::move(points);
    valid_ = true;
    distances_.clear();
    const int n = static_cast<int>(points_.size());
    // Four points make 3 pieces when open and 4 when closed. The table starts with 0 and gains
    // kSamplesPerPiece entries for each piece, so it is never empty after a refresh.
    const int pieces = n < 2 ? 0 : (closed ? n : n - 1);
    distances_.push_back(0.0f);
    Vector3 previous = pieces ? Evaluate(0, 0.0f) : Vector3{};
    for (int piece = 0; piece < pieces; ++piece) {
        for (int k = 1; k <= kSamplesPerPiece; ++k) {
            const Vector3 p = Evaluate(piece, static_cast<float>(k) / kSamplesPerPiece);
            distances_.push_back(distances_.back() + Vector3::Distance(previous, p));
            previous = p;
        }
    }
}

// Needs at least two points. Blends four neighbouring points in three rounds; u = 0 gives the
// point `piece` and u = 1 the next one.
Vector3 Spline::Evaluate(int piece, float u) const
{
    const int n = static_cast<int>(points_.size());
    auto at = [&](int i) -> Vector3 {
        // The double remainder handles negative indexes: with n = 4, -1 becomes 3 and 4 becomes 0.
        if (closed)
            return points_[static_cast<size_t>(((i % n) + n) % n)].position;
        // Past the ends, the end point mirrored through its neighbour keeps the end straight.
        if (i < 0)
            return points_[0].position * 2.0f - points_[1].position;
        if (i >= n)
            return points_[static_cast<size_t>(n - 1)].position * 2.0f - points_[static_cast<size_t>(n - 2)].position;
        return points_[static_cast<size_t>(i)].position;
    };
    const Vector3 p0 = at(piece - 1), p1 = at(piece), p2 = at(piece + 1), p3 = at(piece + 2);
    const float t0 = 0.0f;
    const float t1 = t0 + Knot(p0, p1);
    const float t2 = t1 + Knot(p1, p2);
    const float t3 = t2 + Knot(p2, p3);
    const float t = t1 + (t2 - t1) * u;
    const Vector3 a1 = Blend(p0, p1, t0, t1, t);
    const Vector3 a2 = Blend(p1, p2, t1, t2, t);
    const Vector3 a3 = Blend(p2, p3, t2, t3, t);
    const Vector3 b1 = Blend(a1, a2, t0, t2, t);
    const Vector3 b2 = Blend(a2, a3, t1, t3, t);
    return Blend(b1, b2, t1, t2, t);
}

void Spline::Locate(float t, int& piece, float& u) const
{
    const int pieces = static_cast<int>(distances_.size() - 1) / kSamplesPerPiece;
    const float length = distances_.back();
    // A `t` that is not finite counts as 0, and others are held to 0..1.
    const float s = std::clamp(std::isfinite(t) ? t : 0.0f, 0.0f, 1.0f) * length;
    // Finds the last table entry not beyond `s`. With distances 0, 1, 3 and s = 2, k is 1 and frac
    // is (2 - 1) / (3 - 1) = 0.5. At the very end upper_bound finds nothing, and the clamp picks
    // the last interval with frac = 1.
    const auto it = std::upper_bound(distances_.begin(), distances_.end(), s);
    const auto k =
        std::clamp(static_cast<int>(it - distances_.begin()) - 1, 0, static_cast<int>(distances_.size()) - 2);
    const float from = distances_[static_cast<size_t>(k)], to = distances_[static_cast<size_t>(k + 1)];
    const float frac = to > from ? (s - from) / (to - from) : 0.0f;
    const float g = (static_cast<float>(k) + frac) / kSamplesPerPiece;
    // At the end of the curve g equals `pieces`; the clamp turns that into the last piece with u =
    // 1.
    piece = std::clamp(static_cast<int>(g), 0, pieces - 1);
    u = std::clamp(g - static_cast<float>(piece), 0.0f, 1.0f);
}

Vector3 Spline::GetPosition(float t) const
{
    Refresh();
    // Locate needs at least one piece, so none or one point is answered here.
    if (points_.size() < 2)
        return points_.empty() ? Vector3{} : points_.front().position;
    int piece;
    float u;
    Locate(t, piece, u);
    return Evaluate(piece, u);
}

Quaternion Spline::GetOrientation(float t) const
{
    Refresh();
    if (points_.size() < 2)
        return points_.empty() ? Quaternion{} : points_.front().rotation;
    int piece;
    float u;
    Locate(t, piece, u);
    const size_t n = points_.size();
    const Quaternion& from = points_[static_cast<size_t>(piece)].rotation;
    // The remainder brings the last piece of a closed spline back to the first point's rotation.
    const Quaternion& to = points_[(static_cast<size_t>(piece) + 1) % n].rotation;
    return Quaternion::Slerp(from, to, u);
}

Vector3 Spline::GetTangent(float t) const
{
    Refresh();
    if (points_.size() < 2)
        return Vector3::forward();
    int piece;
    float u;
    Locate(t, piece, u);
    const float h = 1e-3f;
    // Takes the difference of two close points, kept inside the piece and so one-sided at its
    // ends. Only the direction matters, so the step is not divided out.
    const Vector3 d = Evaluate(piece, std::min(u + h, 1.0f)) - Evaluate(piece, std::max(u - h, 0.0f));
    const float m = d.magnitude();
    return m > 1e-9f ? d / m : Vector3::forward();
}

float Spline::Length() const
{
    Refresh();
    return distances_.back();
}

int Spline::pointCount() const
{
    Refresh();
    return static_cast<int>(points_.size());
}

void SplineFollower::distance(float value)
{
    // A value that is not finite would stay in distance_ and spoil every later step.
    if (!std::isfinite(value))
        return;
    distance_ = value;
    // Lets a follower that had reached the end move again; Place sets the flag once more if the
    // new distance is also an end.
    finished_ = false;
    Place();
}

void SplineFollower::FrameUpdate()
{
    if (!spline || finished_)
        return;
    distance_ += speed * Time::deltaTime();
    Place();
}

void SplineFollower::Place()
{
    const Spline* path = spline.Get();
    if (!path)
        return;
    const float length = path->Length();
    // Written as a negation so that a NaN length is caught too, before any division by it.
    if (!(length > 0.0f)) {
        t_ = 0.0f;
    } else if (wrapMode == WrapMode::Loop) {
        // fmod keeps the sign: on a length of 10, a distance of -1 stays -1 and becomes 9 by
        // adding the length.
        distance_ = std::fmod(distance_, length);
        if (distance_ < 0.0f)
            distance_ += length;
        t_ = distance_ / length;
    } else if (wrapMode == WrapMode::PingPong) {
        // One round trip is twice the length. On a length of 10, a distance of 13 gives t = (20 -
        // 13) / 10 = 0.7, on the way back.
        float d = std::fmod(distance_, 2.0f * length);
        if (d < 0.0f)
            d += 2.0f * length;
        t_ = (d <= length ? d : 2.0f * length - d) / length;
    } else {
        distance_ = std::clamp(distance_, 0.0f, length);
        t_ = distance_ / length;
        // Finished only at the end it is moving towards, so a follower with negative speed can
        // start from the far end.
        finished_ = (speed > 0.0f && distance_ >= length) || (speed < 0.0f && distance_ <= 0.0f);
    }
    transform()->position(path->GetPosition(t_));
    if (orient)
        transform()->rotation(path->GetOrientation(t_));
}

} // namespace engine
