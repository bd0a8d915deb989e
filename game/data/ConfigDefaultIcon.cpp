/*
 * Emits the icon table's template code once, matching the extern declaration in its header.
 */
#include "game/data/ConfigDefaultIcon.h"

template class GConfigDataTable<DefaultIconConfig>;
