/*
 * Shows a fraction as the width of one sprite and the position of another.
 */
#include "game/ui/MyProgressBar.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"

void MyProgressBar::value(float v)
{
    // Clamping comes first, so 1.3 is stored as 1 and neither sprite leaves the bar.
    Value = std::clamp(v, 0.0f, 1.0f);
    if (engine::Transform* f = fore.Get())
        f->localScale(engine::Vector3(Value, 1.0f, 1.0f));
    if (engine::Transform* t = thumb.Get())
        t->localPosition(engine::Vector3(Value, 0.0f, 0.0f));
}

SP_REGISTER_COMPONENT(MyProgressBar, "MyProgressBar", engine::Field("back", &MyProgressBar::back),
                      engine::Field("fore", &MyProgressBar::fore), engine::Field("thumb", &MyProgressBar::thumb));
