/*
 * Holds the single instantiation of the position table that its header declares extern.
 */
#include "game/data/ConfigPosition.h"

template class GConfigDataTable<PositionConfig>;
