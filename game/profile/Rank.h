#pragma once

#include <cstdint>

class KSystem;

// Rank, experience and skulls (game/profile/KSystemRank.cpp); the values themselves are the
// properties level, levelQuestMission, currSkull and XP of the system.
// Enough skulls for the current rank quest; false past the last rank quest.
bool CanLevelUp(KSystem& system);
void UpdateSkull(KSystem& system, int32_t amount, bool invi = false);
