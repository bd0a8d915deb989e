#include <string>

#include "ShopBoot.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigHandSkin.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/player/GunStats.h"
#include "game/profile/Unlocks.h"
#include "game/shop/ControlGloveSkin.h"
#include "game/shop/GunSkinManager.h"
#include "game/shop/ItemSkinDetail.h"
#include "game/shop/SkinData.h"

namespace {

using SkinBonusTest = ShopBoot;

constexpr int32_t kP90 = 4;

// The P90's third skin (ice, freeze 2 s, no head-shot cash) and the second glove (freeze 2 s) of
// the shipped tables; the glove counts outside challenge battles only.
TEST_F(SkinBonusTest, SkinAndGloveBonusesOfTheGunInUse)
{
    const WeaponSkinRecord* skin = ConfigManager::instance().configItemSkin()->GetSkinRecord("P90", 3);
    const HandSkinRecord* glove = ConfigManager::instance().configHandSkin()->GetIDSkinRecords(2);
    ASSERT_NE(skin, nullptr);
    ASSERT_NE(glove, nullptr);
    SkinData& data = system->userData.gunSkinData.at("P90");
    data.SetPart(3, skin->numOfPart);
    struct Case
    {
        const char* what;
        int32_t current, glove;
        MissionType mission;
        int32_t freeze, cash, clipExtra;
    };
    const Case cases[] = {
        {"own look", 0, 0, MissionType::Normal, 0, 0, 0},
        {"skin", 3, 0, MissionType::Normal, skin->freezeTime, skin->headshotCashBonus, skin->clipSizeExt},
        {"skin and glove", 3, 2, MissionType::Normal, skin->freezeTime + glove->freezeTime,
         skin->headshotCashBonus + glove->headshotCashBonus, skin->clipSizeExt + glove->clipSizeExt},
        {"glove left out of a challenge", 3, 2, MissionType::Challenge, skin->freezeTime, skin->headshotCashBonus,
         skin->clipSizeExt},
        {"glove alone", 0, 2, MissionType::Normal, glove->freezeTime, glove->headshotCashBonus, glove->clipSizeExt},
    };
    const UpgradeWeaponRecord& row = Level(kP90, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data.CurrentIndex = c.current;
        system->userData.curHandSkin = c.glove;
        system->missiontype = c.mission;
        EXPECT_EQ(GunSkinManager::GetFreezeTime(kP90), c.freeze);
        EXPECT_EQ(GunSkinManager::GetHeadShotCashBonus(kP90), c.cash);
        EXPECT_EQ(GunStats::clipSize(row), row.maxClip + c.clipExtra);
        EXPECT_EQ(GunSkinManager::GetBuffStarLevel(kP90), 0); // never a glove part
    }
    system->missiontype = MissionType::Normal;
    system->userData.curHandSkin = 0;
}

TEST_F(SkinBonusTest, NamesPicturesAndDescriptions)
{
    SkinData& data = system->userData.gunSkinData.at("P90");
    data.CurrentIndex = 2;
    const WeaponSkinRecord* two = ConfigManager::instance().configItemSkin()->GetSkinRecord("P90", 2);
    EXPECT_EQ(GunSkinManager::GetNameID("P90", -1), two->nameID);
    EXPECT_EQ(GunSkinManager::GetNameID("P90", 0), Gun(kP90).idName);
    EXPECT_EQ(GunSkinManager::GetSpriteName("P90", 3), "P90_3");
    EXPECT_EQ(GunSkinManager::GetSpriteName(kP90, 0), "P90");

    const std::string a = KUtil::GetString(6101);
    const std::string b = KUtil::GetString(6102);
    EXPECT_EQ(GunSkinManager::BuildDetail("ffd200:6101;8ae65c:6102", false),
              "[ffd200]" + a + "[-]\n[8ae65c]" + b + "[-]");
    EXPECT_EQ(GunSkinManager::BuildDetail("ffd200:6101;8ae65c:6102", true),
              "[ffd200]" + a + "[-]\n[8ae65c]" + b + "[-]\n");
    // A three-field entry is no skin line; as the last entry it leaves the line before ending in "\n".
    EXPECT_EQ(GunSkinManager::BuildDetail("ffd200:6101;8ae65c:6102:FT", false), "[ffd200]" + a + "[-]\n");

    HandSkinRecord glove;
    glove.freezeTime = 3;
    glove.criticalRateBonus = 0.15f;
    glove.detailID = "ffcc00:6101:FT;ffcc00:6102:CR;a:1:2:3";
    EXPECT_EQ(glove.GetDetailString(), "[ffcc00]" + a + " +3s[-]\n[ffcc00]" + b + " +15%[-]\n");
}

// Gloves are owned whole: the default glove by everybody, the others from the owned list.
TEST_F(SkinBonusTest, OwnedGlovesAndTheChallengePageOfASkin)
{
    EXPECT_TRUE(ControlGloveSkin::IsOwned(0));
    EXPECT_FALSE(ControlGloveSkin::IsOwned(2));
    UnlockGlove(*system, 2);
    EXPECT_TRUE(ControlGloveSkin::IsOwned(2));
    // The challenge skins of the shipped tables, guns in weapon-table order: MP5 1, M1911 1,
    // Magnum 1, P90 1, XM1014 1, M3S90 1, AK47 1. A gun's page counts those of the guns before it.
    const ConfigWeapon* guns = ConfigManager::instance().configItem();
    EXPECT_EQ(ItemSkinDetail::ChallengePageOf(*guns->GetConfigByName("MP5")), 0);
    EXPECT_EQ(ItemSkinDetail::ChallengePageOf(*guns->GetConfigByName("P90")), 3);
    EXPECT_EQ(ItemSkinDetail::ChallengePageOf(*guns->GetConfigByName("AK47")), 6);
}

} // namespace
