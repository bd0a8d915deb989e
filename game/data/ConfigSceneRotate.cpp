/*
 * Compiles the scene table's template code once for the program.
 */
#include "game/data/ConfigSceneRotate.h"

template class GConfigDataTable<ConfigSceneRotateRecord>;
