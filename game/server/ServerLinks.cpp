// What the world map, the central object and the table registry reach of the live settings and the
// server clock: the clock the endless refresh estimates from, the server banner, the endless
// notice, the time asked again on resume and the special offer's form. An owner that fills a hook
// itself keeps its own.
#include "engine/log/Log.h"
#include "game/core/HookFill.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigManager.h"
#include "game/map/MapNeighbours.h"
#include "game/server/ServerClock.h"
#include "game/server/ServerConfigManager.h"

namespace {

[[maybe_unused]] const bool linked = [] {
    MapNeighbours& map = MapNeighbours::instance();
    // The last server answer: its date in the device's zone (0 while none came), the real time
    // then, and whether one came at all.
    hooks::FillEmpty(map.serverRealDateTime, [] { return ServerClock::TakenLocalTicks(); });
    hooks::FillEmpty(map.serverTimeCheck, [] { return ServerClock::TakenAtRealtime(); });
    hooks::FillEmpty(map.isConnectingServer, [] { return ServerClock::HaveServerTime(); });
    hooks::FillEmpty(map.hasSpecialPopupFromServer,
                     [] { return ServerConfigManager::hasSpecialPopupAndReadyToShow(); });
    // The table registry's special-offer tables follow the form-1 offer of the live settings.
    ConfigManagerHooks& tables = ConfigManager::instance().hooks;
    if (!tables.specialOfferForm)
        tables.specialOfferForm = [] { return ServerConfigManager::specialOfferForm; };
    if (!tables.specialOfferPackId)
        tables.specialOfferPackId = [] { return ServerConfigManager::specialOfferPackId; };
    if (!tables.isSplitUserSegment)
        tables.isSplitUserSegment = [] { return ServerConfigManager::isSplitUserSegment; };
    return true;
}();

} // namespace
