/*
 * Indexes the crates by index, then logs every row, so the log shows the values as they were
 * loaded.
 */
#include "game/data/ConfigLazyEventCtrler.h"

#include <fmt/format.h>

#include "game/core/CDebug.h"

void ConfigLazyEventCtrler::OnDataLoaded()
{
    RebuildIndexField("index");
    for (const LazyEventDataCrtlerRecord& row : records)
        CDebug::Log(fmt::format("ConfigLazyEventCtrler: index:{} name:{} tokensNeed:{} bigWinInloop:{}", row.index,
                                row.name, row.tokensNeed, row.bigWinInloop));
}

template class GConfigDataTable<LazyEventDataCrtlerRecord>;
