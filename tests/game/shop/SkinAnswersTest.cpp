#include "game/data/ConfigLazyEvent4BattlePass.h"
#include "game/shop/GunSkinManager.h"
#include "game/shop/SkinData.h"
#include "tests/game/shop/ShopBoot.h"

namespace {

using SkinAnswersTest = ShopBoot;

// The M1911's first skin is a challenge skin of 20 pieces in the shipped tables. The map's and the
// battle pass's questions about it are answered from the player's pieces and claims.
TEST_F(SkinAnswersTest, TheMapAndTheBattlePassAskThePlayersSkinPieces)
{
    const ItemConfig* gun = ConfigManager::instance().configItem()->GetConfigByName("M1911");
    ASSERT_NE(gun, nullptr);
    const int32_t id = gun->idItem;
    // A battle-pass reward of kind 100: gun id * 100 + skin index.
    const int32_t reward = 10000 + id * 100 + 1;

    system->userData.gunSkinData.erase("M1911");
    EXPECT_FALSE(GunSkinManager::IsSkinEnabled(id, 1)); // no pieces at all
    EXPECT_FALSE(ConfigLazyEvent4BattlePassRecord::IsGunSkinAndUserOwned(reward));

    SkinData skins(id);
    skins.AddPart(1, 19);
    system->userData.gunSkinData.insert_or_assign("M1911", skins);
    EXPECT_FALSE(GunSkinManager::IsSkinEnabled(id, 1)); // one piece short
    EXPECT_FALSE(ConfigLazyEvent4BattlePassRecord::IsGunSkinAndUserOwned(reward));

    skins.AddPart(1, 1);
    system->userData.gunSkinData.insert_or_assign("M1911", skins);
    EXPECT_TRUE(GunSkinManager::IsSkinEnabled(id, 1));
    EXPECT_FALSE(GunSkinManager::IsSkinEnabled(id, 2));
    EXPECT_TRUE(ConfigLazyEvent4BattlePassRecord::IsGunSkinAndUserOwned(reward));

    // Claimed in this event: the pass shows the skin itself again.
    system->userData.goldenSkinClaimInEvent.push_back(reward);
    EXPECT_FALSE(ConfigLazyEvent4BattlePassRecord::IsGunSkinAndUserOwned(reward));
}

} // namespace
