/*
 * Holds the explicit instantiation that the header's extern declaration relies on.
 */
#include "game/data/ConfigBossOnMapByLevel.h"

template class GConfigDataTable<BossOnMapByLevelConfig>;
