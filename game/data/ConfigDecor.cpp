#include "game/data/ConfigDecor.h"

#include "engine/log/Log.h"
#include "game/core/CDebug.h"

#include <fmt/format.h>

void ConfigDecor::OnDataLoaded()
{
    RebuildIndexField("decorID");
    // A dump of the decorations for the debug log (only when debug output is on).
    if (CDebug::kEnabled && engine::Log::Enabled(engine::LogLevel::Debug)) {
        for (const DecorRecord& row : records)
            CDebug::Log(fmt::format("decor {} {} map {} at ({}, {}, {})", row.decorID, row.decorName, row.mapID,
                                    row.posX, row.posY, row.posZ));
    }
}

template class GConfigDataTable<DecorRecord>;
