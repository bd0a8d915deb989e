#include "game/data/ConfigRateGroupZombie.h"
