// The AR scene's plane detection hands its planes to the battle one at a time.
#include <gtest/gtest.h>

#include "game/battle/ARPlaneDetection.h"
#include "game/battle/Gameplay.h"
#include "game/battle/GameplayNeighbours.h"
#include "tests/game/core/KSystemTestWorld.h"

TEST(ARPlaneDetectionTest, PlanesReachTheBattleOneEveryDetectionTimeOnlyWhileAnARBattleRuns)
{
    GameplayNeighbours::instance() = GameplayNeighbours{};
    KSystemTestWorld t;
    int stopped = 0;
    GameplayNeighbours::instance().stopDetectPlane = [&] { ++stopped; };
    Gameplay* battle = t.world.CreateObject("Gameplay")->AddComponent<Gameplay>();
    GameplayNeighbours::instance().stopDetectPlane = [&] { ++stopped; };
    auto* detection = t.world.CreateObject("ARPlanes")->AddComponent<ARPlaneDetection>();
    engine::GameObject* first = t.world.CreateObject("Plane0");
    engine::GameObject* second = t.world.CreateObject("Plane1");
    detection->planes = {first, second};
    detection->detectSeconds = 2.0f;

    t.system->missiontype = MissionType::AR;
    t.system->isGameStarted = false;
    for (int i = 0; i < 90; ++i)
        t.Frame();
    EXPECT_EQ(detection->reported, 0); // nothing before the battle starts

    t.system->isGameStarted = true;
    for (int i = 0; i < 62; ++i)
        t.Frame();
    EXPECT_EQ(detection->reported, 1);
    EXPECT_TRUE(battle->ARPlanes.empty()); // the battle takes a plane 3 s after it is found
    for (int i = 0; i < 92; ++i)
        t.Frame();
    ASSERT_EQ(battle->ARPlanes.size(), 1u);
    EXPECT_EQ(battle->ARPlanes.front().Get(), first);
    EXPECT_EQ(detection->reported, 2);
    for (int i = 0; i < 300; ++i)
        t.Frame();
    EXPECT_EQ(detection->reported, 2);
    EXPECT_EQ(stopped, 2);
    GameplayNeighbours::instance() = GameplayNeighbours{};
}
