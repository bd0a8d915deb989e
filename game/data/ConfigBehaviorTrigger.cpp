#include "game/data/ConfigBehaviorTrigger.h"
