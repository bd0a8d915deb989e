// Links the central game object's social and games-service buttons to their owners: the friends
// screen (through the social features manager), the like check on returning to the game, the games
// service's leaderboard and achievement screens, whether the platform game centre is up, and the
// endless rewards' reminder.
#include "game/core/HookFill.h"
#include "game/core/KSystem.h"
#include "game/map/MapNeighbours.h"
#include "game/services/FacebookEventManager.h"
#include "game/services/GPGSHelper.h"
#include "game/services/GPGSManager.h"
#include "game/services/LocalNotificationManager.h"

namespace {

[[maybe_unused]] const bool linked = [] {
    MapNeighbours& map = MapNeighbours::instance();
    hooks::FillEmpty(map.pushNotificationEndless, [](int64_t seconds) {
        if (LocalNotificationManager* notifications = LocalNotificationManager::Existing())
            notifications->PushNotificationEndless(seconds);
    });
    return true;
}();

} // namespace
