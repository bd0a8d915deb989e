#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UILabel;
}

// The speech bubble of the map's guide for the AR mode: three introductions, then mostly a
// straight lead to the AR mission and now and then a random tip.
class NPCTextController : public engine::Component
{
public:
    NPCTextController();
    NPCTextController(const NPCTextController&) = default;

    static constexpr int32_t BEGIN_RANDOM_TEXTID = 3;
    static constexpr int32_t textIDs[8] = {5555, 5567, 5568, 5569, 5570, 5571, 5572, 5573};
    static constexpr int32_t STEP_MIN = 2;
    static constexpr int32_t STEP_MAX = 4;
    static inline int32_t countStep = 0;

    engine::Ref<engine::UILabel> uiLabel;

    void NPC_OnClick();

    void OnFirstFrame() override;
    void OnEnabled() override;
};
