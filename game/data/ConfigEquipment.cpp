#include "game/data/ConfigEquipment.h"
