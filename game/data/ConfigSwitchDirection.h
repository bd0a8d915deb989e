/*
 * Keeps three float values per map and finds them by map id. A load fills the rows, OnDataLoaded
 * rebuilds the IDMap index over them, and GetConfigByMapID reads that index.
 */
#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

// Facings of the switch-direction button of a map (no reader).
struct SwitchDirectionConfig
{
    int32_t IDMap = 0;
    float L = 0;
    float M = 0;
    float R = 0;
};

template <> struct RecordLayout<SwitchDirectionConfig>
{
    using R = SwitchDirectionConfig;
    static constexpr auto columns =
        std::make_tuple(Column("IDMap", &R::IDMap), Column("L", &R::L), Column("M", &R::M), Column("R", &R::R));
};
extern template class GConfigDataTable<SwitchDirectionConfig>;

class ConfigSwitchDirection : public GConfigDataTable<SwitchDirectionConfig>
{
public:
    ConfigSwitchDirection() : GConfigDataTable("ConfigSwitchDirection") {}

    // Null when the map has no row. The key text must stay the same as in OnDataLoaded.
    const SwitchDirectionConfig* GetConfigByMapID(int32_t map) const { return FindRecordByIndex("IDMap", map); }

protected:
    void OnDataLoaded() override { RebuildIndexField("IDMap"); }
};
