/*
 * Builds the hook table on the first call and hands every caller that same table.
 */
#include "game/player/GunNeighbours.h"

GunNeighbours& gunNeighbours()
{
    static GunNeighbours hooks;
    return hooks;
}
