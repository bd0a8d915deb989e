/*
 * Makes the one shared hook table on the first call and hands out that same object afterwards.
 */
#include "game/enemies/ZombieNeighbours.h"

ZombieNeighbours& ZombieNeighbours::instance()
{
    static ZombieNeighbours neighbours;
    return neighbours;
}
