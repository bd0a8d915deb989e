#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// A named target point of a scene that behaviour steps walk to.
struct ConfigZombieTargetPosRecord
{
    int32_t Id = 0;
    std::string Name;
    float PosX = 0;
    float PosY = 0;
    float PosZ = 0;
    float Radius = 0; // radius within which the zombie picks its spot
};

template <> struct RecordLayout<ConfigZombieTargetPosRecord>
{
    using R = ConfigZombieTargetPosRecord;
    static constexpr auto columns = std::make_tuple(Column("Id", &R::Id, 0), Column("Name", &R::Name, ""),
                                                    Column("PosX", &R::PosX, 0.0f), Column("PosY", &R::PosY, 0.0f),
                                                    Column("PosZ", &R::PosZ, 0.0f), Column("Radius", &R::Radius, 1.0f));
};
extern template class GConfigDataTable<ConfigZombieTargetPosRecord>;

class ConfigZombieTargetPos : public GConfigDataTable<ConfigZombieTargetPosRecord>
{
public:
    ConfigZombieTargetPos() : GConfigDataTable("ConfigZombieTargetPos") {}

    const ConfigZombieTargetPosRecord* GetRecordById(int32_t id) const { return FindRecordByIndex("Id", id); }
    // The first row whose Name equals the name exactly, or nothing.
    const ConfigZombieTargetPosRecord* GetRecordByName(std::string_view name) const
    {
        return FindRecordByIndex("Name", name);
    }

protected:
    void OnDataLoaded() override
    {
        RebuildIndexField("Id");
        RebuildIndexField("Name");
    }
};
