/*
 * Emits the StepDistance table instantiation that the header declares extern.
 */
#include "game/data/ConfigStepDistance.h"

template class GConfigDataTable<StepDistance>;
