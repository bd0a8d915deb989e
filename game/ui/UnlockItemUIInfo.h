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

// One card of the rank-up popup: a picture and a name.
class UnlockItemUIInfo : public engine::Component
{
public:
    UnlockItemUIInfo() = default;
    UnlockItemUIInfo(const UnlockItemUIInfo&) = default;

    engine::Ref<engine::UISprite> picsp;
    engine::Ref<engine::UILabel> namelb;

    // The gun's picture and name; a gun without a weapon row leaves the name empty.
    void SetInfoGun(int32_t gunId);
};
