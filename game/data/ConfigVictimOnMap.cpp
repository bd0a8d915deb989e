#include "game/data/ConfigVictimOnMap.h"
