#pragma once

#include <cstdint>

#include "game/data/ConfigUpgradeWeapon.h"

// The effective stats of a level row as the battle reads them: the row's getters with the bonuses
// of the player's profile at the moment of the read (the skin shown on the gun, the worn glove
// outside Challenge battles, and the IncreaseDamage50 and IncreaseFireSpeed30 boosts). Nothing is
// cached, so a change of skin, glove, boost or battle kind shows at the next read.
class GunStats
{
public:
    // The bonuses for that row from the central object's profile; none without a central object.
    static GunStatBonus BonusOf(const UpgradeWeaponRecord& row);

    static uint16_t clipSize(const UpgradeWeaponRecord& row) { return row.clipSize(BonusOf(row)); }
    static uint8_t riticalRate(const UpgradeWeaponRecord& row) { return row.riticalRate(BonusOf(row)); }
    static uint16_t fire_Rate(const UpgradeWeaponRecord& row) { return row.fire_Rate(BonusOf(row)); }
    static float radius_(const UpgradeWeaponRecord& row) { return row.radius_(BonusOf(row)); }
    static float radius_Cast(const UpgradeWeaponRecord& row) { return row.radius_Cast(); }
    static int32_t damage_(const UpgradeWeaponRecord& row) { return row.damage_(BonusOf(row)); }
    static int32_t penetrateLimit_(const UpgradeWeaponRecord& row) { return row.penetrateLimit_(BonusOf(row)); }
    static float iceBulletRate_(const UpgradeWeaponRecord& row) { return row.iceBulletRate_(BonusOf(row)); }
};
