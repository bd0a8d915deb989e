/*
 * Gives the table template its one explicit instantiation, matching the header's extern
 * declaration.
 */
#include "game/data/ConfigIconOnMapUI.h"

template class GConfigDataTable<IconOnMapUIConfig>;
