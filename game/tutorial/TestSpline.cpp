/*
 * Advances a fraction from 0 to 1 by frame time and puts the particle's object at that point of
 * the spline. The public switch starts a sweep, and a private flag tells the sweep's first frame,
 * which begins at 0, from the later ones.
 */
#include "game/tutorial/TestSpline.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/spline/Spline.h"
#include "engine/time/Time.h"

SP_REGISTER_COMPONENT(TestSpline, "TestSpline", engine::Field("Play", &TestSpline::Play),
                      engine::Field("Duration", &TestSpline::Duration),
                      engine::Field("particle", &TestSpline::particle), engine::Field("spline", &TestSpline::spline));

void TestSpline::StopEF()
{
    Play = false;
    running_ = false;
    t_ = 0.0f;
    if (engine::ParticleSystem* p = particle.Get()) {
        p->Stop();
        p->Clear();
    }
}

void TestSpline::FrameUpdate()
{
    if (!Play)
        return;
    engine::ParticleSystem* p = particle.Get();
    engine::Spline* path = spline.Get();
    if (!running_) {
        running_ = true;
        t_ = 0.0f;
        if (p)
            p->Play();
    } else {
        // With Duration 2, a 0.5 second frame adds 0.25. A zero or negative Duration goes straight
        // to the end and so never divides.
        t_ = Duration > 0.0f ? std::min(1.0f, t_ + engine::Time::deltaTime() / Duration) : 1.0f;
    }
    if (p && path)
        p->transform()->position(path->GetPosition(t_));
    if (t_ >= 1.0f) {
        // One sweep a play: the switch goes off when it has run along the whole spline.
        Play = false;
        running_ = false;
        if (p)
            p->Stop();
    }
}
