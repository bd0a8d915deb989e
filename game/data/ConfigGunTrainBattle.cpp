#include "game/data/ConfigGunTrainBattle.h"

// Everything of the trial battle table is ConfigBattle's; this unit keeps the class's own
// source beside its header.
