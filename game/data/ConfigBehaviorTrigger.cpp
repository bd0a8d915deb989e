/*
 * Provides the single instantiation that the header's extern template declaration refers to.
 */
#include "game/data/ConfigBehaviorTrigger.h"

template class GConfigDataTable<ConfigBehaviorTriggerRecord>;
