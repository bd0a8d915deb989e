/*
 * Picks the row describing how a zombie kind wears an equipment piece, scanning the rows directly
 * rather than through the Id index.
 */
#include "game/data/ConfigLazyEventZombieEquipDetail.h"

void ConfigLazyEventZombieEquipDetail::OnDataLoaded()
{
    RebuildIndexField("Id");
}

const ConfigLazyEventZombieEquipDetailRecord* ConfigLazyEventZombieEquipDetail::GetConfigById(int32_t equipid,
                                                                                              int32_t zombieid) const
{
    const ConfigLazyEventZombieEquipDetailRecord* common = nullptr;
    for (const ConfigLazyEventZombieEquipDetailRecord& row : records) {
        if (row.EquipId != equipid)
            continue;
        if (row.ZombieId == zombieid)
            return &row;
        // Only remembered, not returned, because the zombie's own row may still follow.
        if (row.ZombieId == 1)
            common = &row;
    }
    return common;
}

template class GConfigDataTable<ConfigLazyEventZombieEquipDetailRecord>;
