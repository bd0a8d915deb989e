/*
 * Gives the trial score for killing a zombie of some type. Both lookups share the index on
 * `ZombieType`: one hands out the row, and the other builds on it to give a plain number, so
 * scoring code needs no null check.
 */
#pragma once

#include <cstdint>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// The zombie crossbow trial's score of killing one zombie of a type.
struct ConfigCrossbowZombieScoreRecord
{
    int32_t ZombieType = 0;
    int32_t Score = 0;
};

template <> struct RecordLayout<ConfigCrossbowZombieScoreRecord>
{
    static constexpr auto columns = std::make_tuple(Column("ZombieType", &ConfigCrossbowZombieScoreRecord::ZombieType),
                                                    Column("Score", &ConfigCrossbowZombieScoreRecord::Score));
};
extern template class GConfigDataTable<ConfigCrossbowZombieScoreRecord>;

class ConfigCrossbowZombieScore : public GConfigDataTable<ConfigCrossbowZombieScoreRecord>
{
public:
    ConfigCrossbowZombieScore() : GConfigDataTable<ConfigCrossbowZombieScoreRecord>("ConfigCrossbowZombieScore") {}
    // Null for a type without a row, which tells it from a type that really scores 1.
    const ConfigCrossbowZombieScoreRecord* GetRecordsById(int32_t zombieType) const;
    // 1 for a type without a row.
    int32_t GetScoreByZombieId(int32_t zombieType) const;

protected:
    void OnDataLoaded() override;
};
