#pragma once

#include "engine/math/Vector.h"

#include <string_view>
#include <vector>

namespace engine {

// Where a widget's own point sits on its rectangle: its local position is that point.
enum class UIPivot
{
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

bool ParseUIPivot(std::string_view name, UIPivot& out);

// The pivot as a fraction of the rectangle: x 0 left .. 1 right, y 0 bottom .. 1 top.
Vector2 PivotOffset(UIPivot pivot);

// A widget's rectangle in its own space (y up): the pivot is at the origin.
struct UIRectangle
{
    float xMin = 0.0f;
    float yMin = 0.0f;
    float xMax = 0.0f;
    float yMax = 0.0f;

    float width() const { return xMax - xMin; }
    float height() const { return yMax - yMin; }
    Vector2 center() const { return {(xMin + xMax) * 0.5f, (yMin + yMax) * 0.5f}; }
    bool Contains(const Vector2& p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    bool operator==(const UIRectangle&) const = default;
};

UIRectangle LocalRectangle(float width, float height, UIPivot pivot);

// One side of an anchored rectangle: the side sits at `relative` of the way across the
// target's extent (0 its left or bottom edge, 0.5 its centre, 1 its right or top edge), moved
// by `absolute` pixels.
struct UIAnchorPoint
{
    float relative = 0.0f;
    float absolute = 0.0f;

    float Resolve(float targetMin, float targetMax) const
    {
        return targetMin + (targetMax - targetMin) * relative + absolute;
    }
};

// Where a rectangle of (width, height) with pivot `pivot` must have its local position so that
// its sides are at (left, bottom, right, top), all in one space.
struct UIPlacement
{
    Vector2 position;
    float width = 0.0f;
    float height = 0.0f;
};
UIPlacement PlaceRectangle(float left, float bottom, float right, float top, UIPivot pivot);

// Grid layout: cells of (cellWidth, cellHeight), filled along rows (Horizontal) or columns
// (Vertical), `maxPerLine` cells per line (0 = one line); the first cell at the origin, rows
// going down. The pivot moves the whole block: TopLeft leaves the first cell at the origin,
// Center centres the block of cell origins on it.
enum class UIGridArrangement
{
    Horizontal,
    Vertical,
};

std::vector<Vector2> GridPositions(int count, UIGridArrangement arrangement, float cellWidth, float cellHeight,
                                   int maxPerLine, UIPivot pivot = UIPivot::TopLeft);

} // namespace engine
