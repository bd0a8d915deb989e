/*
 * Describes packs tied to a range of missions and the table that holds them. The index rebuilt on
 * load serves lookups by pack index only; nothing here searches by mission, so a caller has to
 * compare missionMin and missionMax itself over GetListItem.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// A trigger pack offered for a mission range, with a backup pack.
struct TriggerMissionRecord
{
    uint8_t index = 0;
    std::string namePack;
    int32_t missionMin = 0;
    int32_t missionMax = 0;
    int32_t packID = 0;
    int32_t packIDBackup = 0;
};

template <> struct RecordLayout<TriggerMissionRecord>
{
    using R = TriggerMissionRecord;
    static constexpr auto columns = std::make_tuple(
        Column("index", &R::index), Column("namePack", &R::namePack), Column("missionMin", &R::missionMin),
        Column("missionMax", &R::missionMax), Column("packID", &R::packID), Column("packIDBackup", &R::packIDBackup));
};
extern template class GConfigDataTable<TriggerMissionRecord>;

class ConfigTriggerMission : public GConfigDataTable<TriggerMissionRecord>
{
public:
    ConfigTriggerMission() : GConfigDataTable<TriggerMissionRecord>("ConfigTriggerMission") {}
    // Takes the value of the index column, not a position in GetListItem; null when no row has it.
    const TriggerMissionRecord* GetConfigByIndex(int32_t index) const { return FindRecordByIndex("index", index); }
    const std::vector<TriggerMissionRecord>& GetListItem() const { return records; }

protected:
    void OnDataLoaded() override;
};
