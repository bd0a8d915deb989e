// What the table registry asks of the bundle layer (whether the first bundle holds a table's file,
// the table drops that end its start-up) and the battle's question whether the event bundle is
// downloading.
#include "game/core/KSystem.h"
#include "game/data/ConfigManager.h"
#include "game/downloads/BundleUtil.h"
#include "game/downloads/DownloadManager.h"

namespace {

const bool g_filled = [] {
    ConfigManagerHooks& tables = ConfigManager::instance().hooks;
    if (!tables.firstBundleHas)
        tables.firstBundleHas = [](std::string_view asset) {
            return BundleUtil::firstBundle && BundleUtil::firstBundle->Has(asset);
        };
    if (!tables.loadConfigForMiniEvent)
        tables.loadConfigForMiniEvent = [] { BundleUtil::LoadConfigForMiniEvent(); };
    if (!tables.loadResourceString)
        tables.loadResourceString = [] { BundleUtil::LoadResourceString(); };
    if (!tables.loadDefaultConfig)
        tables.loadDefaultConfig = [] {
            // The boot loading's own call (LoadDefaultConfig) is the one it records.
            BundleUtil::LoadEventPackConfig();
            BundleUtil::LoadEventQuestConfig();
            BundleUtil::LoadDecorConfig();
        };
    return true;
}();

} // namespace
