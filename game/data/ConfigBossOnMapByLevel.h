/*
 * Finds the battle and the needed player rank of a boss level. The layout ties the file's columns
 * to the row's members, and loading ends by building the index on `level`. GetConfigByLevel
 * searches that index, so it depends on a completed load.
 */
#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

// The boss battle of one boss level.
struct BossOnMapByLevelConfig
{
    uint8_t level = 0;       // boss level (the profile's curLevelBossMission)
    uint8_t levelPlayer = 0; // player rank the boss battle needs
    uint8_t battleInfoID = 0;
};

// Has to stand before the first use of the table template with this row type.
template <> struct RecordLayout<BossOnMapByLevelConfig>
{
    using R = BossOnMapByLevelConfig;
    static constexpr auto columns = std::make_tuple(Column("level", &R::level), Column("levelPlayer", &R::levelPlayer),
                                                    Column("battleInfoID", &R::battleInfoID));
};
extern template class GConfigDataTable<BossOnMapByLevelConfig>;

class ConfigBossOnMapByLevel : public GConfigDataTable<BossOnMapByLevelConfig>
{
public:
    ConfigBossOnMapByLevel() : GConfigDataTable("ConfigMapIconByXP") {}

    // Null when no row has that level.
    const BossOnMapByLevelConfig* GetConfigByLevel(int32_t level) const { return FindRecordByIndex("level", level); }

protected:
    void OnDataLoaded() override { RebuildIndexField("level"); }
};
