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

// Replays its object's particle effect after a random wait between delayFrom and delayTo seconds,
// for as long as the object lives. Headless there is no particle system: each replay is counted.
class PlayParticle : public engine::Component
{
public:
    PlayParticle() = default;
    PlayParticle(const PlayParticle&) = default;

    float delayFrom = 2.5f;
    float delayTo = 7.5f;
    int32_t replays = 0;
    float lastWait = 0.0f;

    void OnFirstFrame() override;

private:
    engine::Routine Loop();
};
