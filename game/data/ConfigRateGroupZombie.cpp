/*
 * Instantiates the zombie-share table once, as its header's extern declaration requires.
 */
#include "game/data/ConfigRateGroupZombie.h"

template class GConfigDataTable<RateGroupZombie>;
