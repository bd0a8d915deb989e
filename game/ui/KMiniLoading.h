/*
 * Holds the state of one progress bar: callers write the total, the running value and the request
 * flag, and FrameUpdate reads them to set the fill. ResetCurrent must come before a new run, since
 * an old total blocks a new one.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"

namespace engine {
class UILabel;
class UISprite;
} // namespace engine

// A small progress indicator with a description (skin downloads).
class KMiniLoading : public engine::Component
{
public:
    KMiniLoading() = default;
    KMiniLoading(const KMiniLoading&) = default;

    engine::Ref<engine::UISprite> foreground;
    engine::Ref<engine::UILabel> des;
    float fValueTotal = 0.0f;
    // In the same unit as fValueTotal: 50 of 200 fills 0.25.
    float fRunningValue = 0.0f;
    bool isRequestShowLoading = false;

    void SetFValueOnly(float fill);
    void SetDes(const std::string& text);
    void RequestShowLoading() { isRequestShowLoading = true; }
    void ResetCurrent();
    // Taken only while no total is set.
    void SetValueTotal(float value);
    void SetRunningValue(float value) { fRunningValue = value; }

    void OnFirstFrame() override;
    void FrameUpdate() override;
};
