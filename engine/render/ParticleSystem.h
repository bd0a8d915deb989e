#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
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
    Color startColor = Color::white();
    float startSize = 1.0f;
    float rotation = 0.0f; // degrees
};

// What one emission sets, overriding the system's start values where given.
struct EmitParams
{
    std::optional<Vector3> position; // in the system's space; the origin when not given
    std::optional<Vector3> velocity;
    std::optional<float> startSize;
    std::optional<float> startLifetime;
    std::optional<Color> startColor;
    std::optional<float> rotation;
};

// A particle emitter. Headless nothing is drawn, but particles are born, move and age on the
// scaled frame clock, so effects that wait for their particles to die behave as on a phone.
// Playing emits `emissionCount` particles of `startLifetime` seconds at once (a burst, the kind
// of effect hits and impacts use), and `rateOverTime` a second while it plays.
//
// A cycle lasts `duration` seconds of the system's own time; a looping system starts a new cycle
// (with a new burst) at the end of each, a system that does not loop stops emitting then and
// stops playing once its particles have died. A duration of 0 makes a cycle last until its
// particles have died: a looping system then bursts again when the last one dies.
class ParticleSystem : public Component
{
public:
    float startLifetime = 1.0f;
    int emissionCount = 10;
    bool loop = false;
    bool playOnEnable = true;
    size_t maxParticles = 1000;
    float duration = 0.0f;
    float rateOverTime = 0.0f;
    float startSpeed = 0.0f; // along the object's forward
    Color startColor = Color::white();
    float startSize = 1.0f;
    float startRotation = 0.0f; // degrees
    float simulationSpeed = 1.0f;

    void Play();
    void Stop();  // no new bursts; live particles age out
    void Clear(); // removes every live particle
    void Emit(int count);
    // `count` particles with these values (the system's start values for the rest).
    void Emit(const EmitParams& params, int count);
    bool isPlaying() const { return playing_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    // Seconds into the current cycle.
    float time() const { return time_; }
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
    void Simulate(float deltaTime);

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0.0f;
    float rateCarry_ = 0.0f;
};

} // namespace engine
