// Links the central game object's social and games-service buttons to their owners: the friends
// screen (through the social features manager), the like check on returning to the game, the games
// service's leaderboard and achievement screens, whether the platform game centre is up, and the
// endless rewards' reminder.
#include "game/core/HookFill.h"
#include "game/core/KSystem.h"
#include "game/core/KSystemNeighbours.h"
#include "game/map/MapNeighbours.h"
#include "game/services/FacebookEventManager.h"
#include "game/services/GPGSHelper.h"
#include "game/services/GPGSManager.h"
#include "game/services/LocalNotificationManager.h"

namespace {

[[maybe_unused]] const bool linked = [] {
    KSystemNeighbours& core = KSystemNeighbours::instance();
    hooks::FillEmpty(core.addFriend, [](bool autologin) {
        if (FacebookEventManager* social = FacebookEventManager::Existing())
            social->AddFriend(autologin);
    });
    hooks::FillEmpty(core.recheckPageLike, [] { FacebookEventManager::RecheckLikeOnResume(); });
    MapNeighbours& map = MapNeighbours::instance();
    hooks::FillEmpty(map.pushNotificationEndless, [](int64_t seconds) {
        if (LocalNotificationManager* notifications = LocalNotificationManager::Existing())
            notifications->PushNotificationEndless(seconds);
    });
    hooks::FillEmpty(core.showLeaderboard, [](const std::string& leaderboardId) {
        KSystem* system = KSystem::instance();
        if (system && system->gPGSManager)
            system->gPGSManager->ShowLeaderboard(leaderboardId);
    });
    hooks::FillEmpty(core.showAchievements, [] {
        KSystem* system = KSystem::instance();
        if (system && system->gPGSManager)
            system->gPGSManager->ShowAchievementsUI();
    });
    hooks::FillEmpty(core.isGameCenterInitialised, [] {
        KSystem* system = KSystem::instance();
        const GameCenterMng* gameCentre = system ? system->gamecenterMng.Get() : nullptr;
        return gameCentre && gameCentre->IsAlreadyInitGC();
    });
    return true;
}();

} // namespace
