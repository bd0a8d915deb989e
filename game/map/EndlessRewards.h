#pragma once

#include <cstdint>

#include "engine/routine/Routine.h"

class KSystem;

// Endless mode's weekly reward refresh (an hour with the cheats on) and the announcement of the
// mode's unlock on the world map.
void RefreshEndlessWaveReward(KSystem& system);
void RefreshEndlessWaveRewardCheatMode(KSystem& system);
// `time` in ticks of the local clock.
void UpdateRealTimeToRefreshRewardsEndless(KSystem& system, int64_t time, bool withCheat);
void CheckShowPopupNewFeatureEndless(KSystem& system);
engine::Routine CheckShowPopupNewFeatureEndlessDelay(KSystem& system);
engine::Routine AddEndlessIconWhenBigMapEnable();
