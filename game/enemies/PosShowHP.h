#pragma once

#include "game/battle/ShowHPType.h"

// One HP-bar update waiting to be shown: the share of hit points left and what it measures.
struct PosShowHP
{
    float value = 0.0f; // fraction of the bar, 0 to 1
    ShowHPType hpType = ShowHPType::Total;
};
