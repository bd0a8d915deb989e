/*
 * Lists the target objects of the crossbow trial layouts. Several rows can share a `DesignId`, so
 * GetRecordsByMission returns a list, found by scanning and not through an index. OnDataLoaded
 * rewrites negative durations in place, so code that reads a row after loading sees the largest
 * float and not the file's number.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// One target object of a crossbow trial layout.
struct ConfigCrossbowMissionRecord
{
    int32_t DesignId = 0; // the layout
    // The score and icon belong to the kind of target and are kept in that other table, so many
    // placements can share them.
    int32_t ObjectId = 0; // ConfigCrossbowObjectRecord.ObjectId
    float PosX = 0;
    float PosY = 0;
    float PosZ = 0;
    float TargetX = 0;
    float TargetY = 0;
    float TargetZ = 0;
    float RotX = 0;
    float RotY = 0;
    float RotZ = 0;
    float Scale = 0;
    int32_t HP = 0;
    float StartFrom = 0;
    float Duration = 0; // below 0 in the file: without end (the largest float after loading)
    float Speed = 0;
    bool MiniCamera = false;
    float CPosX = 0;
    float CPosY = 0;
    float CPosZ = 0;
    float CRotX = 0;
    float CRotY = 0;
    float CRotZ = 0;
};

template <> struct RecordLayout<ConfigCrossbowMissionRecord>
{
    using R = ConfigCrossbowMissionRecord;
    static constexpr auto columns = std::make_tuple(
        Column("DesignId", &R::DesignId), Column("ObjectId", &R::ObjectId), Column("PosX", &R::PosX),
        Column("PosY", &R::PosY), Column("PosZ", &R::PosZ), Column("TargetX", &R::TargetX),
        Column("TargetY", &R::TargetY), Column("TargetZ", &R::TargetZ), Column("RotX", &R::RotX),
        Column("RotY", &R::RotY), Column("RotZ", &R::RotZ), Column("Scale", &R::Scale), Column("HP", &R::HP),
        Column("StartFrom", &R::StartFrom), Column("Duration", &R::Duration), Column("Speed", &R::Speed),
        Column("MiniCamera", &R::MiniCamera), Column("CPosX", &R::CPosX), Column("CPosY", &R::CPosY),
        Column("CPosZ", &R::CPosZ), Column("CRotX", &R::CRotX), Column("CRotY", &R::CRotY), Column("CRotZ", &R::CRotZ));
};
extern template class GConfigDataTable<ConfigCrossbowMissionRecord>;

class ConfigCrossbowMission : public GConfigDataTable<ConfigCrossbowMissionRecord>
{
public:
    // The table's name differs from the class's name, so look for its data under this one.
    ConfigCrossbowMission() : GConfigDataTable<ConfigCrossbowMissionRecord>("ConfigTargetObjectOnMap") {}
    // A layout without rows gives an empty list. The pointers lead into the table's own rows and
    // must not outlive them.
    std::vector<const ConfigCrossbowMissionRecord*> GetRecordsByMission(int32_t designId) const;

protected:
    void OnDataLoaded() override;
};
