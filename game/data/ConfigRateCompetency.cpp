/*
 * Instantiates the competency table once, as its header's extern declaration requires.
 */
#include "game/data/ConfigRateCompetency.h"

template class GConfigDataTable<RateCompetency>;
