/*
 * Indexes the loaded pieces by EquipId and instantiates the table template once.
 */
#include "game/data/ConfigLazyEventZombieEquip.h"

void ConfigLazyEventZombieEquip::OnDataLoaded()
{
    RebuildIndexField("EquipId");
}

template class GConfigDataTable<ConfigLazyEventZombieEquipRecord>;
