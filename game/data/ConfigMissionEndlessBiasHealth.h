#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <tuple>

// The zombie health factor of one endless wave set.
struct ConfigMissionEndlessBiasHealthRecord
{
    uint16_t ID = 0;
    int32_t Mission = 0;
    uint8_t FromWave = 0;
    uint8_t ToWave = 0;
    float BiasHealth = 0;
};

template <> struct RecordLayout<ConfigMissionEndlessBiasHealthRecord>
{
    using R = ConfigMissionEndlessBiasHealthRecord;
    static constexpr auto columns =
        std::make_tuple(Column("ID", &R::ID), Column("Mission", &R::Mission, 0), Column("FromWave", &R::FromWave, 0),
                        Column("ToWave", &R::ToWave, 0), Column("BiasHealth", &R::BiasHealth, 0.0f));
};
extern template class GConfigDataTable<ConfigMissionEndlessBiasHealthRecord>;

class ConfigMissionEndlessBiasHealth : public GConfigDataTable<ConfigMissionEndlessBiasHealthRecord>
{
public:
    ConfigMissionEndlessBiasHealth() : GConfigDataTable("ConfigMissionEndlessBiasHealth") {}

    // BiasHealth of the set's first row; 1 (with an error log) when there is none.
    float GetBiasHealhByMissionId(int32_t mission) const;

protected:
    void OnDataLoaded() override { RebuildIndexField("ID"); }
};
