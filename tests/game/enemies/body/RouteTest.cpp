/*
 * Checks that successive requests for dummy targets switch between two paths and leave out targets
 * farther from the player than the current point.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "game/enemies/body/KRoute.h"

namespace {

TEST(RouteTest, DummyPathsAlternateAndKeepTheTargetsNearerThanTheCurrentPoint)
{
    engine::World world;
    auto* manager = world.CreateObject("Dummies")->AddComponent<DummyTargetManager>();
    auto target = [&](float z) {
        engine::GameObject* go = world.CreateObject("Dummy");
        go->transform()->position({0, 0, z});
        return engine::Ref<DummyTarget>(go->AddComponent<DummyTarget>());
    };
    // The current point is at 5 and the player stays at the origin, so each path has one target
    // too far: 9 here and 8 in the other.
    manager->listDummyPath1 = {target(2), target(9)};
    manager->listDummyPath2 = {target(1), target(3), target(8)};
    engine::GameObject* player = world.CreateObject("Player");
    engine::GameObject* current = world.CreateObject("Current");
    current->transform()->position({0, 0, 5});
    // Call order matters: a new manager answers from path 2 first, then from path 1.
    const auto second = manager->getListTarget(*current->transform(), *player->transform());
    EXPECT_EQ(second.size(), 2u); // path 2: the targets at 1 and 3
    const auto first = manager->getListTarget(*current->transform(), *player->transform());
    ASSERT_EQ(first.size(), 1u); // path 1: the target at 2
    EXPECT_EQ(first.front()->transform()->position().z, 2.0f);
}

} // namespace
