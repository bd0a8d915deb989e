#include "game/data/ConfigWeaponSniper.h"

// The look-ups are ConfigWeaponTable's, instantiated for the sniper rows in ConfigWeapon.cpp.
