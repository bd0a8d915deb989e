#include "game/data/ConfigPlayerPosition.h"
