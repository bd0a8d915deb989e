#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/UILayout.h"

#include <array>

namespace engine {

class GameObject;
class Transform;
class UIPanel;

// Corners of a rectangle, in the order bottom-left, top-left, top-right, bottom-right.
using UICorners = std::array<Vector3, 4>;

// Base of every drawn element of the UI: a rectangle of width x height pixels around its
// object's position (the pivot says where that point sits on it), a depth that orders it among
// the widgets of its panel (higher is in front, and wins touches), a colour whose alpha is
// multiplied by the panel's, and optional anchors that keep its sides at places on other
// widgets, panels or the UI camera's view.
//
// Headless, nothing is drawn: the state is what screens set and tests read.
class UIWidget : public Component
{
public:
    // One side of the widget held to a target: at `relative` of the way across the target's
    // extent (0 left or bottom, 0.5 centre, 1 right or top) plus `absolute` pixels.
    struct AnchorPoint
    {
        Ref<Transform> target;
        float relative = 0.0f;
        int absolute = 0;
    };
    // When anchors are applied: once when enabled, every frame, or once on the first frame.
    enum class AnchorUpdate
    {
        OnEnable,
        OnUpdate,
        OnStart,
    };

    UIWidget() = default;
    UIWidget(const UIWidget&) = default;

    int depth() const { return depth_; }
    void depth(int value) { depth_ = value; }
    // The order among all widgets for touches: the panel's depth comes first.
    int raycastDepth() const;

    const Color& color() const { return color_; }
    void color(const Color& value) { color_ = value; }
    float alpha() const { return color_.a; }
    void alpha(float value) { color_.a = value; }
    // Alpha as shown: own alpha times the alpha of every widget and panel above it.
    float finalAlpha() const;

    UIPivot pivot() const { return pivot_; }
    // Changes the pivot and moves the object so that the rectangle stays where it is.
    void pivot(UIPivot value);
    // Changes the pivot only: the rectangle moves around the position.
    void rawPivot(UIPivot value) { pivot_ = value; }
    Vector2 pivotOffset() const { return PivotOffset(pivot_); }

    int width() const { return width_; }
    void width(int value);
    int height() const { return height_; }
    void height(int value);
    void SetDimensions(int w, int h);
    Vector2 localSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    // The rectangle in the object's own space.
    UIRectangle localRect() const
    {
        return LocalRectangle(static_cast<float>(width_), static_cast<float>(height_), pivot_);
    }
    UICorners localCorners() const;
    UICorners worldCorners() const;
    Vector3 localCenter() const;
    Vector3 worldCenter() const;

    // The part that is drawn, as fractions of the rectangle (x0, y0, x1, y1): progress bars
    // draw part of a plain sprite this way.
    Vector4 drawRegion = Vector4(0.0f, 0.0f, 1.0f, 1.0f);
    // The drawn part in the object's own space (x0, y0, x1, y1).
    Vector4 drawingDimensions() const;

    // Snaps the position to whole pixels; sprites and labels also take their natural size.
    virtual void MakePixelPerfect();

    // Keeps a box collider on the same object the size of the rectangle.
    bool autoResizeBoxCollider = false;
    void ResizeCollider();

    // The panel that shows it: the nearest one on its object or above.
    UIPanel* panel() const;
    // Shown: active, enabled, its panel enabled, some alpha left.
    bool isVisible() const;

    AnchorPoint leftAnchor;
    AnchorPoint rightAnchor;
    AnchorPoint bottomAnchor;
    AnchorPoint topAnchor;
    AnchorUpdate updateAnchors = AnchorUpdate::OnUpdate;

    bool isAnchoredHorizontally() const { return leftAnchor.target || rightAnchor.target; }
    bool isAnchoredVertically() const { return bottomAnchor.target || topAnchor.target; }
    bool isAnchored() const { return isAnchoredHorizontally() || isAnchoredVertically(); }
    // Stretches the widget over the target (all four sides at its edges).
    void SetAnchor(GameObject* target);
    // All four sides on the target's edges, moved by the given pixels.
    void SetAnchor(GameObject* target, int left, int bottom, int right, int top);
    void ResetAnchors();
    // Applies the anchors now (sides without a target stay where they are).
    void UpdateAnchors();

    // The world corners of whatever an anchor may target: a widget's rectangle, a panel's clip
    // region (or the camera's view), the UI camera's view, or else the object's position.
    static UICorners TargetWorldCorners(const Transform& target);

    void OnEnabled() override;
    void OnFirstFrame() override;
    void FrameUpdate() override;

protected:
    // Called after the size changed (labels lay their text out again).
    virtual void OnSizeChanged() {}

private:
    friend void RegisterUIComponents();

    int depth_ = 0;
    Color color_ = Color::white();
    UIPivot pivot_ = UIPivot::Center;
    int width_ = 100;
    int height_ = 100;
};

// The box around every widget under `content` (itself included; active ones unless
// `includeInactive`), in the space of `relativeTo`. Zero size at the content's place when there
// is no widget.
Bounds CalculateRelativeWidgetBounds(const Transform& relativeTo, const Transform& content,
                                     bool includeInactive = false);

} // namespace engine
