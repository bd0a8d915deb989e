/*
 * Keeps a bar's value, draws it and lets the pointer change it. Pointer events go through
 * ScreenToValue to a value in 0..1, and Set stores it, redraws through ForceUpdate and then runs
 * the change handlers. ForceUpdate is virtual, so the same path moves a plain bar's fill or
 * resizes a scroll bar's foreground. The raw value is stored unsnapped; readers get the snapped
 * one from value().
 */
#include "engine/ui/UIProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace engine {

UIProgressBar* UIProgressBar::current = nullptr;

// With 5 steps there are 4 intervals: a raw 0.3 gives round(1.2) / 4 = 0.25. A step count of 0 or
// 1 turns snapping off and also avoids a division by zero.
float UIProgressBar::value() const
{
    if (numberOfSteps > 1) {
        const float steps = static_cast<float>(numberOfSteps - 1);
        return std::round(rawValue_ * steps) / steps;
    }
    return rawValue_;
}

void UIProgressBar::value(float v)
{
    Set(v, true);
}

void UIProgressBar::Set(float v, bool notify)
{
    // The clamp below would let NaN through, so values that are not finite are dropped here.
    if (!std::isfinite(v))
        return;
    v = std::clamp(v, 0.0f, 1.0f);
    if (v == rawValue_)
        return;
    // Changes are judged on the snapped value. With 5 steps, going from 0.3 to 0.35 stores the new
    // raw value but still reads 0.25, so nothing is redrawn and no handler runs.
    const float before = value();
    rawValue_ = v;
    if (before == value())
        return;
    ForceUpdate();
    // current is shared by all bars: a Set made from inside a change handler still stores and
    // redraws, but runs no handlers, which stops two linked bars from calling each other
    // endlessly.
    if (notify && current == nullptr) {
        current = this;
        UIEvents::Execute(onChange, {}, this);
        current = nullptr;
    }
}

float UIProgressBar::alpha() const
{
    if (const UIWidget* fg = foregroundWidget.Get())
        return fg->alpha();
    if (const UIWidget* bg = backgroundWidget.Get())
        return bg->alpha();
    return 1.0f;
}

void UIProgressBar::alpha(float v)
{
    for (UIWidget* w : {foregroundWidget.Get(), backgroundWidget.Get()}) {
        if (w)
            w->alpha(v);
    }
    if (Transform* t = thumb.Get()) {
        if (UIWidget* w = t->gameObject()->GetComponent<UIWidget>())
            w->alpha(v);
    }
}

void UIProgressBar::ForceUpdate()
{
    const float v = value();
    if (UIWidget* fg = foregroundWidget.Get()) {
        UISprite* sprite = dynamic_cast<UISprite*>(fg);
        if (sprite != nullptr && sprite->type == UISprite::Type::Filled) {
            // Only straight fills take their axis and side from the bar; other fill kinds keep
            // their own settings and get just the amount.
            if (sprite->fillDirection == UISprite::FillDirection::Horizontal ||
                sprite->fillDirection == UISprite::FillDirection::Vertical) {
                sprite->fillDirection =
                    isHorizontal() ? UISprite::FillDirection::Horizontal : UISprite::FillDirection::Vertical;
                sprite->invert = isInverted();
            }
            sprite->fillAmount(v);
        } else if (isHorizontal()) {
            // The region is left, bottom, right, top as shares of the widget: at 0.25 it is (0, 0,
            // 0.25, 1), or (0.75, 0, 1, 1) when inverted.
            fg->drawRegion = isInverted() ? Vector4(1.0f - v, 0.0f, 1.0f, 1.0f) : Vector4(0.0f, 0.0f, v, 1.0f);
        } else {
            fg->drawRegion = isInverted() ? Vector4(0.0f, 1.0f - v, 1.0f, 1.0f) : Vector4(0.0f, 0.0f, 1.0f, v);
        }
    }
    if (thumb) {
        const UIWidget* along = backgroundWidget ? backgroundWidget.Get() : foregroundWidget.Get();
        if (along == nullptr)
            return;
        const UICorners c = along->worldCorners();
        // Inversion mirrors the share: between ends at x 100 and 300, a value of 0.25 puts the
        // thumb at 150, or at 250 when inverted.
        const float f = isInverted() ? 1.0f - v : v;
        if (isHorizontal()) {
            const Vector3 left = (c[0] + c[1]) * 0.5f;
            const Vector3 right = (c[2] + c[3]) * 0.5f;
            SetThumbPosition(left + (right - left) * f);
        } else {
            const Vector3 bottom = (c[0] + c[3]) * 0.5f;
            const Vector3 top = (c[1] + c[2]) * 0.5f;
            SetThumbPosition(bottom + (top - bottom) * f);
        }
    }
}

// The caller must have checked that the thumb exists.
void UIProgressBar::SetThumbPosition(const Vector3& world)
{
    Transform* t = thumb.Get();
    const Transform* parent = t->parent();
    if (parent == nullptr) {
        t->position(world);
        return;
    }
    // Keep the thumb's own depth (z) in its parent.
    Vector3 local = parent->InverseTransformPoint(world);
    local.z = t->localPosition().z;
    t->localPosition(local);
}

// Without a widget to measure or a camera the current value is returned, so a press then changes
// nothing.
float UIProgressBar::ScreenToValue(const Vector2& screen) const
{
    const UIWidget* along = backgroundWidget ? backgroundWidget.Get() : foregroundWidget.Get();
    if (along == nullptr)
        return value();
    const UICamera* camera = UICamera::currentCamera ? UICamera::currentCamera : UICamera::ForObject(gameObject());
    if (camera == nullptr)
        return value();
    const Vector3 local = along->transform()->InverseTransformPoint(camera->ScreenToWorldPoint(screen));
    const UIRectangle r = along->localRect();
    float f = 0.0f;
    // A rectangle from xMin -100 with width 200 turns local x -50 into 0.25. An empty extent gives
    // 0 before inversion instead of dividing by zero.
    if (isHorizontal())
        f = r.width() > 0.0f ? (local.x - r.xMin) / r.width() : 0.0f;
    else
        f = r.height() > 0.0f ? (local.y - r.yMin) / r.height() : 0.0f;
    f = std::clamp(f, 0.0f, 1.0f);
    return isInverted() ? 1.0f - f : f;
}

// ---- UISlider ----------------------------------------------------------------------------

UISlider::UISlider()
{
    RegisterMessage("OnPress", &UISlider::HandlePress);
    RegisterMessage("OnDrag", &UISlider::HandleDrag);
}

void UISlider::OnFirstFrame()
{
    UIProgressBar::OnFirstFrame();
    Transform* t = thumb.Get();
    // A thumb that is the slider's own object is already served by HandlePress and HandleDrag, and
    // one without a collider gets no listener.
    if (t == nullptr || t == transform() || t->gameObject()->GetComponent<UIBoxCollider>() == nullptr)
        return;
    UIEventListener* listener = UIEventListener::Get(t->gameObject());
    // The callbacks live on the thumb's object, so they hold a Ref and do nothing once the slider
    // is gone.
    const Ref<UISlider> self(this);
    listener->onPress = [self](GameObject*, bool pressed) {
        if (self)
            self->PressThumb(pressed);
    };
    listener->onDrag = [self](GameObject*, Vector2) {
        if (self)
            self->DragThumb();
    };
}

void UISlider::HandlePress(const MessageArg& arg)
{
    if (!enabled())
        return;
    const bool* pressed = MessageValue<bool>(arg);
    // Both press and release move the value; the release does so before onDragFinished runs, which
    // therefore sees the final value.
    value(ScreenToValue(UICamera::lastEventPosition));
    if (pressed && !*pressed && onDragFinished)
        onDragFinished();
}

void UISlider::HandleDrag(const MessageArg&)
{
    if (enabled())
        value(ScreenToValue(UICamera::lastEventPosition));
}

void UISlider::PressThumb(bool pressed)
{
    if (!enabled())
        return;
    // Grabbing at 0.45 while the value is 0.5 keeps an offset of 0.05, so dragging to 0.6 gives
    // 0.65. Sums past the ends are clamped in Set.
    if (pressed)
        offset_ = value() - ScreenToValue(UICamera::lastEventPosition);
    else if (onDragFinished)
        onDragFinished();
}

void UISlider::DragThumb()
{
    if (enabled())
        value(offset_ + ScreenToValue(UICamera::lastEventPosition));
}

// Changes the thumb's length only: the value stays and onChange does not run.
void UIScrollBar::barSize(float value)
{
    const float before = size_;
    size_ = std::clamp(value, 0.0f, 1.0f);
    if (size_ != before)
        ForceUpdate();
}

void UIScrollBar::ForceUpdate()
{
    UIWidget* fg = foregroundWidget.Get();
    const UIWidget* bg = backgroundWidget.Get();
    if (fg == nullptr || bg == nullptr || fg == bg) {
        UISlider::ForceUpdate();
        return;
    }
    // The plain bar path may have left a cut region behind; here the length comes from the
    // widget's size, so all of it is drawn.
    fg->drawRegion = Vector4(0.0f, 0.0f, 1.0f, 1.0f);
    Transform* t = fg->transform();
    const Transform* parent = t->parent();
    const auto local = [parent](const Vector3& world) { return parent ? parent->InverseTransformPoint(world) : world; };
    const UICorners c = bg->worldCorners();
    const bool horizontal = isHorizontal();
    const Vector3 from = local(horizontal ? (c[0] + c[1]) * 0.5f : (c[0] + c[3]) * 0.5f);
    const Vector3 to = local(horizontal ? (c[2] + c[3]) * 0.5f : (c[1] + c[2]) * 0.5f);
    const float along = isInverted() ? 1.0f - value() : value();
    // The centre travels only the part the thumb leaves free: at size 0.2 it goes from 0.1 to 0.9
    // of the track, so the thumb's ends stay inside. At size 1 it rests at 0.5.
    const Vector3 centre = from + (to - from) * (size_ * 0.5f + along * (1.0f - size_));
    const Vector3 scale = t->localScale();
    const float length = (to - from).magnitude() * size_;
    // The length is in the parent's units, so a length of 50 at scale 0.5 needs a width of 100. A
    // zero scale leaves the size alone, and the minimum of 1 keeps a tiny share from vanishing.
    if (horizontal && scale.x != 0.0f)
        fg->width(std::max(1, static_cast<int>(std::lround(length / std::abs(scale.x)))));
    else if (!horizontal && scale.y != 0.0f)
        fg->height(std::max(1, static_cast<int>(std::lround(length / std::abs(scale.y)))));
    // The widget stands at its pivot: put its middle on the thumb's centre.
    const Vector2 pivot = fg->pivotOffset();
    // Only the coordinate along the bar changes. With a left pivot (0), width 50 and scale 1, the
    // position is the centre minus 25.
    Vector3 position = t->localPosition();
    if (horizontal)
        position.x = centre.x + (pivot.x - 0.5f) * static_cast<float>(fg->width()) * scale.x;
    else
        position.y = centre.y + (pivot.y - 0.5f) * static_cast<float>(fg->height()) * scale.y;
    t->localPosition(position);
}

} // namespace engine
