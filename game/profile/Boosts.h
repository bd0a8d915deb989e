#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/profile/BoostItems.h"

class KSystem;

// Consumables and boosts (game/profile/KSystemBoosts.cpp); the grenade and aid-kit counts and
// the sale ids are the properties grenadesCount, aidKitCount, idGunSale and idBoostSale of the
// system.
// NoLimitBullet, NeverReload, DoubleGold and NeverRepair are never used up once held; without
// a count they play on trial plays or a timed trial. The other four are used one per battle.
bool IsTrialCapableBoost(BoostItems boost);
void UpdateGrenades(KSystem& system, int32_t value, bool invi = false);
void UpdateAidKit(KSystem& system, int32_t value, bool invi = false);
void AddBoostItems(KSystem& system, BoostItems boostItems, int32_t amount, bool invi = false);
// By shop or reward item id: 10 to 17 the boosts 0 to 7, 20 grenades, 21 aid kits (these two
// always with the floating text); other ids do nothing.
void AddBoostItems(KSystem& system, int32_t itemID, int32_t amount, bool invi = false);
// Trial plays of a trial-capable boost (others ignore it).
void AddBoostItemTrial(KSystem& system, BoostItems boostItems, int32_t amount, bool invi = false);
// A timed trial, unless the boost is held already.
void AddBoostItemTrial(KSystem& system, BoostItems boostItems, int32_t day, int32_t hour, int32_t minute,
                       eBoostTrialReason reason);
void EndBoostItemTrial(KSystem& system, BoostItems boostItems, std::string_view desc);
// Puts boosts into the coming battle; false (nothing changed) when the player has too few.
bool SubBoostItems(KSystem& system, BoostItems boostItems, int32_t amount);
bool SubBoostTrial(KSystem& system, BoostItems boostItems, int32_t amount);
bool CheckHaveBoostItems(const KSystem& system, BoostItems boostItems);
std::string GetBoostName(BoostItems boostItem);
std::string GetBoostNameById(int32_t itemID);
void GetValueBoostItemToTracker(KSystem& system, BoostItems boost, std::string_view fromfeature, int32_t valuetoget);
void BoostMonitor_Receive(KSystem& system, BoostItems boost, std::string_view reason);
void BoostMonitor_Remove(KSystem& system, BoostItems boost, std::string_view reason);
void UpdateBattlePassNormalBox(KSystem& system, int32_t value, bool invi = false);
void UpdateBattlePassVipBox(KSystem& system, int32_t value, bool invi = false);
// Boost diagnostics: the count held (0 when absent); a boost's history closed with "E:" and
// the end value ("na" without one); the report of a boost held in history but no longer
// owned (sent, or kept under "BoostProblem_" + name while offline); the sending of the kept
// problem and monitor reports (each deleted once sent, so it goes out once). What is sent is
// also raised on the system's BoostItemMonitorSent and BoostItemProblemSent.
int32_t GetRemainBoostItemValue(const KSystem& system, BoostItems boost);
std::string GetBoostItemLogFromTracker(KSystem& system, BoostItems boost, int32_t endValue);
void ActionWithBoostProblem(KSystem& system, BoostItems boost);
void CheckBackupDataBoostProblem(KSystem& system);
void HandlePushLogToServer_BoostItemMonitor(KSystem& system);
// Old timed trials become 3 trial plays each.
void CheckChangeToNewTrialRule(KSystem& system);
