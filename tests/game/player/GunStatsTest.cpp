// Effective stats of a level row with the profile's skin, glove and boosts, and the gun catalogue.

#include "game/player/GunStats.h"
#include "game/player/GunInfos.h"
#include "tests/game/player/GunTestWorld.h"

namespace {

using GunStatsTest = GunTestWorld;

// Each case writes the profile, the mission type and the boosts, then hands a level row to the
// GunStats functions. Nothing is rebuilt between cases, so a result kept from an earlier read
// would show up as a mismatch in the next case.
TEST_F(GunStatsTest, EffectiveStatsFoldInSkinGloveAndBoostsAtEveryRead)
{
    // Inputs come first, then the expected results. The level picks the row that is passed in,
    // while ownedLevel goes into the inventory. The star skin counts from the owned level: owned 2
    // plus 2 is level 4, so damage is 48 + 2 x 4 = 56 although row 0 was passed.
    struct Case
    {
        const char* what;
        int32_t level, skin, glove, ownedLevel;
        MissionType mission;
        bool damageBoost, speedBoost;
        uint16_t clip;
        uint8_t crit;
        uint16_t fire;
        float radius;
        int32_t damage, penetrate;
        float ice;
    };
    // AK47 rows: damage 40/44/48 at levels 0..2 and +4 a level past them, clip 30, 100 ms,
    // radius 12, critical 15 %, penetration 2. Skin 1: clip +5, critical +0.1, fire speed
    // +0.25, accuracy +0.25, damage +0.5, penetration +1, ice +0.1. Skin 2 stands for two more
    // levels. Glove 1: clip +4, critical +0.1, damage +0.2, penetration +1, ice +0.1.
    const Case cases[] = {
        {"plain row", 1, 0, 0, 1, MissionType::Normal, false, false, 30, 15, 100, 12, 44, 2, 0.0f},
        {"skin", 1, 1, 0, 1, MissionType::Normal, false, false, 35, 16, 80, 9, 66, 3, 0.1f},
        {"glove", 1, 0, 1, 1, MissionType::Normal, false, false, 34, 16, 100, 12, 52, 3, 0.1f},
        {"skin and glove", 1, 1, 1, 1, MissionType::Normal, false, false, 39, 18, 80, 9, 74, 4, 0.2f},
        {"glove in a challenge", 1, 0, 1, 1, MissionType::Challenge, false, false, 30, 15, 100, 12, 44, 2, 0.0f},
        {"skin in a challenge", 1, 1, 1, 1, MissionType::Challenge, false, false, 35, 16, 80, 9, 66, 3, 0.1f},
        {"damage boost", 2, 0, 0, 1, MissionType::Normal, true, false, 30, 15, 100, 12, 72, 2, 0.0f},
        {"fire speed boost", 0, 0, 0, 1, MissionType::Normal, false, true, 30, 15, 76, 12, 40, 2, 0.0f},
        {"level past the table", 5, 0, 0, 1, MissionType::Normal, false, false, 30, 15, 100, 12, 60, 2, 0.0f},
        {"star skin from the owned level", 0, 2, 0, 0, MissionType::Normal, false, false, 30, 15, 100, 12, 48, 2, 0.0f},
        {"star skin past the table", 0, 2, 0, 2, MissionType::Normal, false, false, 30, 15, 100, 12, 56, 2, 0.0f},
    };
    const ConfigUpgradeWeapon* levels = ConfigManager::instance().configUpgradeItem();
    ASSERT_NE(levels, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        system->userData.gunSkinData["AK47"].CurrentIndex = c.skin;
        system->userData.curHandSkin = c.glove;
        system->userData.inventory[10] = c.ownedLevel;
        system->missiontype = c.mission;
        // Clears every boost, including the two that no case sets, so that nothing carries over
        // from the case before.
        system->curBoostItemUsed = {};
        system->curBoostItemUsed[2] = c.damageBoost;
        system->curBoostItemUsed[3] = c.speedBoost;
        // A level past the table must still give a row: level 5 is three past the last, so damage
        // is 48 + 3 x 4 = 60.
        const UpgradeWeaponRecord* row = levels->GetConfigByIdLevel(10, c.level);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(GunStats::clipSize(*row), c.clip);
        // Bonuses scale the rate and the fraction is dropped: 15 x 1.1 = 16.5 reads as 16, and
        // skin with glove gives 15 x 1.2 = 18.
        EXPECT_EQ(GunStats::riticalRate(*row), c.crit);
        // The skin's speed bonus divides the period, 100 / 1.25 = 80 ms, whereas its accuracy
        // bonus multiplies the radius, 12 x 0.75 = 9.
        EXPECT_EQ(GunStats::fire_Rate(*row), c.fire);
        EXPECT_EQ(GunStats::radius_(*row), c.radius);
        // Skin and glove bonuses are added before scaling: 44 x (1 + 0.5 + 0.2) = 74.8, cut to 74.
        // Applying one after the other would give 79. In a challenge the glove drops out and the
        // skin stays, which leaves 66.
        EXPECT_EQ(GunStats::damage_(*row), c.damage);
        EXPECT_EQ(GunStats::penetrateLimit_(*row), c.penetrate);
        EXPECT_NEAR(GunStats::iceBulletRate_(*row), c.ice, 1e-6f);
    }
}

TEST(GunInfos, NamesIdsAndStrengthOrder)
{
    // Joined names gain their spaces, and a name that is already spaced comes back unchanged.
    EXPECT_EQ(GunInfos::GetCorrectGunName("SoundBreaker"), "Sound Breaker");
    EXPECT_EQ(GunInfos::GetCorrectGunName("McMilanCS5"), "Mc Milan CS5");
    EXPECT_EQ(GunInfos::GetCorrectGunName("Sound Breaker"), "Sound Breaker");
    // Validity is an exact match, so a missing space or a different letter case is enough to fail.
    EXPECT_FALSE(GunInfos::IsValidGunName("SoundBreaker"));
    EXPECT_TRUE(GunInfos::IsValidGunName("Sound Breaker"));
    EXPECT_FALSE(GunInfos::IsValidGunName("ak47"));
    const std::vector<int32_t>& order = GunInfos::mapGunIds();
    // Pins the length, both ends and the absence of id 17. A swap in the middle of the order would
    // not be noticed.
    EXPECT_EQ(order.size(), 16u);
    EXPECT_EQ(std::count(order.begin(), order.end(), 17), 0);
    EXPECT_EQ(order.front(), 2);
    EXPECT_EQ(order.back(), 18);
}

} // namespace
