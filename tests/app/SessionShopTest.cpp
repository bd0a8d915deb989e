#include <string>
#include <vector>

#include "app/SessionShop.h"
#include "game/profile/Guns.h"
#include "game/shop/ControlInfoItemShop.h"
#include "game/shop/ControlItemShopUpgradeEffect.h"
#include "game/core/KUtil.h"
#include "game/shop/ControlShop.h"
#include "game/shop/OverHeatUIControl.h"
#include "tests/game/map/MapBoot.h"

#include <fmt/format.h>

namespace {

class SessionShopTest : public MapBoot
{
protected:
    // A run of the program before may have left a tutorial marked running.
    void SetUp() override
    {
        KTutorialManager::isTutorialPlay = false;
        KTutorialManager::isActiveTutorial2 = false;
        KTutorialManager::isActiveTutorial3 = false;
    }
};

} // namespace

TEST_F(SessionShopTest, BetweenBattlesTheSessionUpgradesItsGunThenGetsASecondOneOnce)
{
    BootToMap();
    const int32_t main = system->userData.equipedItems.at(0);
    const int32_t level = OwnedGunLevel(*system, main);
    system->userData.level = 1;
    system->userData.gameMoney = 1600; // the next level of the main gun (1500), no second gun for cash
    system->userData.payMoney = 80;    // the first gun the player lacks unlocks for gold
    std::vector<std::string> lines;
    const app::SessionShop::Report report = [&lines](const std::string& line) { lines.push_back(line); };
    app::SessionShop shop;
    shop.Visit();
    shop.Look(report);
    ControlShop* screen = ControlShop::Find();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsShowing());
    // The upgrade is paid when its effect has played.
    ASSERT_TRUE(StepUntil(
        [&] {
            shop.Look(report);
            return !lines.empty();
        },
        300));
    EXPECT_EQ(OwnedGunLevel(*system, main), level + 1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "session: shop: upgraded M1911 to level 1 for 1500 cash, balance cash 100 gold 80");
    EXPECT_EQ(lines[1], "session: shop: unlocked M3S90 for 80 gold, balance cash 100 gold 0");
    EXPECT_FALSE(screen->IsShowing());

    // The next visit cannot afford the next level and has its second gun already: nothing.
    shop.Visit();
    Step();
    shop.Look(report);
    Step();
    shop.Look(report);
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_EQ(shop.purchases(), 2);
    EXPECT_FALSE(screen->IsShowing());
}

// A player with guns of their own shot takes them into battle in turn through the shop's equip
// dialog: the second slot gets the one carried least, keeping the one already there on a tie; the
// first slot and the guns of a plain shot stay as they are.
TEST_F(SessionShopTest, BetweenBattlesTheSecondSlotTakesTheGunWithAShotOfItsOwnCarriedLeast)
{
    constexpr int32_t kAk47 = 10, kFlameThrower = 5, kAc12 = 12, kSoundBreaker = 16;
    BootToMap();
    system->userData.level = 14;
    system->userData.gameMoney = 0; // nothing to upgrade or buy
    system->userData.payMoney = 0;
    for (int32_t gun : {kAk47, kFlameThrower, kAc12, kSoundBreaker}) {
        system->userData.unlockinventory[gun] = 14;
        system->userData.inventory[gun] = 0;
    }
    system->userData.equipedItems[0] = kAc12;
    system->userData.equipedItems[1] = kSoundBreaker;
    std::vector<std::string> lines;
    const app::SessionShop::Report report = [&lines](const std::string& line) { lines.push_back(line); };
    app::SessionShop shop;
    std::vector<int32_t> second;
    for (int visit = 0; visit < 4; ++visit) {
        shop.Visit();
        shop.Look(report);
        Step();
        shop.Look(report);
        ASSERT_FALSE(ControlShop::Find()->IsShowing()) << "visit " << visit;
        EXPECT_EQ(system->userData.equipedItems.at(0), kAc12) << "visit " << visit;
        second.push_back(system->userData.equipedItems.at(1));
    }
    EXPECT_EQ(second, (std::vector<int32_t>{kFlameThrower, kFlameThrower, kSoundBreaker, kSoundBreaker}));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "session: shop: carries FlameThrower in the second slot instead of Sound Breaker",
                         "session: shop: carries Sound Breaker in the second slot instead of FlameThrower"}));
    EXPECT_EQ(shop.purchases(), 0);
}

// A worn fighting gun is repaired between battles when the wallet holds twice the repair's price,
// and left worn with a cash less.
TEST_F(SessionShopTest, BetweenBattlesAWornGunIsRepairedWhenTheWalletHoldsTwiceThePrice)
{
    BootToMap();
    const int32_t main = system->userData.equipedItems.at(0);
    system->userData.level = 1;
    system->userData.payMoney = 0; // no second gun
    // Worn half-way through its cool-down.
    const int64_t now = KUtil::GetNumberOfSecondsFromMilestone();
    ControlShop* screen = ControlShop::Open(main);
    ASSERT_NE(screen, nullptr);
    OverHeatUIControl* wear = screen->overHeatUIControl.Get();
    ASSERT_NE(wear, nullptr);
    ASSERT_TRUE(wear->upgradeWeaponRecord.has_value());
    const int64_t half = wear->upgradeWeaponRecord->ThoiGianNguoiOH100 / 2;
    ASSERT_GT(half, 1);
    struct Case
    {
        int32_t extra; // cash beyond twice the price
        bool repaired;
    };
    for (const Case c : {Case{0, true}, Case{-1, false}}) {
        system->userData.inventoryOverHeat[main] = std::to_string(now + half);
        wear->SetData(main);
        const int32_t price = wear->coolDownPrice;
        ASSERT_GT(price, 0);
        ASSERT_LT(2 * price, 1500); // below the next level's price: no upgrade comes first
        system->userData.gameMoney = 2 * price + c.extra;
        screen->HideShop();
        std::vector<std::string> lines;
        const app::SessionShop::Report report = [&lines](const std::string& line) { lines.push_back(line); };
        app::SessionShop shop;
        shop.Visit();
        shop.Look(report);
        Step();
        shop.Look(report);
        EXPECT_FALSE(ControlShop::Find()->IsShowing());
        if (c.repaired) {
            EXPECT_EQ(system->userData.gameMoney, price);
            EXPECT_EQ(lines, (std::vector<std::string>{fmt::format(
                                 "session: shop: repaired M1911 for {} cash, balance cash {} gold 0", price, price)}));
            EXPECT_LE(std::stoll(system->userData.inventoryOverHeat.at(main)),
                      KUtil::GetNumberOfSecondsFromMilestone());
            EXPECT_EQ(shop.purchases(), 1);
        } else {
            EXPECT_EQ(system->userData.gameMoney, 2 * price - 1);
            EXPECT_TRUE(lines.empty());
            EXPECT_EQ(shop.purchases(), 0);
        }
        screen = ControlShop::Open(main);
    }
}
