#include "game/data/ConfigWaveBattle.h"
