#pragma once

#include "game/data/ConfigBattle.h"

// The gun trial's own battle table: the rows, generated battles and draws of ConfigBattle over
// the file of trial battles. A missing level is logged in the battle table's wording, by the
// battle code the two tables share.
class ConfigGunTrainBattle : public ConfigBattle
{
public:
    ConfigGunTrainBattle() { name = "ConfigGunTrainBattle"; }
};
