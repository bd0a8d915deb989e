/*
 * Keeps a list of playing particle systems: Active adds to it, and FrameUpdate switches off and
 * drops those that IsAlive reports as finished. OnCreated must run before the first check, because
 * it allocates the buffer IsAlive reads into.
 */
#include "game/core/ParticleActivatonController.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"

SP_REGISTER_COMPONENT(ParticleActivatonController, "ParticleActivatonController");

void ParticleActivatonController::OnCreated()
{
    // The base call registers this component as the shared instance.
    ManualSingletonMono::OnCreated();
    particleHelper = std::make_unique<std::array<engine::Particle, kHelperSize>>();
}

void ParticleActivatonController::OnFirstFrame()
{
    particleSystem.reserve(kListCapacity);
}

void ParticleActivatonController::Active(engine::ParticleSystem* system)
{
    if (!system)
        return;
    system->gameObject()->SetActive(true);
    // Repeats are not filtered. If a system is listed twice, the newer entry switches it off and
    // the older one is then dropped as inactive.
    particleSystem.emplace_back(system);
}

void ParticleActivatonController::FrameUpdate()
{
    count = static_cast<int>(particleSystem.size());
    // Walking backwards keeps erase harmless to the loop: only entries already visited shift down.
    for (size_t i = particleSystem.size(); i-- > 0;) {
        engine::ParticleSystem* system = particleSystem[i].Get();
        // Gone, or switched off by someone else: forget it without touching it.
        if (!system || !system->gameObject()->activeInHierarchy()) {
            particleSystem.erase(particleSystem.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (IsAlive(*system))
            continue;
        system->gameObject()->SetActive(false);
        particleSystem.erase(particleSystem.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

bool ParticleActivatonController::IsAlive(const engine::ParticleSystem& system)
{
    const size_t n = system.GetParticles(particleHelper->data(), particleHelper->size());
    for (size_t i = 0; i < n; ++i) {
        if ((*particleHelper)[i].remainingLifetime > 0.0f)
            return true;
    }
    return false;
}
