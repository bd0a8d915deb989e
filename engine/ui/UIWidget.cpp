/*
 * Keeps a widget's size, pivot, position and optional collider consistent, and derives from them
 * its corners, shown alpha, visibility and touch order. Size changes from code and from anchors go
 * through the setters, which clamp, skip unchanged values, call OnSizeChanged and then refit the
 * collider. Anchors are resolved in the parent's space by UpdateAnchors, which the lifecycle
 * methods at the end call according to the updateAnchors mode.
 */
#include "engine/ui/UIWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRegistration.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Every program that uses a widget links this file: the toolkit's types are then registered
// before any template is read.
[[maybe_unused]] const bool g_registered = (RegisterUIComponents(), true);
} // namespace

// A panel of depth 2 and a widget of depth 15 give 2015. Widget depths need to stay within 0 to
// 999 for the panel's depth to decide first: depth 1000 in panel 1 ties with depth 0 in panel 2.
int UIWidget::raycastDepth() const
{
    const UIPanel* p = panel();
    return p ? p->depth() * 1000 + depth_ : depth_;
}

// Multiplies by the nearest widget or panel above and stops there, since that one's own finalAlpha
// brings in the rest of the chain. With alpha 0.5 under a widget of 0.5 that has nothing above it,
// the result is 0.25.
float UIWidget::finalAlpha() const
{
    float a = color_.a;
    if (const UIPanel* own = gameObject()->GetComponent<UIPanel>())
        return a * own->finalAlpha();
    for (const Transform* t = transform()->parent(); t != nullptr; t = t->parent()) {
        const GameObject* go = t->gameObject();
        // The widget is asked before the panel because an object may hold both: the widget's
        // result already includes its panel, while the panel's would leave out the widget's own
        // alpha.
        if (const UIWidget* w = go->GetComponent<UIWidget>())
            return a * w->finalAlpha();
        if (const UIPanel* p = go->GetComponent<UIPanel>())
            return a * p->finalAlpha();
    }
    return a;
}

void UIWidget::pivot(UIPivot value)
{
    if (value == pivot_)
        return;
    // The bottom-left corner is measured before and after the change, and the object moves by the
    // difference. At scale 1, a 100 wide centred widget at x 0 has its left side at -50; with a
    // left pivot it would start at 0, so the object moves to -50.
    const UICorners before = worldCorners();
    pivot_ = value;
    const UICorners after = worldCorners();
    Vector3 position = transform()->position();
    position.x += before[0].x - after[0].x;
    position.y += before[0].y - after[0].y;
    transform()->position(position);
}

void UIWidget::width(int value)
{
    value = std::max(value, 0);
    if (value == width_)
        return;
    width_ = value;
    OnSizeChanged();
    if (autoResizeBoxCollider)
        ResizeCollider();
}

void UIWidget::height(int value)
{
    value = std::max(value, 0);
    if (value == height_)
        return;
    height_ = value;
    OnSizeChanged();
    if (autoResizeBoxCollider)
        ResizeCollider();
}

// Both sizes are stored before the single OnSizeChanged call, so an override never sees a new
// width with an old height, as it could with two separate setter calls.
void UIWidget::SetDimensions(int w, int h)
{
    w = std::max(w, 0);
    h = std::max(h, 0);
    if (w == width_ && h == height_)
        return;
    width_ = w;
    height_ = h;
    OnSizeChanged();
    if (autoResizeBoxCollider)
        ResizeCollider();
}

UICorners UIWidget::localCorners() const
{
    const UIRectangle r = localRect();
    return {Vector3(r.xMin, r.yMin, 0.0f), Vector3(r.xMin, r.yMax, 0.0f), Vector3(r.xMax, r.yMax, 0.0f),
            Vector3(r.xMax, r.yMin, 0.0f)};
}

UICorners UIWidget::worldCorners() const
{
    UICorners corners = localCorners();
    for (Vector3& c : corners)
        c = transform()->TransformPoint(c);
    return corners;
}

Vector3 UIWidget::localCenter() const
{
    const Vector2 c = localRect().center();
    return Vector3(c.x, c.y, 0.0f);
}

Vector3 UIWidget::worldCenter() const
{
    return transform()->TransformPoint(localCenter());
}

// For a centred widget 100 wide, a region from x 0 to 0.25 gives -50 to -25.
Vector4 UIWidget::drawingDimensions() const
{
    const UIRectangle r = localRect();
    return Vector4(r.xMin + r.width() * drawRegion.x, r.yMin + r.height() * drawRegion.y,
                   r.xMin + r.width() * drawRegion.z, r.yMin + r.height() * drawRegion.w);
}

void UIWidget::MakePixelPerfect()
{
    Vector3 p = transform()->localPosition();
    p.x = std::round(p.x);
    p.y = std::round(p.y);
    transform()->localPosition(p);
}

void UIWidget::ResizeCollider()
{
    UIBoxCollider* box = gameObject()->GetComponent<UIBoxCollider>();
    if (box == nullptr)
        return;
    const Vector2 c = localRect().center();
    // The depth values of the box's centre and size are kept, as the rectangle has none to offer.
    box->center = Vector3(c.x, c.y, box->center.z);
    box->size = Vector3(static_cast<float>(width_), static_cast<float>(height_), box->size.z);
}

UIPanel* UIWidget::panel() const
{
    return gameObject()->GetComponentInParent<UIPanel>(true);
}

bool UIWidget::isVisible() const
{
    if (!gameObject()->activeInHierarchy() || !enabled() || finalAlpha() <= 0.001f)
        return false;
    // Only the widget's centre is tested against the panel, so a widget whose edge alone reaches
    // into view counts as hidden. Without a panel the earlier checks decide.
    const UIPanel* p = panel();
    return p == nullptr || (p->isActiveAndEnabled() && p->IsVisible(worldCenter()));
}

void UIWidget::SetAnchor(GameObject* target)
{
    SetAnchor(target, 0, 0, 0, 0);
}

// Offsets are added in the positive direction on every side, so insetting by 10 takes left 10 and
// right -10. A null target clears the anchors and leaves the rectangle as it is.
void UIWidget::SetAnchor(GameObject* target, int left, int bottom, int right, int top)
{
    Transform* t = target ? target->transform() : nullptr;
    leftAnchor = {t, 0.0f, left};
    rightAnchor = {t, 1.0f, right};
    bottomAnchor = {t, 0.0f, bottom};
    topAnchor = {t, 1.0f, top};
    UpdateAnchors();
}

void UIWidget::ResetAnchors()
{
    // Clearing the targets is enough to switch anchoring off; the last applied size and position
    // remain.
    leftAnchor.target.Reset();
    rightAnchor.target.Reset();
    bottomAnchor.target.Reset();
    topAnchor.target.Reset();
}

UICorners UIWidget::TargetWorldCorners(const Transform& target)
{
    const GameObject* go = target.gameObject();
    if (const UIWidget* w = go->GetComponent<UIWidget>())
        return w->worldCorners();
    if (const UIPanel* p = go->GetComponent<UIPanel>())
        return p->worldCorners();
    if (const UICamera* c = go->GetComponent<UICamera>())
        return c->worldCorners();
    // A plain object counts as a rectangle of no size, so a side's relative part makes no
    // difference and the pixel offset alone separates it from that point.
    const Vector3 p = target.position();
    return {p, p, p, p};
}

void UIWidget::UpdateAnchors()
{
    if (!isAnchored())
        return;
    Transform* self = transform();
    const Transform* parent = self->parent();
    const Vector3 position = self->localPosition();
    const Vector3 scale = self->localScale();
    const UIRectangle r = localRect();
    // The current sides in the parent's space.
    float left = position.x + r.xMin * scale.x;
    float right = position.x + r.xMax * scale.x;
    float bottom = position.y + r.yMin * scale.y;
    float top = position.y + r.yMax * scale.y;

    // The target's extent in the parent's space.
    struct Extent
    {
        float xMin, xMax, yMin, yMax;
    };
    auto extentOf = [&](const Transform& target) {
        // The extent is the upright box around the four corners as the parent sees them, so a
        // rotated target counts with its full bounding box.
        UICorners corners = TargetWorldCorners(target);
        Extent e{1e30f, -1e30f, 1e30f, -1e30f};
        for (Vector3& c : corners) {
            const Vector3 local = parent ? parent->InverseTransformPoint(c) : c;
            e.xMin = std::min(e.xMin, local.x);
            e.xMax = std::max(e.xMax, local.x);
            e.yMin = std::min(e.yMin, local.y);
            e.yMax = std::max(e.yMax, local.y);
        }
        return e;
    };
    auto side = [&](const AnchorPoint& anchor, bool horizontal, float current) {
        const Transform* target = anchor.target.Get();
        // A side anchored to the widget itself keeps its place, as one without a target does.
        if (target == nullptr || target == self)
            return current;
        const Extent e = extentOf(*target);
        const UIAnchorPoint point{anchor.relative, static_cast<float>(anchor.absolute)};
        return horizontal ? point.Resolve(e.xMin, e.xMax) : point.Resolve(e.yMin, e.yMax);
    };
    left = side(leftAnchor, true, left);
    right = side(rightAnchor, true, right);
    bottom = side(bottomAnchor, false, bottom);
    top = side(topAnchor, false, top);

    const Vector2 offset = pivotOffset();
    Vector3 moved = position;
    int w = width_;
    int h = height_;
    // One anchored side is enough to recompute the axis: the other side stays and the widget
    // stretches between them. With left 10, right 190, scale 1 and a centred pivot, the width
    // becomes 180 and x becomes 100; at scale 2 the width would be 90. A zero scale skips the axis
    // to avoid dividing by it.
    if (isAnchoredHorizontally() && scale.x != 0.0f) {
        w = static_cast<int>(std::floor((right - left) / scale.x + 0.5f));
        moved.x = left + (right - left) * offset.x;
    }
    if (isAnchoredVertically() && scale.y != 0.0f) {
        h = static_cast<int>(std::floor((top - bottom) / scale.y + 0.5f));
        moved.y = bottom + (top - bottom) * offset.y;
    }
    // The position is set first so that OnSizeChanged already finds the widget in its new place.
    // If the sides have crossed, SetDimensions clamps the negative size to 0.
    self->localPosition(moved);
    SetDimensions(w, h);
}

Bounds CalculateRelativeWidgetBounds(const Transform& relativeTo, const Transform& content, bool includeInactive)
{
    Bounds bounds;
    bool any = false;
    for (const UIWidget* w : content.gameObject()->GetComponentsInChildren<UIWidget>(includeInactive)) {
        // A disabled widget on an active object is left out here too, unless inactive ones are
        // wanted.
        if (!includeInactive && !w->enabled())
            continue;
        for (const Vector3& corner : w->worldCorners()) {
            const Vector3 p = relativeTo.InverseTransformPoint(corner);
            if (!any) {
                // The first corner starts the box; growing a default one instead could pull in a
                // point that belongs to no widget.
                bounds = Bounds(p, Vector3::zero());
                any = true;
            } else {
                bounds.Encapsulate(p);
            }
        }
    }
    if (!any)
        bounds = Bounds(relativeTo.InverseTransformPoint(content.position()), Vector3::zero());
    return bounds;
}

void UIWidget::OnEnabled()
{
    if (updateAnchors == AnchorUpdate::OnEnable)
        UpdateAnchors();
}

void UIWidget::OnFirstFrame()
{
    // OnUpdate widgets are placed here as well as OnStart ones.
    if (updateAnchors != AnchorUpdate::OnEnable)
        UpdateAnchors();
}

void UIWidget::FrameUpdate()
{
    if (updateAnchors == AnchorUpdate::OnUpdate)
        UpdateAnchors();
}

} // namespace engine
