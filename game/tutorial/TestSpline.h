#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
class Spline;
} // namespace engine

// The shine sweep over the shop's gun picture: while `Play` is set, its particle runs once along
// its spline over `Duration` seconds and stops; `StopEF` stops and clears it.
class TestSpline : public engine::Component
{
public:
    TestSpline() = default;
    TestSpline(const TestSpline&) = default;

    bool Play = false;
    float Duration = 1.0f;
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::Spline> spline;

    void StopEF();
    void FrameUpdate() override;

    // How far along its spline the sweep is (0 to 1).
    float progress() const { return t_; }

private:
    float t_ = 0.0f;
    bool running_ = false;
};
