#include "game/data/ConfigStepDistance.h"
