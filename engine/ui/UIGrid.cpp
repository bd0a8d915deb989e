/*
 * Lays out an object's children in rows and columns by writing their local positions. UIGrid gives
 * every child a cell of one fixed size, while UITable fits each column and row to its largest
 * child; both get their children from SortedChildren. Reposition does the work, called directly,
 * from OnFirstFrame, or from FrameUpdate once repositionNow has set the flag.
 */
#include "engine/ui/UIGrid.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>

namespace engine {

namespace {

// Stable sorts keep tree order between equal children. `hideInactive` tests only the child's own
// active flag, not its parents'. A custom comparison must be a strict weak ordering, as
// std::stable_sort requires.
std::vector<Transform*> SortedChildren(const Transform& parent, bool hideInactive, UIGrid::Sorting sorting,
                                       const std::function<bool(Transform*, Transform*)>& custom)
{
    std::vector<Transform*> list;
    for (Transform* child : parent.children()) {
        if (!hideInactive || child->gameObject()->activeSelf())
            list.push_back(child);
    }
    switch (sorting) {
    case UIGrid::Sorting::None:
        break;
    case UIGrid::Sorting::Alphabetic:
        std::stable_sort(list.begin(), list.end(),
                         [](const Transform* a, const Transform* b) { return a->name() < b->name(); });
        break;
    case UIGrid::Sorting::Horizontal:
        std::stable_sort(list.begin(), list.end(), [](const Transform* a, const Transform* b) {
            return a->localPosition().x < b->localPosition().x;
        });
        break;
    case UIGrid::Sorting::Vertical:
        std::stable_sort(list.begin(), list.end(), [](const Transform* a, const Transform* b) {
            // Larger y first, so the list runs from top to bottom.
            return a->localPosition().y > b->localPosition().y;
        });
        break;
    case UIGrid::Sorting::Custom:
        if (custom)
            std::stable_sort(list.begin(), list.end(), custom);
        break;
    }
    return list;
}

} // namespace

// ---- UIGrid ------------------------------------------------------------------------------

void UIGrid::repositionNow(bool value)
{
    // Passing false does not cancel a request already pending.
    if (value) {
        reposition_ = true;
        enabled(true);
    }
}

std::vector<Transform*> UIGrid::GetChildList() const
{
    return SortedChildren(*transform(), hideInactive, sorting, onCustomSort);
}

void UIGrid::Reposition()
{
    // Cleared before the callback, so a repositionNow made inside onReposition is kept for the
    // next FrameUpdate.
    reposition_ = false;
    const std::vector<Transform*> children = GetChildList();
    const std::vector<Vector2> cells = GridPositions(
        static_cast<int>(children.size()),
        arrangement == Arrangement::Horizontal ? UIGridArrangement::Horizontal : UIGridArrangement::Vertical, cellWidth,
        cellHeight, maxPerLine, pivot);
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Cells are flat, so each child keeps its own z.
        const float z = children[i]->localPosition().z;
        children[i]->localPosition(Vector3(cells[i].x, cells[i].y, z));
    }
    // Runs a copy, as the callback may replace itself.
    if (auto f = onReposition)
        f();
}

void UIGrid::OnFirstFrame()
{
    Reposition();
}

void UIGrid::FrameUpdate()
{
    if (reposition_)
        Reposition();
}

// ---- UITable -----------------------------------------------------------------------------

void UITable::repositionNow(bool value)
{
    if (value) {
        reposition_ = true;
        enabled(true);
    }
}

std::vector<Transform*> UITable::GetChildList() const
{
    // No comparison is passed, so Custom sorting leaves the children in tree order here.
    return SortedChildren(*transform(), hideInactive, sorting, nullptr);
}

void UITable::Reposition()
{
    reposition_ = false;
    const std::vector<Transform*> children = GetChildList();
    // Leaving early keeps `cols` from being 0 in the division below; the callback still runs.
    if (children.empty()) {
        if (auto f = onReposition)
            f();
        return;
    }
    const int count = static_cast<int>(children.size());
    // Zero or negative `columns` puts all children in one row.
    const int cols = columns > 0 ? std::min(columns, count) : count;
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows, the last holding one child.
    const int rows = (count + cols - 1) / cols;
    std::vector<Bounds> bounds(children.size());
    std::vector<float> colWidth(static_cast<std::size_t>(cols), 0.0f);
    std::vector<float> rowHeight(static_cast<std::size_t>(rows), 0.0f);
    for (int i = 0; i < count; ++i) {
        // Each child is measured in its own space, which leaves out its own scale, so sizes and
        // edges are multiplied by localScale.
        bounds[static_cast<std::size_t>(i)] = CalculateRelativeWidgetBounds(*children[static_cast<std::size_t>(i)],
                                                                            *children[static_cast<std::size_t>(i)]);
        const Vector3 size = bounds[static_cast<std::size_t>(i)].size();
        const Vector3 scale = children[static_cast<std::size_t>(i)]->localScale();
        // Children fill row by row: with 3 columns, child 4 counts towards column 1 and row 1.
        auto& w = colWidth[static_cast<std::size_t>(i % cols)];
        auto& h = rowHeight[static_cast<std::size_t>(i / cols)];
        w = std::max(w, size.x * scale.x);
        h = std::max(h, size.y * scale.y);
    }
    float y = 0.0f;
    for (int r = 0; r < rows; ++r) {
        float x = 0.0f;
        for (int c = 0; c < cols; ++c) {
            const int i = r * cols + c;
            if (i >= count)
                break;
            Transform* t = children[static_cast<std::size_t>(i)];
            const Bounds& b = bounds[static_cast<std::size_t>(i)];
            const Vector3 scale = t->localScale();
            // Each cell's top-left corner (its widgets' box) goes to the cell's top-left corner.
            Vector3 p = t->localPosition();
            // Cancels the offset between the child's origin and its box: with x 0, padding 5, min
            // -50 and scale 1, the child goes to 55 and its left edge to 5.
            p.x = x + padding.x - b.min().x * scale.x;
            // `y` grows as a positive distance. Down sets the box's top edge at -(y + padding.y);
            // otherwise its bottom edge goes to y + padding.y and rows climb.
            if (direction == Direction::Down)
                p.y = -y - padding.y - b.max().y * scale.y;
            else
                p.y = y + padding.y - b.min().y * scale.y;
            t->localPosition(p);
            // Padding counts on both sides of a cell: a column 100 wide with padding 5 moves the
            // next one by 110.
            x += colWidth[static_cast<std::size_t>(c)] + padding.x * 2.0f;
        }
        y += rowHeight[static_cast<std::size_t>(r)] + padding.y * 2.0f;
    }
    if (auto f = onReposition)
        f();
}

void UITable::OnFirstFrame()
{
    Reposition();
}

void UITable::FrameUpdate()
{
    if (reposition_)
        Reposition();
}

} // namespace engine
