/*
 * Turns a two-finger pinch into the map's view size. Zoom applies the change in finger distance
 * within the wide super limits, and once no finger is down FrameUpdate tweens the factor back
 * inside the narrower normal limits. Both routes change zoomFactor and pass it to the map through
 * UpdateZoomTween. Per-frame zooming rests while a tutorial plays.
 */
#include "game/map/PinchZoom.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UICamera.h"
#include "game/map/ControlMap2D.h"
#include "game/tutorial/KTutorialManager.h"

void PinchZoom::SetUpLimits(float screenWidth, float screenHeight)
{
    // The upper limit follows the screen shape and is capped at about 1.553. A 1000 by 600 screen
    // gives 1.445 and a maxZoom of about 1.30; 800 by 600 would give 1.806 and is capped.
    maxSuperZoom = std::min(screenHeight / 600.0f * 1445.0f / screenWidth, 932.0f / 600.0f);
    zoomFactor = maxSuperZoom;
    minZoom = 0.8f;
    minSuperZoom = 0.76f;
    maxZoom = maxSuperZoom * 90.0f / 100.0f;
    UpdateZoomTween();
}

void PinchZoom::OnFirstFrame()
{
    const engine::Vector2 screen = engine::UICamera::screenSize();
    // The width is a divisor in SetUpLimits, so an unknown screen size keeps the defaults.
    if (screen.x > 0.0f)
        SetUpLimits(screen.x, screen.y);
}

void PinchZoom::UpdateZoomTween()
{
    if (ControlMap2D* map = bigmap.Get())
        map->ZoomMe(zoomFactor);
}

std::shared_ptr<engine::Tweener<float>> PinchZoom::TweenTo(float target)
{
    // The tween outlives no map: it reads and writes through a handle that empties with it.
    engine::Ref<PinchZoom> self(this);
    auto tween = engine::Tweens::To<float>([self, target] { return self ? self->zoomFactor : target; },
                                           [self](const float& v) {
                                               if (PinchZoom* zoom = self.Get())
                                                   zoom->zoomFactor = v;
                                           },
                                           target, 0.25f);
    tween->SetEase(engine::Ease::Linear);
    tween->OnUpdate([self] {
        if (PinchZoom* zoom = self.Get())
            zoom->UpdateZoomTween();
    });
    return tween;
}

void PinchZoom::FrameUpdate()
{
    if (KTutorialManager::isTutorialPlay)
        return;
    const int count = engine::Input::touchCount();
    if (count > 0) {
        for (int i = 0; i < count; ++i) {
            currTouch = i;
            const engine::TouchPhase phase = engine::Input::GetTouch(i).phase;
            if (phase == engine::TouchPhase::Stationary || phase == engine::TouchPhase::Moved)
                Zoom();
        }
        return;
    }
    // The IsPlaying check keeps a running bounce from being restarted every frame.
    if (zoomFactor > maxZoom && (!tweenerMax || !tweenerMax->IsPlaying()))
        tweenerMax = TweenTo(maxZoom);
    if (zoomFactor < minZoom && (!tweenerMin || !tweenerMin->IsPlaying()))
        tweenerMin = TweenTo(minZoom);
}

void PinchZoom::Zoom()
{
    if (KTutorialManager::isTutorialPlay)
        return;
    if (currTouch == 1 && engine::Input::touchCount() > 1) {
        const engine::Touch touch = engine::Input::GetTouch(1);
        currTouch2 = touch.position;
        lastTouch2 = touch.position - touch.deltaPosition;
    } else if (currTouch == 0 && engine::Input::touchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        currTouch1 = touch.position;
        lastTouch1 = touch.position - touch.deltaPosition;
    }
    if (currTouch < 1) {
        // The first finger alone gives no distance; zero makes the check below return after its
        // positions were stored for the second finger's turn.
        currDist = lastDist = 0.0f;
    } else {
        currDist = (currTouch1 - currTouch2).magnitude();
        lastDist = (lastTouch1 - lastTouch2).magnitude();
    }
    // Also keeps the division below from a zero distance.
    if (static_cast<int>(lastDist) < 1)
        return;
    // Spreading the fingers shrinks the view: from 200 to 220 apart is a ratio of 1.1, taking a
    // factor of 1.0 to 0.9.
    const float zoom = zoomFactor - (currDist / lastDist - 1.0f);
    // A step past the super limits is dropped whole, not clamped.
    if (!(minSuperZoom < zoom && zoom < maxSuperZoom))
        return;
    zoomFactor = zoom;
    if (tweenerMin)
        tweenerMin->Complete();
    if (tweenerMax)
        tweenerMax->Complete();
    UpdateZoomTween();
}

void PinchZoom::ZoomAfterTutorial()
{
    tweenerMax = TweenTo(maxZoom);
}

SP_REGISTER_COMPONENT(PinchZoom, "PinchZoom", engine::Field("bigmap", &PinchZoom::bigmap));
