#pragma once

#include "game/data/ConfigBattle.h"

// The gun trial's own battle table: the rows, generated battles and draws of ConfigBattle over
// the file of trial battles. (Its failure message reads "Missing config : level ..." in the
// game's log; the shared battle code writes the battle table's wording for now.)
class ConfigGunTrainBattle : public ConfigBattle
{
public:
    ConfigGunTrainBattle() { name = "ConfigGunTrainBattle"; }
};
