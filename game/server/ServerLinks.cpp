// What the table registry reaches of the live settings: the special offer's form. An owner that
// fills a hook itself keeps its own.
#include "engine/log/Log.h"
#include "game/core/HookFill.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigManager.h"
#include "game/server/ServerClock.h"
#include "game/server/ServerConfigManager.h"

namespace {

[[maybe_unused]] const bool linked = [] {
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
