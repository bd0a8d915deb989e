/*
 * Emits the SwitchDirectionConfig table instantiation that the header declares extern.
 */
#include "game/data/ConfigSwitchDirection.h"

template class GConfigDataTable<SwitchDirectionConfig>;
