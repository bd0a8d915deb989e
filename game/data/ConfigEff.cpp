/*
 * Turns effect numbers into resource paths through the "id" index built after loading, and lists
 * the rows in file order.
 */
#include "game/data/ConfigEff.h"

void ConfigEff::OnDataLoaded()
{
    RebuildIndexField("id");
}

std::string ConfigEff::GetPathByName(int32_t id) const
{
    const EffConfig* row = FindRecordByIndex("id", id);
    return row ? row->path : std::string();
}

const std::string& ConfigEff::PathById(int32_t id) const
{
    // Static because a reference is returned: a local empty string would be gone once the call
    // ends.
    static const std::string none;
    const EffConfig* row = FindRecordByIndex("id", id);
    return row ? row->path : none;
}

std::vector<const EffConfig*> ConfigEff::GetAllConfig() const
{
    std::vector<const EffConfig*> rows;
    rows.reserve(records.size());
    for (const EffConfig& row : records)
        rows.push_back(&row);
    return rows;
}

template class GConfigDataTable<EffConfig>;
