#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/UIEventHandler.h"

#include <functional>

namespace engine {

class Transform;
class UIWidget;

// A bar showing a value 0..1: a filled foreground sprite gets the value as its fill amount,
// any other foreground widget draws that part of itself; the thumb (if any) sits at the value
// along the bar. `onChange` runs after every change of the value.
class UIProgressBar : public Component
{
public:
    enum class FillDirection
    {
        LeftToRight,
        RightToLeft,
        BottomToTop,
        TopToBottom,
    };

    UIProgressBar() = default;
    UIProgressBar(const UIProgressBar&) = default;

    // The bar whose change handlers are running (nullptr otherwise).
    static UIProgressBar* current;

    Ref<UIWidget> foregroundWidget;
    Ref<UIWidget> backgroundWidget;
    Ref<Transform> thumb;
    FillDirection fillDirection = FillDirection::LeftToRight;
    // More than 1: the value snaps to that many evenly spaced steps.
    int numberOfSteps = 0;
    UIEventHandlers onChange;

    float value() const;
    // Kept within 0..1 (and snapped to the steps); the handlers run when it changes.
    void value(float v);
    void Set(float v, bool notify = true);
    float alpha() const;
    void alpha(float v);

    bool isHorizontal() const
    {
        return fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
    }
    bool isInverted() const
    {
        return fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom;
    }

    // Shows the value on the foreground and the thumb.
    virtual void ForceUpdate();
    // The value a screen point stands for along the bar (background's extent, else foreground's).
    float ScreenToValue(const Vector2& screen) const;

    void OnFirstFrame() override { ForceUpdate(); }

protected:
    float rawValue_ = 1.0f;

private:
    friend void RegisterUIComponents();
    void SetThumbPosition(const Vector3& world);
};

// A progress bar the player drags. A press on the slider's own object (or its background) sets
// the value under the finger and a drag follows it; a press on the thumb keeps its offset, so
// the thumb moves with the finger without jumping.
class UISlider : public UIProgressBar
{
public:
    UISlider();
    UISlider(const UISlider&) = default;

    std::function<void()> onDragFinished;

    void OnFirstFrame() override;

private:
    void HandlePress(const MessageArg& arg);
    void HandleDrag(const MessageArg& arg);
    void PressThumb(bool pressed);
    void DragThumb();

    float offset_ = 0.0f;
};

// A scroll view's bar: the value is the scroll position, `barSize` the visible share. Its
// foreground is the thumb: as long as the visible share of the background, standing at the
// scroll position along it (a bar without a background fills its foreground as a progress bar).
class UIScrollBar : public UISlider
{
public:
    UIScrollBar() = default;
    UIScrollBar(const UIScrollBar&) = default;

    float barSize() const { return size_; }
    void barSize(float value);
    void ForceUpdate() override;

private:
    friend void RegisterUIComponents();
    float size_ = 1.0f;
};

} // namespace engine
