#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"

namespace engine {

// A polyline through points, its width and colour running from the first point to the last.
// Headless nothing is drawn: the points, widths and colours are state the game sets and tests
// read (aim lines, lightning, laser sights).
class LineRenderer : public Renderer
{
public:
    LineRenderer() = default;
    LineRenderer(const LineRenderer&) = default;

    // Points in world space, or in the object's own space when false.
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with points at the origin, or drops points from the end.
    void positionCount(int count);
    // Ignored for an index outside 0..positionCount - 1.
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }
    const std::vector<Vector3>& positions() const { return positions_; }

    // Width and colour at a fraction of the line's length in points (0 first, 1 last).
    float WidthAt(float t) const;
    Color ColorAt(float t) const;
    // The points in world space.
    std::vector<Vector3> WorldPositions() const;

private:
    std::vector<Vector3> positions_;
};

// The trail an object leaves: a point every time it has moved `minVertexDistance`, each
// point fading out `time` seconds (scaled clock) after it was laid. Headless nothing is drawn.
class TrailRenderer : public Renderer
{
public:
    TrailRenderer() = default;
    TrailRenderer(const TrailRenderer&) = default;

    float time = 5.0f;
    float minVertexDistance = 0.1f;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool emitting = true;
    bool autodestruct = false; // destroys its object once the trail is empty and it has stopped

    struct Point
    {
        Vector3 position;
        float age = 0.0f;
    };
    const std::vector<Point>& points() const { return points_; }
    int positionCount() const { return static_cast<int>(points_.size()); }
    void Clear() { points_.clear(); }

    void FrameUpdate() override;

private:
    std::vector<Point> points_;
    bool hadPoints_ = false;
};

} // namespace engine
