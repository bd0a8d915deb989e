/*
 * Does the arithmetic of pivots, rectangles and grids, with no state beyond a constant name table.
 * PivotOffset turns a pivot into a fraction of the rectangle, and the rectangle and grid functions
 * build on it, with y pointing up.
 */
#include "engine/ui/UILayout.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {
// Must keep the order of UIPivot, as ParseUIPivot casts the index found here to the enum.
constexpr std::array<std::string_view, 9> kPivotNames = {"TopLeft", "Top",        "TopRight", "Left",       "Center",
                                                         "Right",   "BottomLeft", "Bottom",   "BottomRight"};
}

// The match is exact, including case; on failure `out` is left as it was.
bool ParseUIPivot(std::string_view name, UIPivot& out)
{
    for (std::size_t i = 0; i < kPivotNames.size(); ++i) {
        if (kPivotNames[i] == name) {
            out = static_cast<UIPivot>(i);
            return true;
        }
    }
    return false;
}

Vector2 PivotOffset(UIPivot pivot)
{
    // Relies on the enum running row by row from the top, three to a row: Right is 5, so column 2
    // and row 1 give (1, 0.5).
    const int index = static_cast<int>(pivot);
    const int column = index % 3;
    const int row = index / 3;
    return {static_cast<float>(column) * 0.5f, 1.0f - static_cast<float>(row) * 0.5f};
}

UIRectangle LocalRectangle(float width, float height, UIPivot pivot)
{
    const Vector2 offset = PivotOffset(pivot);
    UIRectangle r;
    // A 100 x 40 rectangle with pivot Top spans x -50 to 50 and y -40 to 0.
    r.xMin = -offset.x * width;
    r.yMin = -offset.y * height;
    r.xMax = r.xMin + width;
    r.yMax = r.yMin + height;
    return r;
}

UIPlacement PlaceRectangle(float left, float bottom, float right, float top, UIPivot pivot)
{
    const Vector2 offset = PivotOffset(pivot);
    UIPlacement placement;
    placement.width = right - left;
    placement.height = top - bottom;
    // Sides at left 10, bottom 0, right 110 and top 50 with pivot Center give position (60, 25).
    placement.position = Vector2(left + placement.width * offset.x, bottom + placement.height * offset.y);
    return placement;
}

std::vector<Vector2> GridPositions(int count, UIGridArrangement arrangement, float cellWidth, float cellHeight,
                                   int maxPerLine, UIPivot pivot)
{
    std::vector<Vector2> positions;
    if (count <= 0)
        return positions;
    positions.reserve(static_cast<std::size_t>(count));
    int along = 0;
    int line = 0;
    int maxAlong = 0;
    int maxLine = 0;
    for (int i = 0; i < count; ++i) {
        if (arrangement == UIGridArrangement::Horizontal)
            positions.emplace_back(cellWidth * static_cast<float>(along), -cellHeight * static_cast<float>(line));
        else
            positions.emplace_back(cellWidth * static_cast<float>(line), -cellHeight * static_cast<float>(along));
        // The extent is taken from cells really placed; `line` itself already points at an empty
        // line after a full last one.
        maxAlong = std::max(maxAlong, along);
        maxLine = std::max(maxLine, line);
        if (maxPerLine > 0 && ++along >= maxPerLine) {
            along = 0;
            ++line;
        } else if (maxPerLine <= 0) {
            ++along;
        }
    }
    if (pivot != UIPivot::TopLeft) {
        const Vector2 offset = PivotOffset(pivot);
        const int columns = arrangement == UIGridArrangement::Horizontal ? maxAlong : maxLine;
        const int rows = arrangement == UIGridArrangement::Horizontal ? maxLine : maxAlong;
        // The block is measured between cell origins, so 5 cells of 100 x 50, two to a line, span
        // 100 x 100. Center gives fx = 50 and fy = -50, which moves the first cell from (0, 0) to
        // (-50, 50).
        const float fx = cellWidth * static_cast<float>(columns) * offset.x;
        const float fy = -cellHeight * static_cast<float>(rows) * (1.0f - offset.y);
        for (Vector2& p : positions) {
            p.x -= fx;
            p.y -= fy;
        }
    }
    return positions;
}

} // namespace engine
