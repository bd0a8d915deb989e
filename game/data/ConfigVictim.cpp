/*
 * Holds the one instantiation that the header's extern template declaration relies on.
 */
#include "game/data/ConfigVictim.h"

template class GConfigDataTable<ConfigVictimRecord>;
