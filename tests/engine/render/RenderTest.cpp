#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

namespace {

TEST(Camera, SeesTheLayersOfItsMaskWithTheLayerFoldedIntoThirtyTwoBits)
{
    engine::Camera camera;
    camera.cullingMask = (1u << 5) | (1u << 0);
    EXPECT_TRUE(camera.SeesLayer(5));
    EXPECT_TRUE(camera.SeesLayer(0));
    EXPECT_TRUE(camera.SeesLayer(32)); // 32 mod 32 = 0
    EXPECT_FALSE(camera.SeesLayer(6));
    EXPECT_FALSE(camera.SeesLayer(31));
}

TEST(Mesh, BoundsEncloseTheVerticesAndAreEmptyWithoutThem)
{
    engine::Mesh mesh;
    mesh.RecalculateBounds();
    EXPECT_EQ(mesh.bounds().size(), engine::Vector3(0.0f, 0.0f, 0.0f));
    mesh.vertices({{-1.0f, 0.0f, 2.0f}, {3.0f, -2.0f, 4.0f}, {0.0f, 5.0f, 3.0f}});
    mesh.RecalculateBounds();
    EXPECT_EQ(mesh.bounds().min(), engine::Vector3(-1.0f, -2.0f, 2.0f));
    EXPECT_EQ(mesh.bounds().max(), engine::Vector3(3.0f, 5.0f, 4.0f));
}

TEST(ParticleSystem, ABurstAgesOnTheScaledClockAndALoopStartsAgain)
{
    engine::World world;
    auto* once = world.CreateObject("Hit")->AddComponent<engine::ParticleSystem>();
    once->startLifetime = 0.5f;
    once->emissionCount = 3;
    once->Clear(); // drop the default burst it played when it was enabled
    once->Play();
    auto* loop = world.CreateObject("Smoke")->AddComponent<engine::ParticleSystem>();
    loop->startLifetime = 0.5f;
    loop->loop = true;
    loop->Clear();
    loop->Play();

    EXPECT_EQ(once->particleCount(), 3u);
    engine::Particle copy[2];
    EXPECT_EQ(once->GetParticles(copy, 2), 2u);
    EXPECT_FLOAT_EQ(copy[0].remainingLifetime, 0.5f);

    world.Step(0.25);
    EXPECT_TRUE(once->IsAlive());
    world.Step(0.25);
    world.Step(0.25);
    EXPECT_EQ(once->particleCount(), 0u);
    EXPECT_FALSE(once->IsAlive());
    EXPECT_TRUE(loop->IsAlive());
    EXPECT_GT(loop->particleCount(), 0u);

    engine::Time::timeScale(0.0f); // nothing ages while the game clock stands still
    loop->Clear();
    loop->Emit(1);
    world.Step(1.0);
    EXPECT_EQ(loop->particleCount(), 1u);
    engine::Time::timeScale(1.0f);
}

// Particles live in their system's space and start along its forward: a system turned to face up
// (embers rising) sends them up in the world, one turned toward a target (a tracer) toward it.
TEST(ParticleSystem, ParticlesStartAlongTheSystemsOwnForwardInTheWorld)
{
    engine::World world;
    auto* embers = world.CreateObject("Ember")->AddComponent<engine::ParticleSystem>();
    embers->transform()->position(engine::Vector3(2.0f, 0.0f, 3.0f));
    embers->transform()->localEulerAngles(engine::Vector3(-90.0f, 0.0f, 0.0f));
    auto* tracer = world.CreateObject("Tracer")->AddComponent<engine::ParticleSystem>();
    tracer->transform()->LookAt(engine::Vector3(10.0f, 0.0f, 0.0f));
    for (engine::ParticleSystem* system : {embers, tracer}) {
        system->startSpeed = 2.0f;
        system->startLifetime = 5.0f;
        system->Clear();
        system->Emit(1);
    }
    for (int i = 0; i < 5; ++i)
        world.Step(0.1);
    engine::Particle p;
    ASSERT_EQ(embers->GetParticles(&p, 1), 1u);
    const engine::Vector3 risen = embers->transform()->TransformPoint(p.position);
    EXPECT_NEAR(risen.x, 2.0f, 1e-3f);
    EXPECT_NEAR(risen.y, 1.0f, 1e-3f); // 2 m/s for half a second, straight up
    EXPECT_NEAR(risen.z, 3.0f, 1e-3f);
    ASSERT_EQ(tracer->GetParticles(&p, 1), 1u);
    const engine::Vector3 shot = tracer->transform()->TransformPoint(p.position);
    EXPECT_NEAR(shot.x, 1.0f, 1e-3f);
    EXPECT_NEAR(shot.y, 0.0f, 1e-3f);
    EXPECT_NEAR(shot.z, 0.0f, 1e-3f);
}

} // namespace

namespace {

TEST(ParticleSystem, TimedCyclesEmitAtTheirRateAndAgeOutWhenTheyDoNotLoop)
{
    engine::World world;
    world.clock().SetFixedDeltaTime(10.0);
    auto* sparks = world.CreateObject("Sparks")->AddComponent<engine::ParticleSystem>();
    sparks->playOnEnable = false;
    sparks->Stop();
    sparks->Clear();
    sparks->duration = 1.0f;
    sparks->startLifetime = 0.5f;
    sparks->emissionCount = 2;
    sparks->rateOverTime = 10.0f;
    sparks->startColor = engine::Color(1, 0.5f, 0, 1);
    sparks->startSize = 0.25f;
    sparks->startRotation = 45.0f;
    sparks->Play();
    engine::Particle first;
    ASSERT_EQ(sparks->GetParticles(&first, 1), 1u);
    EXPECT_EQ(first.startColor, engine::Color(1, 0.5f, 0, 1));
    EXPECT_FLOAT_EQ(first.startSize, 0.25f);
    EXPECT_FLOAT_EQ(first.rotation, 45.0f);

    world.Step(0.25); // 2.5 particles due: 2 now, the half carried
    EXPECT_EQ(sparks->particleCount(), 4u);
    world.Step(0.25); // the burst has aged out; 3 more from the rate
    EXPECT_EQ(sparks->particleCount(), 5u);
    for (int i = 0; i < 2; ++i)
        world.Step(0.25);
    EXPECT_FLOAT_EQ(sparks->time(), 1.0f);
    EXPECT_TRUE(sparks->isPlaying()); // emission over, particles still alive
    world.Step(0.25);
    world.Step(0.25);
    EXPECT_EQ(sparks->particleCount(), 0u);
    EXPECT_FALSE(sparks->isPlaying());
    EXPECT_TRUE(sparks->isStopped());

    // One particle with values of its own: a tracer that dies where the bullet ends.
    engine::EmitParams tracer;
    tracer.velocity = engine::Vector3(0, 0, 300);
    tracer.startLifetime = 30.0f / 300.0f;
    tracer.startColor = engine::Color(1, 0, 0, 1);
    sparks->Emit(tracer, 1);
    ASSERT_EQ(sparks->GetParticles(&first, 1), 1u);
    EXPECT_FLOAT_EQ(first.startSize, 0.25f); // not given: the system's
    EXPECT_EQ(first.startColor, engine::Color(1, 0, 0, 1));
    world.Step(0.05);
    ASSERT_EQ(sparks->GetParticles(&first, 1), 1u);
    EXPECT_NEAR(first.position.z, 15.0f, 1e-3f);
    world.Step(0.05);
    EXPECT_EQ(sparks->particleCount(), 0u);

    // Looping: a new burst every cycle.
    sparks->loop = true;
    sparks->rateOverTime = 0.0f;
    sparks->startLifetime = 0.2f;
    sparks->Play();
    world.Step(0.25);
    EXPECT_EQ(sparks->particleCount(), 0u);
    for (int i = 0; i < 3; ++i)
        world.Step(0.25);
    EXPECT_EQ(sparks->particleCount(), 2u); // the second cycle's burst
}

} // namespace
