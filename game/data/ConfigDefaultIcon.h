/*
 * Keeps the fixed world-map icons in memory and either lists them all or finds one by id.
 * OnDataLoaded builds the "id" index that GetConfigByID searches, so the two must use the same
 * field name. The pointers returned lead into records and do not outlive a reload.
 */
#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

// A fixed icon of the world map.
struct DefaultIconConfig
{
    // Held in 8 bits, so only ids 0 to 255 can exist although GetConfigByID takes an int32_t.
    uint8_t id = 0;
    uint8_t iconID = 0;     // an IconOnMapUIConfig.iconID
    int16_t nameMapID = 0;  // text id of its name
    uint8_t idPosition = 0; // the map point where it stands
};

template <> struct RecordLayout<DefaultIconConfig>
{
    using R = DefaultIconConfig;
    static constexpr auto columns =
        std::make_tuple(Column("id", &R::id), Column("iconID", &R::iconID), Column("nameMapID", &R::nameMapID),
                        Column("idPosition", &R::idPosition));
};
extern template class GConfigDataTable<DefaultIconConfig>;

class ConfigDefaultIcon : public GConfigDataTable<DefaultIconConfig>
{
public:
    ConfigDefaultIcon() : GConfigDataTable("ConfigDefaultIcon") {}

    std::vector<const DefaultIconConfig*> GetAllConfig() const
    {
        std::vector<const DefaultIconConfig*> rows;
        for (const DefaultIconConfig& row : records)
            rows.push_back(&row);
        return rows;
    }
    const DefaultIconConfig* GetConfigByID(int32_t id) const { return FindRecordByIndex("id", id); }

protected:
    void OnDataLoaded() override { RebuildIndexField("id"); }
};
