// The restart question after a content download: however often it is asked for, the queue holds
// one, from the end of its wait until the player answers it.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/KSystem.h"
#include "game/server/downloads/Downloads.h"
#include "game/ui/PopupController.h"
#include "tests/game/ui/UiTestWorld.h"

namespace {

using Name = PopupController::POPUP_NAME;

class RestartPrompt : public ::testing::Test
{
protected:
    void SetUp() override
    {
        system = ui.world.CreateObject("KSystem")->AddComponent<KSystem>();
        system->enabled(false);
        system->curSceneID = SceneID::Map;
        system->_gamecurstate = system->gameNextState = GameState::GAME_STATE_MAP;
        popups = ui.world.CreateObject("PopupController")->AddComponent<PopupController>();
        ui.gui->kMessageBox(); // built before the prompt: a box built by it would close it
        ui.Frame();
        ui.Frame();
    }
    long Queued() const
    {
        return std::count_if(popups->PopupList.begin(), popups->PopupList.end(),
                             [](const auto& p) { return p && p->PopupName == Name::RESTART_WHEN_COMPLETE_CDN; });
    }
    void Seconds(double seconds)
    {
        for (double t = 0.0; t < seconds; t += UiTestWorld::kFrame)
            ui.Frame();
    }

    UiTestWorld ui;
    KSystem* system = nullptr;
    PopupController* popups = nullptr;
};

} // namespace

TEST_F(RestartPrompt, IsQueuedOnceAfterItsWaitHoweverOftenItIsAsked)
{
    popups->StartRoutine(OpenPopupAskRestartGameWhenCompleteLoadBundle(2.0f));
    popups->StartRoutine(OpenPopupAskRestartGameWhenCompleteLoadBundle(2.0f));
    Seconds(1.5);
    EXPECT_EQ(Queued(), 0) << "asked before its wait is over";
    Seconds(1.0);
    EXPECT_EQ(Queued(), 1);

    // Asked again while the first waits or shows: still the one question.
    popups->StartRoutine(OpenPopupAskRestartGameWhenCompleteLoadBundle(0.5f));
    Seconds(2.0);
    EXPECT_EQ(Queued(), 1);
}
