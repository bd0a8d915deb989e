#include "game/data/ConfigVictim.h"
