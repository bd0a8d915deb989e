#pragma once

#include <cstdint>

class KSystem;
struct SkillSpAbConfig;

// The summed figures of the special-ability branches (0 every row of the table, 1..6 the rows of
// tree 1 on that branch), computed once per branch for the run and kept in the system's
// dicSkillConfig.
const SkillSpAbConfig& GetTotalSkillByBranch(KSystem& system, int32_t branch);
inline const SkillSpAbConfig& GetTotalSkill(KSystem& system) { return GetTotalSkillByBranch(system, 0); }
inline const SkillSpAbConfig& GetTotalFireSkill(KSystem& system) { return GetTotalSkillByBranch(system, 1); }
inline const SkillSpAbConfig& GetTotalIceSkill(KSystem& system) { return GetTotalSkillByBranch(system, 2); }
inline const SkillSpAbConfig& GetTotalLightningSkill(KSystem& system) { return GetTotalSkillByBranch(system, 3); }
inline const SkillSpAbConfig& GetTotalFireEnvirSkill(KSystem& system) { return GetTotalSkillByBranch(system, 4); }
inline const SkillSpAbConfig& GetTotalFireMiniGrenadeSkill(KSystem& system) { return GetTotalSkillByBranch(system, 5); }
inline const SkillSpAbConfig& GetTotalFireSpecialSkill(KSystem& system) { return GetTotalSkillByBranch(system, 6); }
// Adds one row's figures to the total.
void AddConfig(SkillSpAbConfig& total, const SkillSpAbConfig& row);
