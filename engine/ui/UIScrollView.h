#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"
#include "engine/ui/UILayout.h"

#include <functional>

namespace engine {

class UIPanel;
class UIProgressBar;

// Scrolls the content of a clipping panel on the same object: dragging moves the panel and
// shifts its clip region back by the same amount, so the content slides under a fixed window.
// With `restrictWithinPanel` the content is kept covering the window (pulled back at the end
// of a drag; during it too, without the spring effect). Scroll bars show and set the position.
// Headless there is no momentum: a drag ends where the finger stops.
class UIScrollView : public Component
{
public:
    enum class Movement
    {
        Horizontal,
        Vertical,
        Unrestricted,
        Custom,
    };
    enum class DragEffect
    {
        None,
        Momentum,
        MomentumAndSpring,
    };

    UIScrollView() = default;
    UIScrollView(const UIScrollView&) = default;

    Movement movement = Movement::Horizontal;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    bool restrictWithinPanel = true;
    // No dragging while the content fits in the window.
    bool disableDragIfFits = false;
    Vector2 customMovement = Vector2(1.0f, 0.0f);
    // Which corner of the content ResetPosition shows.
    UIPivot contentPivot = UIPivot::TopLeft;
    Ref<UIProgressBar> horizontalScrollBar;
    Ref<UIProgressBar> verticalScrollBar;
    std::function<void()> onDragStarted;
    std::function<void()> onDragFinished;

    UIPanel* panel() const;
    // The box around the content's widgets, in the panel's space.
    Bounds bounds() const;
    bool canMoveHorizontally() const;
    bool canMoveVertically() const;
    // Whether the content is larger than the window along that axis.
    bool shouldMoveHorizontally() const;
    bool shouldMoveVertically() const;
    bool isDragging() const { return pressed_ && dragStarted_; }

    // Shows the content's corner named by `contentPivot` in the window's corner.
    void ResetPosition();
    // Scrolls to fractions of the scrollable range: x 0 left .. 1 right, y 0 top .. 1 bottom.
    void SetDragAmount(float x, float y, bool updateScrollbars);
    // Moves the content by an offset in the panel's space.
    void MoveRelative(const Vector3& relative);
    // Moves the content by an offset in world space.
    void MoveAbsolute(const Vector3& absolute);
    // Pulls the content back to cover the window; true when it moved.
    bool RestrictWithinBounds(bool instant, bool horizontal = true, bool vertical = true);
    void UpdateScrollbars();
    // Starts (true) and ends (false) a drag from the touch; `Drag` moves by a move of the
    // finger in screen pixels.
    void Press(bool pressed);
    void Drag(const Vector2& screenDelta);

    void OnFirstFrame() override;

private:
    void OnScrollBar();
    bool ignoreCallbacks_ = false;
    bool pressed_ = false;
    bool dragStarted_ = false;
};

// The older name of the scroll view, as screens still call it.
using UIDraggablePanel = UIScrollView;

// Put on the rows of a scroll view (next to their colliders): pressing and dragging a row
// drags the view. Without a `scrollView` set it uses the one above it.
class UIDragScrollView : public Component
{
public:
    UIDragScrollView();
    UIDragScrollView(const UIDragScrollView&) = default;

    Ref<UIScrollView> scrollView;
    UIScrollView* target();

private:
    void HandlePress(const MessageArg& arg);
    void HandleDrag(const MessageArg& arg);
};

} // namespace engine
