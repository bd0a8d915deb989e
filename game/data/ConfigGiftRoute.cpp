/*
 * Indexes the gift routes after loading and builds, on each call, a fresh map of pointers into the
 * table's rows.
 */
#include "game/data/ConfigGiftRoute.h"

void ConfigGiftRoute::OnDataLoaded()
{
    RebuildIndexField("index");
}

std::map<int32_t, const ConfigGiftRouteRecord*> ConfigGiftRoute::GetDicRecord() const
{
    std::map<int32_t, const ConfigGiftRouteRecord*> routes;
    for (const ConfigGiftRouteRecord& row : records)
        routes[row.index] = &row;
    return routes;
}

template class GConfigDataTable<ConfigGiftRouteRecord>;
