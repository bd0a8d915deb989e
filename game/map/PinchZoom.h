#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
template <typename T> class Tweener;
} // namespace engine

class ControlMap2D;

// Two-finger zoom of the world map: the view size follows the pinch inside a soft range and
// bounces back into the normal range when the fingers let go.
class PinchZoom : public engine::Component
{
public:
    engine::Ref<ControlMap2D> bigmap;
    static inline int32_t currTouch = 0;
    engine::Vector2 currTouch1, lastTouch1, currTouch2, lastTouch2;
    float currDist = 0.0f, lastDist = 0.0f;
    float zoomFactor = 0.7092199f;
    float minZoom = 1.0f, minSuperZoom = 1.0f, maxZoom = 1.0f, maxSuperZoom = 1.0f;
    std::shared_ptr<engine::Tweener<float>> tweenerMin, tweenerMax;

    void OnFirstFrame() override;
    void FrameUpdate() override;
    void ZoomAfterTutorial();
    void UpdateZoomTween();
    void OnTouchMovedAnywhere() { Zoom(); }
    void OnTouchStayAnywhere() { Zoom(); }
    void Zoom();
    // The limits for a screen of that size (the first frame reads the real one).
    void SetUpLimits(float screenWidth, float screenHeight);

private:
    std::shared_ptr<engine::Tweener<float>> TweenTo(float target);
};
