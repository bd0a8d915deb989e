/*
 * Indexes the growth rows by gun id at load time, with pointers into the loaded rows; the first
 * row of a repeated id wins.
 */
#include "game/data/ConfigUpgradeWeaponLoopInfi.h"

void ConfigUpgradeWeaponLoopInfi::OnDataLoaded()
{
    byId_.clear();
    for (const UpgradeWeaponLoopInfiRecord& row : records)
        byId_.try_emplace(row.idItem, &row);
}

const UpgradeWeaponLoopInfiRecord* ConfigUpgradeWeaponLoopInfi::GetConfigByID(int32_t idItem) const
{
    auto it = byId_.find(idItem);
    return it == byId_.end() ? nullptr : it->second;
}

template class GConfigDataTable<UpgradeWeaponLoopInfiRecord>;
