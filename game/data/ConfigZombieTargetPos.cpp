/*
 * Instantiates the target point table that the header declares extern.
 */
#include "game/data/ConfigZombieTargetPos.h"

template class GConfigDataTable<ConfigZombieTargetPosRecord>;
