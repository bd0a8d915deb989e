#include "game/data/ConfigPosition.h"
