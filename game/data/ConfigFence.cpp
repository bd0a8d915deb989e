/*
 * Emits the fence table's template code for its header's extern declaration.
 */
#include "game/data/ConfigFence.h"

template class GConfigDataTable<FenceConfig>;
