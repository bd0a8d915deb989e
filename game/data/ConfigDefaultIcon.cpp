#include "game/data/ConfigDefaultIcon.h"
