#pragma once

// The zombie battle of the zombie tests with the player's abilities made, the quest and daily-task
// boards they count on cleared, and zombies set where a test wants them.

#include <string>
#include <utility>
#include <vector>

#include "game/core/DeviceInfo.h"
#include "game/player/abilities/SpAb.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/QuestManager.h"
#include "tests/game/enemies/ZombieBattleWorld.h"

class AbilityWorld : public ZombieBattleWorld
{
public:
    AbilityWorld() : ZombieBattleWorld(false)
    {
        ClearBoards();
        DeviceInfo::instance().performanceLevel = DeviceInfo::PerformanceLevel::High;
        player->CreateSpAbs();
    }
    ~AbilityWorld() { ClearBoards(); }

    static void ClearBoards()
    {
        QuestManager::counts.clear();
        QuestManager::properties.clear();
        DailyQuestManager::counts.clear();
    }

    // A living zombie standing at (x, 0, z), its walk stopped.
    ZombieWalk* ZombieAt(float x, float z)
    {
        ZombieWalk* zombie = Spawn(0);
        if (!zombie || !StepUntilLiving(zombie))
            return nullptr;
        zombie->SetOriginalSpeed(0.0f);
        zombie->SetMoveSpeed(0.0f);
        zombie->transform()->position({x, 0.0f, z});
        // The body follows its explorer on every physics step.
        if (engine::Transform* explorer = zombie->explorer.Get())
            explorer->position({x, 0.0f, z});
        return zombie;
    }

    static SkillSpAbConfig Stats(int32_t damage, uint16_t area, uint8_t chain = 0)
    {
        SkillSpAbConfig stats;
        stats.totalDam = damage;
        stats.areaOfEffect = area;
        stats.numChain = chain;
        stats.timeAlive = 2;
        return stats;
    }

    // The reports the abilities made to the boards under the counter's name: the daily task
    // "UseGrenade" (type 39), the rank quests "KillingFree_ByGrenades" (21) and "FreezeZombie" (33).
    int Count(const std::string& name) const
    {
        int n = 0;
        if (name == "UseGrenade") {
            for (const DailyQuestManager::Count& c : DailyQuestManager::counts)
                n += c.questType == 39 ? 1 : 0;
            return n;
        }
        const int32_t type = name == "KillingFree_ByGrenades" ? 21 : name == "FreezeZombie" ? 33 : -1;
        EXPECT_NE(type, -1) << name;
        for (const QuestManager::Count& c : QuestManager::counts)
            n += static_cast<int32_t>(c.type) == type ? 1 : 0;
        return n;
    }
};
