/*
 * After the first frame has resolved the bar, each frame asks Overflows whether the content
 * exceeds its limit and, if it does, runs the bar's value through Step and writes the result back.
 * A list that fits leaves the bar untouched.
 */
#include "game/results/ControlResult_Scroll.h"

#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/UIProgressBar.h"
#include "game/results/ControlResult.h"

void ControlResult_Scroll::OnFirstFrame()
{
    if (!scrollBarH)
        scrollBarH = engine::Ref<engine::UIProgressBar>(gameObject()->GetComponent<engine::UIProgressBar>());
}

bool ControlResult_Scroll::Overflows() const
{
    if (TotalResult) {
        const ControlResult* screen = result.Get();
        return screen && screen->GetTotalResultSize() > 355.0f;
    }
    const engine::GameObject* list = ItemList.Get();
    return list && static_cast<int32_t>(list->transform()->children().size()) > ItemShowMax;
}

float ControlResult_Scroll::Step(float value, float dt, int32_t& sign)
{
    // At 0.99 with dt 0.02 and sign 1 the sum is 1.01, so 0.99 is returned and the sign becomes
    // -1; the next such frame gives 0.97.
    const float v = value + dt * static_cast<float>(sign);
    if (v <= 0.0f || v >= 1.0f) {
        sign = -sign;
        return value;
    }
    return v;
}

void ControlResult_Scroll::FrameUpdate()
{
    engine::UIProgressBar* bar = scrollBarH.Get();
    // A missing bar skips the frame, so Step is not run and the sign stays as it was.
    if (!bar || !Overflows())
        return;
    bar->value(Step(bar->value(), engine::Time::deltaTime(), scrollBarSign));
}

SP_REGISTER_COMPONENT(ControlResult_Scroll, "ControlResult_Scroll",
                      engine::Field("ItemList", &ControlResult_Scroll::ItemList),
                      engine::Field("ItemShowMax", &ControlResult_Scroll::ItemShowMax),
                      engine::Field("result", &ControlResult_Scroll::result),
                      engine::Field("TotalResult", &ControlResult_Scroll::TotalResult),
                      engine::Field("scrollBarH", &ControlResult_Scroll::scrollBarH));
