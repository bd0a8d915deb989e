#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"

namespace engine {
class UILabel;
class UISprite;
} // namespace engine

// Draws a particle effect inside the UI: its renderer gets its own copy of the material at a
// render queue above the widgets.
class UpParticleUI : public engine::Component
{
public:
    UpParticleUI() = default;
    UpParticleUI(const UpParticleUI&) = default;

    int32_t renderQueue = 2900;
    int32_t sortingOther = 5;
    // Headless there is no renderer: the values are kept for the front-end to apply.
    bool applied = false;
    void OnFirstFrame() override { applied = true; }
};
