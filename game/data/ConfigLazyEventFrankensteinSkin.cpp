/*
 * Indexes the loaded looks by ZombieId and instantiates the table template once.
 */
#include "game/data/ConfigLazyEventFrankensteinSkin.h"

void ConfigLazyEventFrankensteinSkin::OnDataLoaded()
{
    RebuildIndexField("ZombieId");
}

template class GConfigDataTable<ConfigLazyEventFrankensteinSkinRecord>;
