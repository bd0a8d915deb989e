#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// One kind of victim that zombies attack.
struct ConfigVictimRecord
{
    int32_t Id = 0;
    std::string Name;
    int32_t HP = 0; // times the HPBias of its placement
    float Radius = 0;
};

template <> struct RecordLayout<ConfigVictimRecord>
{
    using R = ConfigVictimRecord;
    static constexpr auto columns = std::make_tuple(Column("Id", &R::Id), Column("Name", &R::Name),
                                                    Column("HP", &R::HP), Column("Radius", &R::Radius));
};
extern template class GConfigDataTable<ConfigVictimRecord>;

class ConfigVictim : public GConfigDataTable<ConfigVictimRecord>
{
public:
    ConfigVictim() : GConfigDataTable("ConfigVictim") {}

    const ConfigVictimRecord* GetRecordById(int32_t id) const { return FindRecordByIndex("Id", id); }
    // The first row whose Name equals the name exactly, or nothing.
    const ConfigVictimRecord* GetRecordByName(std::string_view name) const { return FindRecordByIndex("Name", name); }

protected:
    void OnDataLoaded() override
    {
        RebuildIndexField("Id");
        RebuildIndexField("Name");
    }
};
