#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/UILayout.h"

#include <functional>
#include <vector>

namespace engine {

class Transform;

// Lays its children out in cells of cellWidth x cellHeight, `maxPerLine` to a line (0: one
// line), rows going down; the pivot places the block. It lays out once on its first frame and
// whenever asked: `Reposition()` now, or `repositionNow(true)` on the next frame (screens set
// that after adding rows). Each child keeps its own z.
class UIGrid : public Component
{
public:
    enum class Arrangement
    {
        Horizontal,
        Vertical,
    };
    enum class Sorting
    {
        None,
        Alphabetic,
        Horizontal,
        Vertical,
        Custom,
    };

    UIGrid() = default;
    UIGrid(const UIGrid&) = default;

    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    UIPivot pivot = UIPivot::TopLeft;
    int maxPerLine = 0;
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;
    // Leaves inactive children out of the layout.
    bool hideInactive = false;
    std::function<void()> onReposition;
    std::function<bool(Transform*, Transform*)> onCustomSort;

    void repositionNow(bool value);
    bool repositionPending() const { return reposition_; }
    // The children in layout order.
    std::vector<Transform*> GetChildList() const;
    void Reposition();

    void OnFirstFrame() override;
    void FrameUpdate() override;

private:
    bool reposition_ = false;
};

// Lays its children out in a table whose columns are as wide, and rows as tall, as their
// widest and tallest cells (each cell's size is the box around its widgets), with `padding`
// around every cell; `columns` cells to a row (0: one row). Rows go down (or up).
class UITable : public Component
{
public:
    enum class Direction
    {
        Down,
        Up,
    };

    UITable() = default;
    UITable(const UITable&) = default;

    int columns = 0;
    Direction direction = Direction::Down;
    UIGrid::Sorting sorting = UIGrid::Sorting::None;
    bool hideInactive = true;
    Vector2 padding;
    std::function<void()> onReposition;

    void repositionNow(bool value);
    std::vector<Transform*> GetChildList() const;
    void Reposition();

    void OnFirstFrame() override;
    void FrameUpdate() override;

private:
    bool reposition_ = false;
};

} // namespace engine
