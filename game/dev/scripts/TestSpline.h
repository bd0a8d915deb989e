#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
class Spline;
class TrailRenderer;
} // namespace engine

// Runs a particle system once along a spline: while Play is set, TempRun goes from 0 to 1 over
// Duration seconds and the particles follow the spline's point there; at the end the run stops
// at the spline's start with its trail cleared. The weapon shop's shine over the gun picture is
// one.
class TestSpline : public engine::Component
{
public:
    TestSpline() = default;
    TestSpline(const TestSpline&) = default;

    engine::Ref<engine::Spline> TestThuNe;
    engine::Ref<engine::ParticleSystem> ParTest;
    engine::Ref<engine::TrailRenderer> TrailUan;
    float Duration = 1.0f;
    bool Play = true;
    int32_t sortingLayer = 1;
    float TempRun = 0.0f;

    void OnFirstFrame() override;
    void FrameUpdate() override;
    // A new run along the spline.
    void PlayEF();
    // Stops the particles and clears them (the run itself goes on unseen to its end).
    void StopEF();
};
