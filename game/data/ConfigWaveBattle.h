#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

// The competency of one wave of one level (no file fills it).
struct WaveBattle
{
    int32_t level = 0;
    int32_t wave = 0;
    float competency = 0;
};

template <> struct RecordLayout<WaveBattle>
{
    using R = WaveBattle;
    static constexpr auto columns =
        std::make_tuple(Column("level", &R::level), Column("wave", &R::wave), Column("competency", &R::competency));
};
extern template class GConfigDataTable<WaveBattle>;

class ConfigWaveBattle : public GConfigDataTable<WaveBattle>
{
public:
    ConfigWaveBattle() : GConfigDataTable("ConfigWaveBattle") {}

    // Every row of that level, in file order.
    std::vector<const WaveBattle*> GetWaveBattle(int32_t level) const
    {
        std::vector<const WaveBattle*> rows;
        for (const WaveBattle* row : FindRecordsByIndex("level", level))
            rows.push_back(row);
        return rows;
    }

protected:
    void OnDataLoaded() override { RebuildIndexField("level"); }
};
