/*
 * Defines the per-mode competency factors and their lookup. RecordLayout links columns to fields,
 * and OnDataLoaded builds the modeId index that GetRateCompetency searches.
 */
#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

// Competency factors of a mode (no file fills it).
struct RateCompetency
{
    int32_t modeId = 0;
    std::string modeName;
    float X = 0;
    float Y = 0;
    float Z = 0;
    float T = 0;
};

template <> struct RecordLayout<RateCompetency>
{
    using R = RateCompetency;
    static constexpr auto columns =
        std::make_tuple(Column("modeId", &R::modeId), Column("modeName", &R::modeName), Column("X", &R::X),
                        Column("Y", &R::Y), Column("Z", &R::Z), Column("T", &R::T));
};
// Stops including files from instantiating the table implicitly; the .cpp supplies the
// instantiation.
extern template class GConfigDataTable<RateCompetency>;

class ConfigRateCompetency : public GConfigDataTable<RateCompetency>
{
public:
    ConfigRateCompetency() : GConfigDataTable("ConfigRateCompetency") {}

    const RateCompetency* GetRateCompetency(int32_t mode) const { return FindRecordByIndex("modeId", mode); }

protected:
    // The name passed here has to be the one GetRateCompetency searches by.
    void OnDataLoaded() override { RebuildIndexField("modeId"); }
};
