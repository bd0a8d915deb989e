#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UISprite;
class UITweener;
} // namespace engine

// The glow of a map position's highlight as the scanner line sweeps over it: it fills from the
// point where the line came in, then fades.
class ControlMap2DScanner : public engine::Component
{
public:
    bool activeHightlight = false;
    engine::Ref<engine::UISprite> uiSprite;
    engine::Ref<engine::UITweener> tweenAlpha;
    float start = 0.0f;
    // The scanner line, from its first contact.
    engine::Ref<engine::Transform> line;

    void OnFirstFrame() override;
    void OnEnabled() override;
    void FrameUpdate() override;
    void OnContactEnter(engine::Collider& other) override;
    // The sweep without physics: the line's contact with this highlight.
    void LineEntered(engine::Transform& scannerLine);
    void OnTweenAlphaFinish() {}
};
