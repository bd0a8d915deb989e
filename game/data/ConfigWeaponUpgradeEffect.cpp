/*
 * Indexes the upgrade effect rows by idItem and instantiates their table.
 */
#include "game/data/ConfigWeaponUpgradeEffect.h"

void ConfigWeaponUpgradeEffect::OnDataLoaded()
{
    RebuildIndexField("idItem");
}

template class GConfigDataTable<ConfigWeaponUpgradeEffectRecord>;
