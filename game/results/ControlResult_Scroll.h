#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class UIProgressBar;
}
class ControlResult;

// Sweeps an overflowing reward list end to end and back, one sweep a second, by driving the
// scroll bar on its own object.
class ControlResult_Scroll : public engine::Component
{
public:
    engine::Ref<engine::GameObject> ItemList;
    int32_t ItemShowMax = 0;
    engine::Ref<ControlResult> result;
    bool TotalResult = false;
    engine::Ref<engine::UIProgressBar> scrollBarH;
    int32_t scrollBarSign = 1;

    void OnFirstFrame() override;
    void FrameUpdate() override;
    // Whether the list is wider (total-reward line, over 355) or longer than fits.
    bool Overflows() const;
    // One frame of the sweep on a bar value: the next value; the sign flips at either end, where
    // the value stays for that frame.
    static float Step(float value, float dt, int32_t& sign);
};
