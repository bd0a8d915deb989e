/*
 * Slides a panel's content by moving the panel and its clip offset in opposite directions. Input
 * reaches the row component as messages, which it forwards to Press and Drag; Drag ends in
 * MoveRelative, and RestrictWithinBounds corrects the result. Scroll bars work both ways:
 * UpdateScrollbars writes the position into them, and their change events return through
 * OnScrollBar to SetDragAmount. The flag ignoreCallbacks_ is held during both directions so that
 * one does not set off the other.
 */
#include "engine/ui/UIScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// How far a box must move to lie within an area (a box larger than the area is kept covering
// it instead).
Vector2 ConstrainRect(Vector2 minRect, Vector2 maxRect, Vector2 minArea, Vector2 maxArea)
{
    Vector2 offset;
    const float contentX = maxRect.x - minRect.x;
    const float contentY = maxRect.y - minRect.y;
    const float areaX = maxArea.x - minArea.x;
    const float areaY = maxArea.y - minArea.y;
    // Growing the area by the excess on both sides turns "lie within" into "keep covering".
    // Content 300 wide over an area 0..100 gets the area -200..300, so content at 50..350 moves by
    // -50 and content at -250..50 by +50.
    if (contentX > areaX) {
        const float diff = contentX - areaX;
        minArea.x -= diff;
        maxArea.x += diff;
    }
    if (contentY > areaY) {
        const float diff = contentY - areaY;
        minArea.y -= diff;
        maxArea.y += diff;
    }
    if (minRect.x < minArea.x)
        offset.x += minArea.x - minRect.x;
    if (maxRect.x > maxArea.x)
        offset.x -= maxRect.x - maxArea.x;
    if (minRect.y < minArea.y)
        offset.y += minArea.y - minRect.y;
    if (maxRect.y > maxArea.y)
        offset.y -= maxRect.y - maxArea.y;
    return offset;
}

} // namespace

UIPanel* UIScrollView::panel() const
{
    return gameObject()->GetComponent<UIPanel>();
}

Bounds UIScrollView::bounds() const
{
    return CalculateRelativeWidgetBounds(*transform(), *transform());
}

bool UIScrollView::canMoveHorizontally() const
{
    return movement == Movement::Horizontal || movement == Movement::Unrestricted ||
           (movement == Movement::Custom && customMovement.x != 0.0f);
}

bool UIScrollView::canMoveVertically() const
{
    return movement == Movement::Vertical || movement == Movement::Unrestricted ||
           (movement == Movement::Custom && customMovement.y != 0.0f);
}

bool UIScrollView::shouldMoveHorizontally() const
{
    // The clip region's z and w are its width and height. Content exactly as large as the window
    // does not count as larger, and without a panel the answer is false.
    const UIPanel* p = panel();
    return p && bounds().size().x > p->finalClipRegion().z;
}

bool UIScrollView::shouldMoveVertically() const
{
    const UIPanel* p = panel();
    return p && bounds().size().y > p->finalClipRegion().w;
}

void UIScrollView::MoveRelative(const Vector3& relative)
{
    UIPanel* p = panel();
    transform()->localPosition(transform()->localPosition() + relative);
    // The clip offset has no depth, so a z in `relative` moves the panel alone.
    if (p != nullptr)
        p->clipOffset(Vector2(p->clipOffset().x - relative.x, p->clipOffset().y - relative.y));
    UpdateScrollbars();
}

void UIScrollView::MoveAbsolute(const Vector3& absolute)
{
    // Subtracting the transformed origin cancels the panel's own position, which leaves the offset
    // turned and scaled into its space.
    const Vector3 a = transform()->InverseTransformPoint(absolute);
    const Vector3 b = transform()->InverseTransformPoint(Vector3::zero());
    MoveRelative(a - b);
}

bool UIScrollView::RestrictWithinBounds(bool, bool horizontal, bool vertical)
{
    UIPanel* p = panel();
    if (p == nullptr)
        return false;
    const Bounds b = bounds();
    const Vector4 clip = p->finalClipRegion();
    Vector2 minArea(clip.x - clip.z * 0.5f, clip.y - clip.w * 0.5f);
    Vector2 maxArea(clip.x + clip.z * 0.5f, clip.y + clip.w * 0.5f);
    Vector2 offset = ConstrainRect(Vector2(b.min().x, b.min().y), Vector2(b.max().x, b.max().y), minArea, maxArea);
    // An axis the view may not move on is zeroed before the size test, so an overhang there
    // neither moves the content nor makes the result true.
    if (!horizontal || !canMoveHorizontally())
        offset.x = 0.0f;
    if (!vertical || !canMoveVertically())
        offset.y = 0.0f;
    // The limit is on the squared length: corrections up to about 0.32 units are left alone and
    // reported as no move.
    if (offset.sqrMagnitude() <= 0.1f)
        return false;
    MoveRelative(Vector3(offset.x, offset.y, 0.0f));
    return true;
}

void UIScrollView::SetDragAmount(float x, float y, bool updateScrollbars)
{
    UIPanel* p = panel();
    if (p == nullptr)
        return;
    const Bounds b = bounds();
    if (b.min().x == b.max().x || b.min().y == b.max().y)
        return;
    Vector4 clip = p->finalClipRegion();
    const float hx = clip.z * 0.5f;
    const float hy = clip.w * 0.5f;
    // These are the clip centre's positions at the two ends of the range. With content 0..1000 and
    // a window 200 wide they are 100 and 900, so x = 0.25 puts the centre at 300 and shows
    // 200..400.
    float left = b.min().x + hx;
    float right = b.max().x - hx;
    float bottom = b.min().y + hy;
    float top = b.max().y - hy;
    // Soft edges widen the range, letting the window pass the content's edge by the softness.
    if (p->clipping == UIPanel::Clipping::SoftClip) {
        left -= p->clipSoftness.x;
        right += p->clipSoftness.x;
        bottom -= p->clipSoftness.y;
        top += p->clipSoftness.y;
    }
    const float ox = left + (right - left) * x;
    const float oy = top + (bottom - top) * y;
    // The panel moves against the clip centre, so this must run while `clip` still holds the old
    // centre. With updateScrollbars true the panel stays and just the clip offset is set.
    if (!updateScrollbars) {
        Vector3 pos = transform()->localPosition();
        if (canMoveHorizontally())
            pos.x += clip.x - ox;
        if (canMoveVertically())
            pos.y += clip.y - oy;
        transform()->localPosition(pos);
    }
    if (canMoveHorizontally())
        clip.x = ox;
    if (canMoveVertically())
        clip.y = oy;
    p->clipOffset(Vector2(clip.x - p->baseClipRegion.x, clip.y - p->baseClipRegion.y));
    if (updateScrollbars)
        UpdateScrollbars();
}

void UIScrollView::ResetPosition()
{
    // SetDragAmount counts y from the top, hence the flip. The first call moves the panel and the
    // clip; the second finds the same centre and refreshes the bars.
    const Vector2 pivot = PivotOffset(contentPivot);
    SetDragAmount(pivot.x, 1.0f - pivot.y, false);
    SetDragAmount(pivot.x, 1.0f - pivot.y, true);
}

void UIScrollView::UpdateScrollbars()
{
    UIPanel* p = panel();
    if (p == nullptr || ignoreCallbacks_ || (!horizontalScrollBar && !verticalScrollBar))
        return;
    const Bounds b = bounds();
    const Vector4 clip = p->finalClipRegion();
    // Setting a bar's value may raise its onChange, which would come back through OnScrollBar and
    // scroll the view while it is being measured.
    ignoreCallbacks_ = true;
    auto show = [](UIProgressBar* bar, float contentMin, float contentMax, float viewMin, float viewMax, bool fromMax) {
        if (bar == nullptr)
            return;
        const float content = contentMax - contentMin;
        const float view = viewMax - viewMin;
        const float range = content - view;
        float v = 0.0f;
        // Content that fits has no range to divide by and reads as 0. For content 0..1000 and a
        // view 200..400 the value is 200 / 800 = 0.25 and the bar size 0.2; the vertical bar
        // measures from the top instead.
        if (range > 0.001f)
            v = fromMax ? (contentMax - viewMax) / range : (viewMin - contentMin) / range;
        bar->value(std::clamp(v, 0.0f, 1.0f));
        if (auto* scrollBar = dynamic_cast<UIScrollBar*>(bar))
            scrollBar->barSize(content > 0.0f ? std::min(view / content, 1.0f) : 1.0f);
    };
    show(horizontalScrollBar.Get(), b.min().x, b.max().x, clip.x - clip.z * 0.5f, clip.x + clip.z * 0.5f, false);
    show(verticalScrollBar.Get(), b.min().y, b.max().y, clip.y - clip.w * 0.5f, clip.y + clip.w * 0.5f, true);
    ignoreCallbacks_ = false;
}

void UIScrollView::OnScrollBar()
{
    if (ignoreCallbacks_)
        return;
    // A missing bar reads as 0, the left or top end.
    const float x = horizontalScrollBar ? horizontalScrollBar->value() : 0.0f;
    const float y = verticalScrollBar ? verticalScrollBar->value() : 0.0f;
    ignoreCallbacks_ = true;
    SetDragAmount(x, y, false);
    ignoreCallbacks_ = false;
}

void UIScrollView::OnFirstFrame()
{
    const Ref<UIScrollView> self(this);
    for (UIProgressBar* bar : {horizontalScrollBar.Get(), verticalScrollBar.Get()}) {
        // The handler tests its Ref at every change and does nothing once the Ref is empty.
        if (bar != nullptr)
            UIEvents::Add(bar->onChange, [self] {
                if (self)
                    self->OnScrollBar();
            });
    }
    UpdateScrollbars();
}

void UIScrollView::Press(bool pressed)
{
    if (!enabled())
        return;
    if (pressed) {
        // A refused press leaves pressed_ false, so the drags and the release that follow it are
        // ignored too.
        if (disableDragIfFits && !shouldMoveHorizontally() && !shouldMoveVertically())
            return;
        pressed_ = true;
        dragStarted_ = false;
        return;
    }
    if (!pressed_)
        return;
    pressed_ = false;
    if (restrictWithinPanel)
        RestrictWithinBounds(true);
    // A press released without a Drag call in between is a plain tap and reports no finished drag.
    // The flag is cleared first so that the callback already sees the drag as over.
    if (dragStarted_) {
        dragStarted_ = false;
        // Calling a copy keeps the function alive even if the handler replaces onDragFinished.
        if (auto f = onDragFinished)
            f();
    }
}

void UIScrollView::Drag(const Vector2& screenDelta)
{
    if (!pressed_ || !enabled())
        return;
    if (!dragStarted_) {
        dragStarted_ = true;
        if (auto f = onDragStarted)
            f();
    }
    const UICamera* camera = UICamera::currentCamera ? UICamera::currentCamera : UICamera::ForObject(gameObject());
    if (camera == nullptr)
        return;
    const Vector2 at = UICamera::lastEventPosition;
    // Projecting the finger's present and previous positions and subtracting them turns screen
    // pixels into a world distance for this camera.
    const Vector3 world = camera->ScreenToWorldPoint(at) - camera->ScreenToWorldPoint(at - screenDelta);
    Vector3 offset = transform()->InverseTransformVector(world);
    switch (movement) {
    case Movement::Horizontal:
        offset.y = 0.0f;
        break;
    case Movement::Vertical:
        offset.x = 0.0f;
        break;
    case Movement::Unrestricted:
        break;
    case Movement::Custom:
        offset.x *= customMovement.x;
        offset.y *= customMovement.y;
        break;
    }
    offset.z = 0.0f;
    MoveRelative(offset);
    // With MomentumAndSpring the content may be dragged past its edge; the pull back then waits
    // for Press(false).
    if (restrictWithinPanel && dragEffect != DragEffect::MomentumAndSpring)
        RestrictWithinBounds(true);
}

// ---- UIDragScrollView --------------------------------------------------------------------

UIDragScrollView::UIDragScrollView()
{
    RegisterMessage("OnPress", &UIDragScrollView::HandlePress);
    RegisterMessage("OnDrag", &UIDragScrollView::HandleDrag);
}

UIScrollView* UIDragScrollView::target()
{
    // The view found is stored, and the search is repeated while there is none.
    if (!scrollView)
        scrollView = gameObject()->GetComponentInParent<UIScrollView>(true);
    return scrollView.Get();
}

void UIDragScrollView::HandlePress(const MessageArg& arg)
{
    const bool* pressed = MessageValue<bool>(arg);
    // A message without a bool counts as a release.
    if (UIScrollView* view = target(); view && enabled())
        view->Press(pressed && *pressed);
}

void UIDragScrollView::HandleDrag(const MessageArg& arg)
{
    const Vector2* delta = MessageValue<Vector2>(arg);
    if (UIScrollView* view = target(); view && enabled() && delta)
        view->Drag(*delta);
}

} // namespace engine
