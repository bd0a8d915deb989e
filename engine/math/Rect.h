/*
 * Describes a rectangle by a corner and a signed size. The edge accessors sort out negative sizes,
 * and the containment and overlap tests go through them, so flipped rectangles work there too.
 */
#pragma once

#include "engine/math/Vector.h"

namespace engine {

// An axis-aligned rectangle: position of its minimum corner, width and height (y up).
struct Rect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax)
    {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    // With x = 5 and width = -2 the edges are 3 and 5, so xMin() stays at or below xMax().
    constexpr float xMin() const { return width < 0 ? x + width : x; }
    constexpr float yMin() const { return height < 0 ? y + height : y; }
    constexpr float xMax() const { return width < 0 ? x : x + width; }
    constexpr float yMax() const { return height < 0 ? y : y + height; }
    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Minimum edges inclusive, maximum edges exclusive.
    constexpr bool Contains(const Vector2& p) const
    {
        // Half-open edges mean a point on the border shared by two adjacent rectangles belongs to
        // only one of them. An empty rectangle contains nothing.
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    constexpr bool Overlaps(const Rect& o) const
    {
        // Strict comparisons: rectangles that merely share an edge do not overlap.
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    // Compares stored fields, so a flipped rectangle differs from an unflipped one covering the
    // same area.
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace engine
