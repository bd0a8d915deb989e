/*
 * Builds the ZombieId index that the header's GetConfigById searches.
 */
#include "game/data/ConfigLazyEventZombieSkin.h"

void ConfigLazyEventZombieSkin::OnDataLoaded()
{
    RebuildIndexField("ZombieId");
}

template class GConfigDataTable<ConfigLazyEventZombieSkinRecord>;
