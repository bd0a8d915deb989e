/*
 * Plays three effects through one ParticleActivatonController in a stepped world and checks which
 * of them its particleSystem list still holds. An effect leaves the list when its particles have
 * died, when other code deactivated its object or when the object was destroyed, and only in the
 * first case does the controller do the switching off.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/ParticleActivatonController.h"

namespace {

// Returns the effect on an inactive object with playOnEnable off, so nothing is emitted until the
// test calls Active and then Play.
engine::ParticleSystem* Effect(engine::World& world, const char* name, float lifetime)
{
    auto* system = world.CreateObject(name)->AddComponent<engine::ParticleSystem>();
    system->playOnEnable = false;
    system->Clear();
    system->startLifetime = lifetime;
    system->emissionCount = 2;
    system->gameObject()->SetActive(false);
    return system;
}

TEST(ParticleActivatonController, EffectsAreSwitchedOffWhenTheirParticlesDieAndForeignChangesAreLeftAlone)
{
    engine::World world;
    auto* controller = world.CreateObject("Particles")->AddComponent<ParticleActivatonController>();
    ASSERT_EQ(ParticleActivatonController::instance(), controller);

    engine::ParticleSystem* shortHit = Effect(world, "Hit", 0.1f);
    engine::ParticleSystem* longHit = Effect(world, "Blood", 10.0f);
    engine::ParticleSystem* other = Effect(world, "Spark", 10.0f);
    for (engine::ParticleSystem* effect : {shortHit, longHit, other}) {
        controller->Active(effect);
        effect->Play();
    }
    EXPECT_TRUE(shortHit->gameObject()->activeSelf());
    world.Step(0.05);
    // Only 0.05 s have passed, less than the shortest lifetime of 0.1 s, so all three are still
    // counted.
    EXPECT_EQ(controller->count, 3);

    other->gameObject()->SetActive(false); // someone else switched it off
    world.Step(0.1); // the short hit's particles die...
    world.Step(0.1); // ...and it is switched off by the next walk at the latest
    EXPECT_FALSE(shortHit->gameObject()->activeSelf());
    EXPECT_TRUE(longHit->gameObject()->activeSelf());
    ASSERT_EQ(controller->particleSystem.size(), 1u);
    EXPECT_EQ(controller->particleSystem[0].Get(), longHit);

    world.Destroy(longHit->gameObject());
    world.Step(0.1);
    world.Step(0.1);
    EXPECT_TRUE(controller->particleSystem.empty());
}

} // namespace
