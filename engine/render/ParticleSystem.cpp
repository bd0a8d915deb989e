/*
 * Keeps a list of live particles and steps it once per frame. Play starts a cycle with a burst,
 * and FrameUpdate passes the scaled frame time to Simulate, which ages, moves and removes
 * particles before it emits new ones. Both Emit overloads append to particles_, whose size is
 * capped by maxParticles. The playing_ and emitting_ flags are separate, so a system can finish
 * emitting and still count as playing while its last particles live.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace engine {

SP_REGISTER_COMPONENT(ParticleSystem, "ParticleSystem", Field("startLifetime", &ParticleSystem::startLifetime),
                      Field("emissionCount", &ParticleSystem::emissionCount), Field("loop", &ParticleSystem::loop),
                      Field("playOnEnable", &ParticleSystem::playOnEnable),
                      Field("duration", &ParticleSystem::duration),
                      Field("rateOverTime", &ParticleSystem::rateOverTime),
                      Field("startSpeed", &ParticleSystem::startSpeed),
                      Field("startColor", &ParticleSystem::startColor), Field("startSize", &ParticleSystem::startSize),
                      Field("startRotation", &ParticleSystem::startRotation),
                      Field("simulationSpeed", &ParticleSystem::simulationSpeed));

// Calling this during a cycle restarts it; live particles stay and the new burst is added to them.
void ParticleSystem::Play()
{
    playing_ = true;
    emitting_ = true;
    time_ = 0.0f;
    rateCarry_ = 0.0f;
    Emit(emissionCount);
}

void ParticleSystem::Stop()
{
    playing_ = false;
    emitting_ = false;
}

void ParticleSystem::Clear()
{
    particles_.clear();
}

void ParticleSystem::Emit(int count)
{
    // Particles live in the system's own space: along its forward there is along local z.
    const Vector3 velocity = Vector3::forward() * startSpeed;
    // Particles over the cap are dropped, not queued: with 995 alive and a cap of 1000, a count of
    // 10 adds 5. A zero or negative count adds none.
    for (int i = 0; i < count && particles_.size() < maxParticles; ++i)
        particles_.push_back(
            {Vector3(0.0f, 0.0f, 0.0f), velocity, startLifetime, startLifetime, startColor, startSize, startRotation});
}

void ParticleSystem::Emit(const EmitParams& params, int count)
{
    const Vector3 forward = Vector3::forward();
    const float lifetime = params.startLifetime.value_or(startLifetime);
    const Particle particle{params.position.value_or(Vector3::zero()),
                            params.velocity.value_or(forward * startSpeed),
                            lifetime,
                            lifetime,
                            params.startColor.value_or(startColor),
                            params.startSize.value_or(startSize),
                            params.rotation.value_or(startRotation)};
    for (int i = 0; i < count && particles_.size() < maxParticles; ++i)
        particles_.push_back(particle);
}

size_t ParticleSystem::GetParticles(Particle* out, size_t capacity) const
{
    // The caller's buffer needs room for the smaller of capacity and the live count.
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
    Simulate(Time::deltaTime() * simulationSpeed);
}

void ParticleSystem::Simulate(float dt)
{
    if (dt <= 0.0f)
        return;
    // This runs before the playing_ test, so particles left after Stop still move and die.
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        p.position = p.position + p.velocity * dt;
    }
    // Removing the dead before emitting frees their places under the cap in the same step.
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
    if (!playing_)
        return;
    if (emitting_ && rateOverTime > 0.0f) {
        // Fractions of a particle carry over between steps: at 10 a second and steps of 0.016,
        // each adds 0.16, so the seventh reaches 1.12, emits one and keeps 0.12.
        rateCarry_ += rateOverTime * dt;
        const int whole = static_cast<int>(rateCarry_);
        rateCarry_ -= static_cast<float>(whole);
        Emit(whole);
    }
    time_ += dt;
    if (duration > 0.0f) {
        if (time_ >= duration) {
            if (loop) {
                // The overshoot counts towards the next cycle: 2.1 with a duration of 2 continues
                // from 0.1.
                time_ = std::fmod(time_, duration);
                Emit(emissionCount);
            } else {
                emitting_ = false;
                time_ = duration;
            }
        }
        if (!emitting_ && particles_.empty())
            playing_ = false;
        return;
    }
    if (particles_.empty()) {
        if (loop) {
            time_ = 0.0f;
            Emit(emissionCount);
        } else {
            playing_ = false;
        }
    }
}

} // namespace engine
