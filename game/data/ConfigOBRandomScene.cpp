#include "game/data/ConfigOBRandomScene.h"
