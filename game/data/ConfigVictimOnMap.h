#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

// One victim placed in a battle.
struct ConfigVictimOnMapRecord
{
    int32_t Id = 0;
    int32_t VictimId = 0;  // ConfigVictimRecord.Id
    int32_t MissionId = 0; // the battle that holds the victim (its battleInfoID)
    float PosX = 0;
    float PosY = 0;
    float PosZ = 0;
    float HPBias = 0; // the victim's hit points are its HP times this
};

template <> struct RecordLayout<ConfigVictimOnMapRecord>
{
    using R = ConfigVictimOnMapRecord;
    static constexpr auto columns = std::make_tuple(
        Column("Id", &R::Id), Column("VictimId", &R::VictimId), Column("MissionId", &R::MissionId),
        Column("PosX", &R::PosX), Column("PosY", &R::PosY), Column("PosZ", &R::PosZ), Column("HPBias", &R::HPBias));
};
extern template class GConfigDataTable<ConfigVictimOnMapRecord>;

class ConfigVictimOnMap : public GConfigDataTable<ConfigVictimOnMapRecord>
{
public:
    ConfigVictimOnMap() : GConfigDataTable("ConfigVictimOnMap") {}

    // The rows of the wave set in file order (empty when none).
    std::vector<const ConfigVictimOnMapRecord*> GetRecordByMission(int32_t missionId) const
    {
        std::vector<const ConfigVictimOnMapRecord*> rows;
        for (const ConfigVictimOnMapRecord& row : records)
            if (row.MissionId == missionId)
                rows.push_back(&row);
        return rows;
    }
    const ConfigVictimOnMapRecord* GetRecordById(int32_t id) const { return FindRecordByIndex("Id", id); }

protected:
    void OnDataLoaded() override { RebuildIndexField("Id"); }
};
