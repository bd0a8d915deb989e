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

// A bar drawn with sprites: the fore sprite is scaled to the value along x and the thumb moves
// over one local unit.
class MyProgressBar : public engine::Component
{
public:
    MyProgressBar() = default;
    MyProgressBar(const MyProgressBar&) = default;

    engine::Vector3 temp;
    float Value = 0.0f;
    engine::Ref<engine::Transform> back, fore, thumb;

    float value() const { return Value; }
    // Kept within 0..1.
    void value(float v);
};
