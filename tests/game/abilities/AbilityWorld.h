#pragma once

// The zombie battle of the zombie tests with the player's abilities made and their progress
// counters recorded, and zombies set where a test wants them.

#include <string>
#include <utility>
#include <vector>

#include "game/core/DeviceInfo.h"
#include "game/player/abilities/AbilityNeighbours.h"
#include "game/player/abilities/SpAb.h"
#include "tests/game/enemies/ZombieBattleWorld.h"

class AbilityWorld : public ZombieBattleWorld
{
public:
    AbilityWorld() : ZombieBattleWorld(false)
    {
        AbilityNeighbours::instance() = AbilityNeighbours{};
        AbilityNeighbours::instance().progressCounter = [this](std::string_view name, int32_t amount) {
            counters.emplace_back(std::string(name), amount);
        };
        DeviceInfo::instance().performanceLevel = DeviceInfo::PerformanceLevel::High;
        player->CreateSpAbs();
    }
    ~AbilityWorld() { AbilityNeighbours::instance() = AbilityNeighbours{}; }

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

    int Count(const std::string& name) const
    {
        int n = 0;
        for (const auto& [counter, amount] : counters)
            if (counter == name)
                ++n;
        return n;
    }

    std::vector<std::pair<std::string, int32_t>> counters;
};
