/*
 * Supplies the placement table's code, which the header only declares extern.
 */
#include "game/data/ConfigVictimOnMap.h"

template class GConfigDataTable<ConfigVictimOnMapRecord>;
