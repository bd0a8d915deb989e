// The session's player looks around as a finger does: while the automatic player does not aim it
// drags on the screen's left half through the world's input, and the battle's own input turns the
// player's view by it, one way and then back; while the automatic player aims it drags nothing.
#include <gtest/gtest.h>

#include "app/SessionBattleKinds.h"

#include "engine/core/Core.h"
#include "engine/device/DeviceSettings.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "game/core/LoadingManager.h"
#include "game/data/ConfigManager.h"
#include "game/player/PlayerController.h"
#include "tests/game/core/KSystemTestWorld.h"

TEST(SessionLookAround, ADragOnTheLeftHalfTurnsTheBattlePlayersViewOneWayAndThenBack)
{
    engine::DeviceSettings screen;
    screen.screenWidth = 1280;
    screen.screenHeight = 720;
    engine::ScopedDeviceOverride device(screen);
    ConfigManager::instance().UnloadAllSlots();
    KSystemTestWorld t;
    t.State(GameState::GAME_STATE_ACTION_PHRASE);
    auto source = engine::Template::Load("Prefab/Player/Player");
    ASSERT_TRUE(source);
    engine::GameObject* player = engine::Instantiate(source);
    ASSERT_NE(player, nullptr);
    auto* controller = player->GetComponent<PlayerController>();
    ASSERT_NE(controller, nullptr);
    t.Frame(); // the player takes up its stand
    // The battle has finished loading.
    if (LoadingManager::IsInstanceValid())
        LoadingManager::instance()->endLoading = true;
    controller->destinationRot = engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    const auto yaw = [&] { return controller->destinationRot.eulerAngles().y; };

    app::BattleTools tools;
    tools.BattleStarts();
    double now = 0.0;
    const auto frames = [&](double seconds, bool aiming) {
        for (double end = now + seconds; now < end; now += KSystemTestWorld::kFrame) {
            tools.LookAround(now, aiming);
            t.Frame();
        }
    };
    frames(20.0, true);
    EXPECT_EQ(tools.drags(), 0);
    EXPECT_NEAR(yaw(), 90.0f, 0.01f);

    // The first drag a few seconds after the aiming stops, to the right: the view turns right.
    frames(5.0, false);
    ASSERT_EQ(tools.drags(), 1);
    const float turned = yaw();
    EXPECT_GT(turned, 91.0f);
    // The next, a while later, to the left.
    frames(10.0, false);
    ASSERT_EQ(tools.drags(), 2);
    EXPECT_LT(yaw(), turned - 1.0f);
    ConfigManager::instance().UnloadAllSlots();
}
