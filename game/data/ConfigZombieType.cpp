#include "game/data/ConfigZombieType.h"
