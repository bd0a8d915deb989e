#include "game/data/ConfigGunTrainMission.h"

// The table has no look-up of its own; its rows are read in file order.

template class GConfigDataTable<GunTrainMissionConfig>;
