/*
 * Emits the equipment table's template code for the files that include its header.
 */
#include "game/data/ConfigEquipment.h"

template class GConfigDataTable<EquipmentItem>;
