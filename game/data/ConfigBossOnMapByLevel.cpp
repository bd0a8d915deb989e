#include "game/data/ConfigBossOnMapByLevel.h"
