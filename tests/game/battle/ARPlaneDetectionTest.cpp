// The AR scene's plane detection hands its planes to the battle one at a time.
#include <gtest/gtest.h>

#include "game/battle/ARPlaneDetection.h"
#include "game/battle/Gameplay.h"
#include "game/player/MainUIEvent.h"
#include "game/player/hud/MainUIController.h"
#include "tests/game/core/KSystemTestWorld.h"

TEST(ARPlaneDetectionTest, PlanesReachTheBattleOneEveryDetectionTimeOnlyWhileAnARBattleRuns)
{
    KSystemTestWorld t;
    Gameplay* battle = t.world.CreateObject("Gameplay")->AddComponent<Gameplay>();
    // The battle HUD's plane search runs until the battle takes a plane.
    MainUIEvent* hud = MainUIController::RunningHud();
    ASSERT_NE(hud, nullptr);
    hud->detectPlane_Timer = 100.0f;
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
    EXPECT_EQ(hud->detectPlane_Timer, 0.0f);
    EXPECT_EQ(detection->reported, 2);
    hud->detectPlane_Timer = 100.0f;
    for (int i = 0; i < 300; ++i)
        t.Frame();
    EXPECT_EQ(detection->reported, 2);
    ASSERT_EQ(battle->ARPlanes.size(), 2u);
    EXPECT_EQ(battle->ARPlanes.back().Get(), second);
    EXPECT_EQ(hud->detectPlane_Timer, 0.0f);
}
