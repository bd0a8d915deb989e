#include "game/data/ConfigZombieTargetPos.h"
