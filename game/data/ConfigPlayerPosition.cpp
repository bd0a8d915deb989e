/*
 * Instantiates the player-position table once, matching the extern template declaration in the
 * header.
 */
#include "game/data/ConfigPlayerPosition.h"

template class GConfigDataTable<ConfigPlayerPositionRecord>;
