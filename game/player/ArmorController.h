#pragma once

#include <cstdint>

#include "engine/core/Component.h"

struct ConfigPlayerArmorRecord;
struct ConfigUpgradeArmorRecord;

// The worn armour in battle, on the player object: its points are the armour's durability in the
// profile, so wear carries over from battle to battle until the shop repairs it. Each hit the
// armour takes its share of, while points are left; the hit that would use the rest breaks it
// and is taken in full.
class ArmorController : public engine::Component
{
public:
    void OnFirstFrame() override { Init(); }
    // Reads the worn armour, its level and its points from the profile and the armour tables.
    void Init();
    // The part of a hit of `dame` the armour absorbs (0 without armour and for the breaking hit).
    int32_t ReduceDame(int32_t dame);

    int32_t IDArmor = 0;
    int32_t LevelArmor = 0;
    const ConfigPlayerArmorRecord* configPlayerArmorRecord = nullptr;
    int32_t baseArmor = 0;
    const ConfigUpgradeArmorRecord* upgradeArmorInfo = nullptr;
    int32_t totalArmor = 0;
    int32_t currentArmor = 0;
};
