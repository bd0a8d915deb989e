#include "game/data/ConfigSceneRotate.h"
