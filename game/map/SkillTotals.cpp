// The summed figures of the special-ability branches, computed once per branch for the run.
#include "game/map/SkillTotals.h"

#include "game/core/KSystem.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigSkillSpAb.h"

const SkillSpAbConfig& GetTotalSkillByBranch(KSystem& system, int32_t branch)
{
    if (auto it = system.dicSkillConfig.find(branch); it != system.dicSkillConfig.end())
        return *it->second;
    auto total = std::make_shared<SkillSpAbConfig>();
    if (ConfigSkillSpAb* table = ConfigManager::instance().configSkillSpAb())
        for (const SkillSpAbConfig& row : table->Records())
            if (branch == 0 || (row.tree == 1 && row.branch == branch))
                AddConfig(*total, row);
    system.dicSkillConfig[branch] = total;
    return *total;
}

void AddConfig(SkillSpAbConfig& total, const SkillSpAbConfig& row)
{
    // Each sum wraps at the width of its field, as the figures are stored.
    total.totalDam = static_cast<int32_t>(static_cast<uint32_t>(total.totalDam) + static_cast<uint32_t>(row.totalDam));
    total.areaOfEffect = static_cast<uint16_t>(total.areaOfEffect + row.areaOfEffect);
    total.numChain = static_cast<uint8_t>(total.numChain + row.numChain);
    total.timeAlive = static_cast<uint8_t>(total.timeAlive + row.timeAlive);
    total.damPerSecond = static_cast<uint8_t>(total.damPerSecond + row.damPerSecond);
    total.HP = static_cast<uint16_t>(total.HP + row.HP);
    total.specialEff = static_cast<uint8_t>(total.specialEff + row.specialEff);
}
