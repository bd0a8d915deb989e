/*
 * Draws the running value over the total as a sprite's fill, each frame from the request until the
 * running value reaches the total.
 */
#include "game/ui/KMiniLoading.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/ui/LocalizeLabel.h"

void KMiniLoading::OnFirstFrame()
{
    if (engine::UISprite* f = foreground.Get())
        f->fillAmount(0.0f);
}

void KMiniLoading::SetFValueOnly(float fill)
{
    if (engine::UISprite* f = foreground.Get())
        f->fillAmount(fill);
}

void KMiniLoading::SetDes(const std::string& text)
{
    if (engine::UILabel* d = des.Get())
        LocalizeLabel::SetText(d, text);
}

void KMiniLoading::ResetCurrent()
{
    isRequestShowLoading = false;
    fValueTotal = 0.0f;
    fRunningValue = 0.0f;
    SetFValueOnly(0.0f);
}

void KMiniLoading::SetValueTotal(float value)
{
    // The first non-zero total sticks until ResetCurrent puts it back to 0.
    if (fValueTotal == 0.0f)
        fValueTotal = value;
}

void KMiniLoading::FrameUpdate()
{
    // A zero total waits here too, which keeps the division below from dividing by zero.
    if (!isRequestShowLoading || fValueTotal == 0.0f)
        return;
    SetFValueOnly(fRunningValue / fValueTotal);
    // Tested after the draw, so the last frame still shows 200 / 200 = 1.0 before the updates
    // stop.
    if (fValueTotal <= fRunningValue)
        isRequestShowLoading = false;
}

SP_REGISTER_COMPONENT(KMiniLoading, "KMiniLoading", engine::Field("foreground", &KMiniLoading::foreground),
                      engine::Field("des", &KMiniLoading::des));
