#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

struct AchievementRecord;
class ConfigAchievement;

// Achievement kinds (the achievement table's objectiveType column).
enum class AchievementType : int32_t
{
    KillZombie = 1,
    KillBoss = 2,
    UnlockBoost = 3,
    UnlockGun = 4,
    Headshot = 5,
    Combo = 6,
    FinishMission = 7,
    HeadshotContinuously = 8,
    Accuracy = 9, // a battle won without a missed shot
    ShotBullet = 10,
    KillZBSeriesZBType = 11, // kills of the zombie type the current level names (IdObject)
    WinSeriesFullHP = 12,
    KillBossWithGun = 13,
    CountQuadraKill = 14,
    KillBossWithoutGun = 15,
    KillZBSeriesNoReload = 16,
    WinBattle0amTo1am = 17,
    BehitCount = 18,
    UpgradeGunID = 19,
    ReachRank = 20,
    HeadShotXXXIn1Battle = 21,
    CollectXXXArm = 22,
    CollectXXXLeg = 23,
    GrenadesKillXXX = 24,
    // The level of gun (value - 100), after every upgrade of that gun.
    UpgradeGun_01_ToLevel = 101,
    UpgradeGun_02_ToLevel = 102,
    UpgradeGun_03_ToLevel = 103,
    UpgradeGun_04_ToLevel = 104,
    UpgradeGun_05_ToLevel = 105,
    UpgradeGun_06_ToLevel = 106,
    UpgradeGun_07_ToLevel = 107,
    UpgradeGun_08_ToLevel = 108,
    UpgradeGun_09_ToLevel = 109,
    UpgradeGun_10_ToLevel = 110,
    UpgradeGun_11_ToLevel = 111,
    UpgradeGun_12_ToLevel = 112,
    UpgradeGun_13_ToLevel = 113,
    UpgradeGun_14_ToLevel = 114,
    UpgradeGun_15_ToLevel = 115,
    UpgradeGun_16_ToLevel = 116,
    UpgradeGun_17_ToLevel = 117,
    UpgradeGun_18_ToLevel = 118,
    UpgradeGun_19_ToLevel = 119,
    UpgradeGun_20_ToLevel = 120,
};

// The achievement tracker. The profile holds one progress number per type of the table
// (currAchievementData); the player works on the first unclaimed level of each type. A level is
// announced once when its progress reaches the target, then waits for its claim.
class KAchievementManager
{
public:
    // Tracks every type of the table and notes the levels already reached (without a toast);
    // follows the rank changes and catches the games service up on the claimed levels.
    static void Init();
    static inline bool isInit = false;
    // The achievement table, read where the data tables keep it (never a pointer kept across a
    // reload of the table).
    static const ConfigAchievement* configAchie();
    // KSystem.LevelChange: the rank-bound types take the new rank.
    static void OnLevelChanged();

    // Claims a reached level: its gold once and its id among the claimed ones; the type moves on to
    // its next level (a looping last level comes back with a larger target) and starts from 0.
    // False for a level not current, not reached or claimed before.
    static bool ClaimAchievement(int32_t achievementId);
    // Types whose current level is reached and not claimed (the badges' count).
    static int32_t CountReachedNotClaimed();
    // The skulls of the claimed levels.
    static int32_t CountClaimedSkulls();

    // AchievementType.BehitCount: times the player was hit in the battle.
    static constexpr int32_t BehitCount = 18;

    // The current level of a type: the first row of it, in table order, not claimed yet.
    static const AchievementRecord* GetCurrAchievementByType(AchievementType type);
    // Adds to the type's progress and marks it for the end-of-battle re-check.
    static void _Counter(AchievementType type, int32_t countAdd = 1);
    // Adds without the mark.
    static void Counter(int32_t type, int32_t countAdd = 1);
    // The battle's own achievements: a boss killed with the one gun fired (counted only when that
    // gun, idObject, is the object of the type's current level; -1 for any) or with none, a mission
    // finished, a battle without a miss; each is mirrored on the games service.
    static void BattleCounter(AchievementType type, int32_t idObject, int32_t count);
    // A measured value: the progress keeps the larger one.
    static void CheckProperty(int32_t type, int32_t value);
    static void CheckProperty(AchievementType type, int32_t value) { CheckProperty(static_cast<int32_t>(type), value); }
    // The current level when its target was just reached; none otherwise.
    static const AchievementRecord* GetCompleteAchi(int32_t type);
    static void CompleteAchi(int32_t type, const AchievementRecord& record);
    // Neither claimed nor reached in this run.
    static bool IsActivedAchie(int32_t achievementId);
    // The end-of-battle re-check of every type counted since the last one.
    static void SubmitAchievement();

    // --- the games-service mirror
    // The service achievements of the ranks 5, 10, 15, 20 and 30 (the product's ids on the service).
    static inline std::array<std::pair<int32_t, std::string>, 5> rankAchievementIds{{
        {5, "CgkI2sLL3ZEcEAIQAw"},
        {10, "CgkI2sLL3ZEcEAIQBA"},
        {15, "CgkI2sLL3ZEcEAIQBQ"},
        {20, "CgkI2sLL3ZEcEAIQBg"},
        {30, "CgkI2sLL3ZEcEAIQBw"},
    }};
    // Unlocks on the service every claimed level it does not show complete (with a network).
    static void CheckAndSubmitAllAchievementComplete();
    // A network status is known and the network is there.
    static bool IsNetWorkAdv();
    // The service's percent of an achievement; -1 while the service has not answered.
    static float GetAchievementProcess(const std::string& serviceId);
    // 100 % progress of a service achievement.
    static void UnlockAchievement(const std::string& serviceId);
    // An increment of 100 when the service does not show it complete.
    static void UnlockOldRankAchievement(const std::string& serviceId);
    static void ReportAchievementKillZombies(int32_t count);
    static void ReportAchievementHeadShot(int32_t count);
    static void ReportAchievementKillBosses();
    static void ReportAchievementFinishMission();
    static void ReportAchievementAccuracy();
    // Steps the first incremental service achievement of the type that is not yet unlocked.
    static void ReportProcess4GoogleAchievement(AchievementType type, int32_t step);
    // The service ids of the type's levels, by target ascending; empty when none has one.
    static std::vector<std::string> GetAchievementIDList(AchievementType type);
    static void SubmitAchievement(int32_t amount, const std::string& serviceId);
    static void UnlockAchievement2(const std::string& serviceId);

    // Every count and property given, by type, as the callers reported them (also for types the
    // table does not track).
    static inline std::map<int32_t, int32_t> counters;
    static inline std::map<int32_t, int32_t> properties;
    // Levels reached in this run and not claimed yet.
    static inline std::vector<int32_t> achieveComplete;

private:
    static void Add(int32_t type, int32_t amount, bool markActive);
    static inline engine::Subscription levelChanged;
};
