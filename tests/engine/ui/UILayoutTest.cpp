/*
 * Checks the layout maths with hand-computed numbers and no scene: pivots become offsets and
 * rectangles, anchors become coordinates and placements, and cell counts become grid positions.
 * The functions share no state here, so the tests can run in any order. The y axis points up,
 * which is why later grid rows have lower y values.
 */
#include "engine/ui/UILayout.h"

#include <gtest/gtest.h>

namespace engine {

TEST(UILayout, PivotsPlaceTheRectangleAroundTheOrigin)
{
    EXPECT_EQ(PivotOffset(UIPivot::TopLeft), Vector2(0.0f, 1.0f));
    EXPECT_EQ(PivotOffset(UIPivot::Center), Vector2(0.5f, 0.5f));
    EXPECT_EQ(PivotOffset(UIPivot::BottomRight), Vector2(1.0f, 0.0f));
    // The offset (0, 1) is the share of the size lying left of and below the origin: x runs from 0
    // to 100, y from -40 to 0.
    const UIRectangle r = LocalRectangle(100.0f, 40.0f, UIPivot::TopLeft);
    EXPECT_EQ(r, (UIRectangle{0.0f, -40.0f, 100.0f, 0.0f}));
    const UIRectangle c = LocalRectangle(100.0f, 40.0f, UIPivot::Center);
    EXPECT_EQ(c, (UIRectangle{-50.0f, -20.0f, 50.0f, 20.0f}));
    UIPivot pivot = UIPivot::Center;
    EXPECT_TRUE(ParseUIPivot("BottomLeft", pivot));
    EXPECT_EQ(pivot, UIPivot::BottomLeft);
    EXPECT_FALSE(ParseUIPivot("Middle", pivot));
}

TEST(UILayout, AnchorsResolveSidesAndPlaceByPivot)
{
    // A target from -640 to 640: left side at its left edge + 10, right side at its centre - 10.
    const UIAnchorPoint left{0.0f, 10.0f};
    const UIAnchorPoint right{0.5f, -10.0f};
    EXPECT_FLOAT_EQ(left.Resolve(-640.0f, 640.0f), -630.0f);
    EXPECT_FLOAT_EQ(right.Resolve(-640.0f, 640.0f), -10.0f);
    const UIPlacement p = PlaceRectangle(-630.0f, -100.0f, -10.0f, 100.0f, UIPivot::Left);
    EXPECT_FLOAT_EQ(p.width, 620.0f);
    EXPECT_FLOAT_EQ(p.height, 200.0f);
    EXPECT_EQ(p.position, Vector2(-630.0f, 0.0f));
}

TEST(UILayout, GridFillsLinesAndMovesByPivot)
{
    const auto rows = GridPositions(5, UIGridArrangement::Horizontal, 100.0f, 50.0f, 2);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1], Vector2(100.0f, 0.0f));
    EXPECT_EQ(rows[2], Vector2(0.0f, -50.0f));
    EXPECT_EQ(rows[4], Vector2(0.0f, -100.0f));

    const auto columns = GridPositions(3, UIGridArrangement::Vertical, 100.0f, 50.0f, 2);
    EXPECT_EQ(columns[1], Vector2(0.0f, -50.0f));
    EXPECT_EQ(columns[2], Vector2(100.0f, 0.0f));

    // A line limit of 0 keeps all cells on one line. Three cells span 200 between first and last,
    // so centring shifts them by -100.
    const auto line = GridPositions(3, UIGridArrangement::Horizontal, 100.0f, 50.0f, 0, UIPivot::Center);
    EXPECT_EQ(line[0], Vector2(-100.0f, 0.0f));
    EXPECT_EQ(line[2], Vector2(100.0f, 0.0f));
    // Two by two cells span 100 by 50, so the shift is (-50, 25).
    const auto block = GridPositions(4, UIGridArrangement::Horizontal, 100.0f, 50.0f, 2, UIPivot::Center);
    EXPECT_EQ(block[0], Vector2(-50.0f, 25.0f));
    EXPECT_EQ(block[3], Vector2(50.0f, -25.0f));
    EXPECT_TRUE(GridPositions(0, UIGridArrangement::Horizontal, 1.0f, 1.0f, 0).empty());
}

} // namespace engine
