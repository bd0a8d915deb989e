/*
 * Upgrades the main gun in the shop, closes the shop and starts a mission, to check that the
 * bought level reaches the gun in the player's hands through the shared player data.
 */
#include "ShopBoot.h"
#include "engine/core/World.h"
#include "game/player/GunController.h"
#include "game/player/GunStats.h"

class ShopToBattleTest : public ShopBoot
{};

TEST_F(ShopToBattleTest, TheNextBattleFightsWithTheUpgradedGunsStats)
{
    // The main gun, upgraded in the shop from level 0 to 1.
    const int32_t main = system->userData.equipedItems.at(0);
    ASSERT_EQ(system->userData.inventory.at(main), 0);
    const UpgradeWeaponRecord& before = Level(main, 0);
    const UpgradeWeaponRecord& after = Level(main, 1);
    // The two levels must differ in damage, or the last check could not tell the new stats from
    // the old.
    ASSERT_GT(after.damage, before.damage);
    system->userData.gameMoney = after.price;
    shop->ShowShop(main);
    ASSERT_TRUE(TapShop(std::string(kRight) + "ButtonRight"));
    Yes();
    ASSERT_TRUE(PlayUpgradeEffect());
    ASSERT_EQ(system->userData.inventory.at(main), 1);
    Step();
    ASSERT_TRUE(TapShop("ExitHolder/btnExit"));
    ASSERT_FALSE(shop->IsShowing());

    // A mission of the map, started as the equip screen starts it.
    const auto [key, mission] = *system->userData.dicMission().begin();
    (void)mission;
    system->missiontype = MissionType::Normal;
    system->curMissionSelect = key;
    system->SwitchState(GameState::GAME_STATE_LOADING_SENCE);
    GunController* gun = nullptr;
    // Loading takes many frames, so the game is stepped until the action phase has begun and the
    // gun has its config; the limit of 1500 makes a stuck load fail instead of running on.
    ASSERT_TRUE(StepUntil(
        [&] {
            if (system->gameCurState() != GameState::GAME_STATE_ACTION_PHRASE)
                return false;
            gun = engine::World::Current()->FindObjectOfType<GunController>(true);
            return gun && gun->gunConfig;
        },
        1500));
    EXPECT_EQ(gun->gunID, main);
    EXPECT_EQ(gun->level, 1);
    EXPECT_EQ(gun->damage, GunStats::damage_(after));
    EXPECT_NE(gun->damage, GunStats::damage_(before));
}
