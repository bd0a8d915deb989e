#pragma once

#include <cstdint>
#include <map>

// Achievement kinds the battle counts (the achievement table's type column).
enum class AchievementType : int32_t
{
    FinishMission = 7,
    Accuracy = 9, // a battle won without a missed shot
    KillBossWithGun = 13,
    KillBossWithoutGun = 15,
};

// The achievement tracker; the boot loading sets it up once per start.
class KAchievementManager
{
public:
    static void Init() { isInit = true; }
    static inline bool isInit = false;

    // AchievementType.BehitCount: times the player was hit in the battle.
    static constexpr int32_t BehitCount = 18;
    // Adds `countAdd` to the achievement's progress.
    static void Counter(int32_t type, int32_t countAdd = 1) { counters[type] += countAdd; }
    static inline std::map<int32_t, int32_t> counters;
    // A property achievement keeps the highest value it was given.
    static void CheckProperty(int32_t type, int32_t value)
    {
        int32_t& kept = properties[type];
        if (value > kept)
            kept = value;
    }
    static inline std::map<int32_t, int32_t> properties;
};
