/*
 * Keeps fence hit points keyed by idFence. OnDataLoaded builds the index that GetFenceBygId
 * searches, under the same field name.
 */
#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

// Hit points of a fence (no file fills it).
struct FenceConfig
{
    int32_t idFence = 0;
    int32_t HP = 0;
};

template <> struct RecordLayout<FenceConfig>
{
    using R = FenceConfig;
    static constexpr auto columns = std::make_tuple(Column("idFence", &R::idFence), Column("HP", &R::HP));
};
extern template class GConfigDataTable<FenceConfig>;

class ConfigFence : public GConfigDataTable<FenceConfig>
{
public:
    ConfigFence() : GConfigDataTable("ConfigFence") {}

    // The result points into the table's rows and must be fetched again after a reload.
    const FenceConfig* GetFenceBygId(int32_t fence) const { return FindRecordByIndex("idFence", fence); }

protected:
    void OnDataLoaded() override { RebuildIndexField("idFence"); }
};
