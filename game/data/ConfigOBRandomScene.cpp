/*
 * Holds the single instantiation that the header's extern template declaration refers to.
 */
#include "game/data/ConfigOBRandomScene.h"

template class GConfigDataTable<OBRandomSceneConfig>;
