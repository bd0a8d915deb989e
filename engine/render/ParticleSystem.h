#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

class Renderer;

// One live particle.
struct Particle
{
    Vector3 position;
    Vector3 velocity;
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;
};

// A particle emitter. Headless nothing is drawn, but particles are born, move and age on the
// scaled frame clock, so effects that wait for their particles to die behave as on a phone.
// Playing emits `emissionCount` particles of `startLifetime` seconds at once (a burst, the kind
// of effect hits and impacts use); a looping system emits a new burst when the last dies.
class ParticleSystem : public Component
{
public:
    float startLifetime = 1.0f;
    int emissionCount = 10;
    bool loop = false;
    bool playOnEnable = true;
    size_t maxParticles = 1000;

    void Play();
    void Stop();  // no new bursts; live particles age out
    void Clear(); // removes every live particle
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    size_t particleCount() const { return particles_.size(); }
    // Copies up to `capacity` live particles into `out`; answers how many were copied.
    size_t GetParticles(Particle* out, size_t capacity) const;
    // True while it plays or has live particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    // The renderer that draws its particles: the one on its own object, or nullptr.
    Renderer* renderer() const;

    void OnEnabled() override;
    void FrameUpdate() override;

private:
    std::vector<Particle> particles_;
    bool playing_ = false;
};

} // namespace engine
