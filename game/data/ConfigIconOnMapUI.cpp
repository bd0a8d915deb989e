#include "game/data/ConfigIconOnMapUI.h"
