#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace engine {

SP_REGISTER_COMPONENT(ParticleSystem, "ParticleSystem", Field("startLifetime", &ParticleSystem::startLifetime),
                      Field("emissionCount", &ParticleSystem::emissionCount), Field("loop", &ParticleSystem::loop),
                      Field("playOnEnable", &ParticleSystem::playOnEnable));

void ParticleSystem::Play()
{
    playing_ = true;
    Emit(emissionCount);
}

void ParticleSystem::Stop()
{
    playing_ = false;
}

void ParticleSystem::Clear()
{
    particles_.clear();
}

void ParticleSystem::Emit(int count)
{
    for (int i = 0; i < count && particles_.size() < maxParticles; ++i)
        particles_.push_back({Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 0.0f), startLifetime, startLifetime});
}

size_t ParticleSystem::GetParticles(Particle* out, size_t capacity) const
{
    const size_t n = std::min(capacity, particles_.size());
    std::copy_n(particles_.begin(), n, out);
    return n;
}

Renderer* ParticleSystem::renderer() const
{
    return GetComponent<Renderer>();
}

void ParticleSystem::OnEnabled()
{
    if (playOnEnable)
        Play();
}

void ParticleSystem::FrameUpdate()
{
    const float dt = Time::deltaTime();
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        p.position = p.position + p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
    if (particles_.empty() && playing_) {
        if (loop)
            Emit(emissionCount);
        else
            playing_ = false;
    }
}

} // namespace engine
