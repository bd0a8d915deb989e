/*
 * Instantiates the zombie type table that the header declares extern.
 */
#include "game/data/ConfigZombieType.h"

template class GConfigDataTable<ZombieType>;
