#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/shop/SkinData.h"

class KSystem;

// The new player's starting profile (game/profile/KSystemDefaults.cpp).
// The whole starting profile of a new player, put over userData; running it twice gives the
// same profile. InitDataPlayerDefault is meant to run it.
void InitDataPlayerDefaultProfile(KSystem& system);
// Skin data for every gun of the weapon table: skin 0 in use, each skin of the gun at 0 pieces.
std::map<std::string, SkinData> InitDefaultGunSkin(const KSystem& system);
// Every boost 0 to 7 at count 0; the kept histories of the four unlimited boosts note it.
void InitDefaultBoost(KSystem& system, std::map<int32_t, int32_t>& inventoryBoost);

// Whether the device is online right now (the system's isNetworkAvailable also asks that the
// last network check succeeded).
bool HasInternetStatus();
