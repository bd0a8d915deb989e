/*
 * Keeps the battle-map decorations as rows in memory and finds one by decorID through an index, or
 * a map's whole set by scanning the rows. OnDataLoaded builds that index, so GetIDDecor depends on
 * it having run. Both lookups hand out pointers into the row storage, which callers must not keep
 * across a reload.
 */
#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

// One event decoration of a battle map.
struct DecorRecord
{
    int32_t decorID = 0;
    std::string decorName; // model loaded from "DataEvents/" + this name
    int32_t mapID = 0;
    std::string mapName;
    float posX = 0;
    float posY = 0;
    float posZ = 0;
};

template <> struct RecordLayout<DecorRecord>
{
    using R = DecorRecord;
    static constexpr auto columns = std::make_tuple(
        Column("decorID", &R::decorID), Column("decorName", &R::decorName), Column("mapID", &R::mapID),
        Column("mapName", &R::mapName), Column("posX", &R::posX), Column("posY", &R::posY), Column("posZ", &R::posZ));
};
extern template class GConfigDataTable<DecorRecord>;

class ConfigDecor : public GConfigDataTable<DecorRecord>
{
public:
    ConfigDecor() : GConfigDataTable("ConfigDecor") {}

    // Matching rows keep file order; a map without decorations gives an empty list.
    std::vector<const DecorRecord*> GetDecorByMapID(int32_t mapId) const
    {
        std::vector<const DecorRecord*> rows;
        for (const DecorRecord& row : records)
            if (row.mapID == mapId)
                rows.push_back(&row);
        return rows;
    }
    const DecorRecord* GetIDDecor(int32_t id) const { return FindRecordByIndex("decorID", id); }

protected:
    void OnDataLoaded() override;
};
