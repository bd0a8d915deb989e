#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/ManualSingletonMono.h"

// Switches hit and impact effects off once their particles have died, so pooled effect objects
// can be reused: an effect hands its particle system over when it plays (Active), and every
// frame the list is walked from the newest to the oldest entry.
class ParticleActivatonController : public ManualSingletonMono<ParticleActivatonController>
{
public:
    static constexpr size_t kListCapacity = 50;
    static constexpr size_t kHelperSize = 100;

    int count = 0; // list size at the last frame
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystem;

    // Activates the system's object and watches it.
    void Active(engine::ParticleSystem* system);

    void OnCreated() override;
    void OnFirstFrame() override;
    void FrameUpdate() override;

private:
    // Any live particle (of at most the first 100) with lifetime left.
    bool IsAlive(const engine::ParticleSystem& system);

    std::unique_ptr<std::array<engine::Particle, kHelperSize>> particleHelper;
};
