/*
 * Describes the kinds of crossbow targets, keyed by `ObjectId`, the number that the rows of a
 * trial layout store. Loading ends by building the index that GetRecordsById searches, so a lookup
 * needs a loaded table.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// A kind of crossbow target: its model among the item templates, its score and icon.
struct ConfigCrossbowObjectRecord
{
    int32_t ObjectId = 0;
    std::string ObjectName;
    int32_t Score = 0;
    std::string spritename;
};

template <> struct RecordLayout<ConfigCrossbowObjectRecord>
{
    using R = ConfigCrossbowObjectRecord;
    static constexpr auto columns =
        std::make_tuple(Column("ObjectId", &R::ObjectId), Column("ObjectName", &R::ObjectName),
                        Column("Score", &R::Score), Column("spritename", &R::spritename));
};
extern template class GConfigDataTable<ConfigCrossbowObjectRecord>;

class ConfigCrossbowObject : public GConfigDataTable<ConfigCrossbowObjectRecord>
{
public:
    ConfigCrossbowObject() : GConfigDataTable<ConfigCrossbowObjectRecord>("ConfigCrossbowObject") {}
    // Gives one row or null, despite the plural name.
    const ConfigCrossbowObjectRecord* GetRecordsById(int32_t objectId) const;

protected:
    void OnDataLoaded() override;
};
