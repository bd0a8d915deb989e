// Endless mode's reward refresh and the announcement of the unlock.
#include "game/map/EndlessRewards.h"

#include "engine/log/Log.h"
#include "engine/routine/Routine.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "game/core/KSystem.h"
#include "game/map/ControlMap2D.h"
#include "game/profile/ProfileSave.h"
#include "game/server/ServerClock.h"
#include "game/services/LocalNotificationManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/NewFeaturePopupController.h"
#include "game/ui/PopupController.h"

namespace {

// Both spans are in ticks, the unit of Now() and of the stored moments, so they can be added to
// those directly.
constexpr int64_t kWeek = 7 * engine::TimeSpan::TicksPerDay;
constexpr int64_t kHour = engine::TimeSpan::TicksPerHour;

int64_t Now()
{
    return engine::Clock::Now().Ticks();
}

// Asks for an endless notification at the given tick moment. The manager takes a delay in seconds,
// so a moment one kHour ahead is passed as 3600; one already reached, or no manager, asks for
// nothing.
void AskNotification(int64_t at)
{
    const int64_t now = Now();
    if (now < at)
        if (LocalNotificationManager* notifications = LocalNotificationManager::Existing())
            notifications->PushNotificationEndless((at - now) / engine::TimeSpan::TicksPerSecond);
}

// The server's clock now, estimated from its last answer; nothing while it never answered, so a
// refresh moment is never built on the empty date (year 1).
std::optional<int64_t> EstimatedServerNow()
{
    const int64_t real = ServerClock::TakenLocalTicks();
    if (real <= 0)
        return std::nullopt;
    const float checked = ServerClock::TakenAtRealtime();
    // Elapsed time comes from the running realtime counter, so setting the device's date after the
    // answer doesn't shift the estimate. Both readings are cut to whole seconds first: taken at
    // 40.7 and read at 100.2 gives 60, so the result can be off by just under a second.
    const int64_t seconds = static_cast<int64_t>(engine::Time::realtimeSinceStartup()) - static_cast<int64_t>(checked);
    return real + seconds * engine::TimeSpan::TicksPerSecond;
}

bool ConnectingServer()
{
    return ServerClock::HaveServerTime();
}

} // namespace

void RefreshEndlessWaveReward(KSystem& system)
{
    engine::Log::Info("RefreshEndlessWaveReward");
    // Cheat mode does its own complete reset with shorter spans, so nothing below may run after
    // it.
    if (system.isUseCheat) {
        RefreshEndlessWaveRewardCheatMode(system);
        return;
    }
    system.userData.CurrentBonusEndlessWave = 0;
    system.userData.CurrentBoxBonusEndlessWave = 0;
    UpdateRealTimeToRefreshRewardsEndless(system, Now(), false);
    engine::Log::Info("Endless rewards refresh locally at {}", engine::DateTime(Now() + kWeek).ToString());
    // Estimated from the server's date once one came; until then the moment stays 0, so that the
    // server time sets it when it comes (never the device's date, nor the empty one).
    const std::optional<int64_t> server = EstimatedServerNow();
    if (!ConnectingServer() || !server) {
        system.userData.TimeServerRefreshRewardEndless = 0;
        return;
    }
    system.userData.TimeServerRefreshRewardEndless = *server + kWeek;
    AskNotification(system.userData.TimeServerRefreshRewardEndless);
}

void RefreshEndlessWaveRewardCheatMode(KSystem& system)
{
    system.userData.CurrentBonusEndlessWave = 0;
    system.userData.CurrentBoxBonusEndlessWave = 0;
    // An hour replaces the week here. The local moment is set in any case, while the server moment
    // stays 0 until a server time is known. No notification is requested on this path.
    system.userData.TimeRefreshRewardEndless = Now() + kHour;
    const std::optional<int64_t> server = EstimatedServerNow();
    system.userData.TimeServerRefreshRewardEndless = !ConnectingServer() || !server ? 0 : *server + kHour;
}

void UpdateRealTimeToRefreshRewardsEndless(KSystem& system, int64_t time, bool withCheat)
{
    // The hour needs both the cheat flag and withCheat; either one alone still gives a week. The
    // time argument is in ticks.
    system.userData.TimeServerRefreshRewardEndless = time + (system.isUseCheat && withCheat ? kHour : kWeek);
    AskNotification(system.userData.TimeServerRefreshRewardEndless);
}

void CheckShowPopupNewFeatureEndless(KSystem& system)
{
    system.StartRoutine(CheckShowPopupNewFeatureEndlessDelay(system));
}

engine::Routine CheckShowPopupNewFeatureEndlessDelay(KSystem& system)
{
    co_await engine::EndOfFrame();
    // Tested after the wait, so if two routines were started in one frame, the first lowers the
    // flag and the second ends here.
    if (!system.userData.FirstTimeShowUnlockEndless)
        co_return;
    // The flag is lowered before SaveGame so that the saved profile already carries it, and the
    // announcement doesn't come back if the game is closed before the popup is seen.
    system.userData.FirstTimeShowUnlockEndless = false;
    system.isGameResourceChanged = true;
    SaveGame(system);
    // Runs apart from the popup, so the icon is added even when there is no popup queue.
    system.StartRoutine(AddEndlessIconWhenBigMapEnable());
    if (PopupController* popups = PopupController::Instance())
        popups->Push(
            [](const PopupController::Parameters&) {
                engine::Log::Info("TryToOpenEventPopup");
                GuiManager* gui = GuiManager::Existing();
                // This runs when the queue opens the entry, not when it is pushed, so the GUI is
                // looked up at that moment. With no controller to show, the entry is popped so
                // that it doesn't stay at the head of the queue.
                if (gui && gui->newFeaturePopupController)
                    gui->Show(gui->newFeaturePopupController.Get(), GuiParams{1});
                else if (PopupController* queue = PopupController::Instance())
                    queue->Pop();
            },
            PopupController::POPUP_NAME::NEWFEATURE, PopupController::POPUP_TYPE::CONTROLLER,
            PopupController::DISPLAY_TYPE::WORLDMAP, {}, 0.25f);
}

engine::Routine AddEndlessIconWhenBigMapEnable()
{
    // The GUI and the map may not exist yet, so the condition fetches both afresh on each test and
    // holds until the map is active in its hierarchy.
    co_await engine::WaitUntil([] {
        GuiManager* gui = GuiManager::Existing();
        ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr;
        return map && map->gameObject()->activeInHierarchy();
    });
    // Looked up again because the condition's pointers end with it; the null check covers a map
    // that is gone by now.
    GuiManager* gui = GuiManager::Existing();
    if (ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr)
        map->gameObject()->SendMessage("AddEndlessIcon", {}, false);
}
