/*
 * Looks up a zombie type's row and score through the index built after loading.
 */
#include "game/data/ConfigCrossbowZombieScore.h"

void ConfigCrossbowZombieScore::OnDataLoaded()
{
    RebuildIndexField("ZombieType");
}

const ConfigCrossbowZombieScoreRecord* ConfigCrossbowZombieScore::GetRecordsById(int32_t zombieType) const
{
    return FindRecordByIndex("ZombieType", zombieType);
}

int32_t ConfigCrossbowZombieScore::GetScoreByZombieId(int32_t zombieType) const
{
    const ConfigCrossbowZombieScoreRecord* row = GetRecordsById(zombieType);
    // The fallback covers only a missing row: a row with `Score` 0 still gives 0.
    return row ? row->Score : 1;
}

template class GConfigDataTable<ConfigCrossbowZombieScoreRecord>;
