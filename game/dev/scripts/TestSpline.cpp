/*
 * Moves a particle system along a spline over Duration seconds. PlayEF, or the registered Play
 * field, starts a run; FrameUpdate then advances TempRun towards 1, places the particles at that
 * point of the path and ends the run by itself.
 */
#include "game/dev/scripts/TestSpline.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/spline/Spline.h"
#include "engine/time/Time.h"

SP_REGISTER_COMPONENT(TestSpline, "TestSpline", engine::Field("TestThuNe", &TestSpline::TestThuNe),
                      engine::Field("ParTest", &TestSpline::ParTest), engine::Field("TrailUan", &TestSpline::TrailUan),
                      engine::Field("Duration", &TestSpline::Duration), engine::Field("Play", &TestSpline::Play),
                      engine::Field("sortingLayer", &TestSpline::sortingLayer),
                      engine::Field("TempRun", &TestSpline::TempRun));

void TestSpline::OnFirstFrame()
{
    if (engine::TrailRenderer* trail = TrailUan.Get())
        trail->sortingOrder = sortingLayer;
    if (engine::ParticleSystem* particles = ParTest.Get())
        if (engine::Renderer* renderer = particles->renderer())
            renderer->sortingOrder = sortingLayer;
}

void TestSpline::PlayEF()
{
    TempRun = 0.0f;
    Play = true;
}

void TestSpline::StopEF()
{
    if (engine::ParticleSystem* particles = ParTest.Get()) {
        particles->Stop();
        particles->Clear();
    }
}

void TestSpline::FrameUpdate()
{
    if (!Play)
        return;
    engine::ParticleSystem* particles = ParTest.Get();
    // A run starts with TempRun at exactly 0, which is the cue to start the particles before the
    // first step.
    if (TempRun == 0.0f && particles)
        particles->Play();
    // TempRun is a fraction of the run: with Duration 2, a 0.02 s frame adds 0.01. A Duration of 0
    // goes straight to 1 without a division, and the run ends in the next frame.
    TempRun += Duration > 0.0f ? engine::Time::deltaTime() / Duration : 1.0f;
    if (TempRun > 1.0f) {
        // Reset before the move below, so the last frame of a run puts the particles back at the
        // start of the path.
        TempRun = 0.0f;
        if (engine::TrailRenderer* trail = TrailUan.Get())
            trail->time = 0.0f;
        Play = false;
        if (particles)
            particles->Stop();
    }
    if (particles)
        if (engine::Spline* path = TestThuNe.Get())
            particles->transform()->position(path->GetPosition(TempRun));
}
