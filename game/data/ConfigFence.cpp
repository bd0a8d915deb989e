#include "game/data/ConfigFence.h"
