/*
 * Instantiates the wave table once for all users of its header.
 */
#include "game/data/ConfigWaveBattle.h"

template class GConfigDataTable<WaveBattle>;
