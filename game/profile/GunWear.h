#pragma once

#include <cstdint>

class KSystem;
class UserData;

// Gun wear, equipment repair and the lifetime tracking counters (game/profile/KSystemWear.cpp).
// Wear level of a gun now (0.. the pairs of its wear table, else 3) and its damage percent.
int32_t GetOverHeatLevel(const KSystem& system, int32_t gunId, int32_t& damagePercent);
// The same for a progress (percent of the cool-down still to run).
int32_t GetOverHeatLevel(const KSystem& system, int32_t gunId, int32_t& damagePercent, float progress);
void CheckToUseSpecificWeaponConfig(KSystem& system);
// Puts owned default guns into slots whose gun is not owned (slots in ascending order; never
// the same gun in both slots) and wears the first owned armour. FixedWrongEquipWeapon's work.
void RepairWrongEquipment(UserData& data);
bool isPaidUser(const KSystem& system);
// Lifetime counters; amounts of 0 or less are ignored.
void IncreaseTrackingTotalGoldsReceive(KSystem& system, int32_t amount);
void IncreaseTrackingTotalCashesReceive(KSystem& system, int32_t amount);
void IncreaseTrackingTotalGrenadesReceive(KSystem& system, int32_t amount);
void IncreaseTrackingTotalAidKitReceive(KSystem& system, int32_t amount);
void IncreaseTrackingTotalEndlessPlayedCounter(KSystem& system, int32_t amount);
void IncreaseTrackingTotalChallengePlayedCounter(KSystem& system, int32_t amount);
void IncreaseTrackingTotalMainMissionPlayedCounter(KSystem& system, int32_t amount);
void IncreaseTrackingTotalGrenadesUsed(KSystem& system, int32_t amount);
void IncreaseTrackingTotalAidKitUsed(KSystem& system, int32_t amount);
void IncreaseTrackingTotalSkipQuest(KSystem& system, int32_t amount);
void IncreaseTrackingTotalCompletedDailyQuest(KSystem& system, int32_t amount);
void IncreaseTrackingTotalReviveCounter(KSystem& system, int32_t amount);
