#include "game/data/ConfigRateCompetency.h"
