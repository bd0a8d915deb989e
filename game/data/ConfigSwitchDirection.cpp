#include "game/data/ConfigSwitchDirection.h"
