#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/UIWidget.h"

namespace engine {

// A group of widgets drawn together: its alpha multiplies theirs, its depth orders it among
// panels (a widget's touch order is panel depth * 1000 + widget depth), and with clipping it
// shows (and lets touches reach) only what lies inside its clip region. Scroll views move the
// panel and shift the clip region back by the same amount (`clipOffset`).
class UIPanel : public Component
{
public:
    enum class Clipping
    {
        None,
        TextureMask,
        SoftClip,
        ConstrainButDontClip,
    };

    float alpha() const { return alpha_; }
    void alpha(float value) { alpha_ = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }
    // Its alpha times that of the panels above it.
    float finalAlpha() const;

    int depth() const { return depth_; }
    void depth(int value) { depth_ = value; }

    Clipping clipping = Clipping::None;
    // Centre x, y and size width, height of the clip region in the panel's own space.
    Vector4 baseClipRegion = Vector4(0.0f, 0.0f, 300.0f, 200.0f);
    Vector2 clipSoftness = Vector2(4.0f, 4.0f);
    const Vector2& clipOffset() const { return clipOffset_; }
    void clipOffset(const Vector2& value) { clipOffset_ = value; }

    // Clipping that hides what is outside (soft clip or texture mask).
    bool hasClipping() const { return clipping == Clipping::SoftClip || clipping == Clipping::TextureMask; }
    // Clipping of any kind, also one that only constrains scrolling.
    bool hasCumulativeClipping() const { return clipping != Clipping::None; }
    // The clip region with its offset (centre x, y, width, height), in the panel's space.
    Vector4 finalClipRegion() const;
    // The clip region's corners in world space, or the UI camera's view without clipping.
    UICorners worldCorners() const;
    // Whether a world point lies inside the clip regions of this panel and the panels above.
    bool IsVisible(const Vector3& worldPoint) const;

    UIPanel* parentPanel() const;

private:
    friend void RegisterUIComponents();

    float alpha_ = 1.0f;
    int depth_ = 0;
    Vector2 clipOffset_;
};

} // namespace engine
