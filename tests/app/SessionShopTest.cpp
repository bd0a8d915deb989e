#include <string>
#include <vector>

#include "app/SessionShop.h"
#include "engine/time/Clock.h"
#include "game/profile/Guns.h"
#include "game/shop/ControlInfoItemShop.h"
#include "game/shop/ControlItemShopUpgradeEffect.h"
#include "game/core/KUtil.h"
#include "game/map/ControlMap2D.h"
#include "game/map/ControlMission.h"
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

    // A new player's first visit, with gold for the shotgun's unlock and no cash for an upgrade:
    // the shotgun is its further gun, carried in the second slot beside M1911.
    void BuyTheFurtherGun(app::SessionShop& shop, const app::SessionShop::Report& report)
    {
        system->userData.idGunSale = 0;
        system->userData.level = 1;
        system->userData.gameMoney = 0;
        system->userData.payMoney = 80;
        shop.Visit();
        shop.Look(report);
        ASSERT_TRUE(system->IsGunUnlock(kM3s90));
        ASSERT_EQ(system->userData.equipedItems.at(0), kM1911);
        ASSERT_EQ(system->userData.equipedItems.at(1), kM3s90);
    }

    // One visit that needs no upgrade effect to play.
    void VisitOnce(app::SessionShop& shop, const app::SessionShop::Report& report)
    {
        shop.Visit();
        shop.Look(report);
        Step();
        shop.Look(report);
    }

    static constexpr int32_t kM1911 = 2, kM3s90 = 9, kFlameThrower = 5, kAk47 = 10;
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
    // The gun bought takes the weaker gun's slot at once.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "session: shop: upgraded M1911 to level 1 for 1500 cash, balance cash 100 gold 80",
                         "session: shop: unlocked M3S90 for 80 gold, balance cash 100 gold 0",
                         "session: shop: carries M3S90 in the second slot instead of MP5"}));
    EXPECT_EQ(system->userData.equipedItems.at(0), main);
    EXPECT_FALSE(screen->IsShowing());

    // The next visit cannot afford the next level and has its second gun already: nothing.
    shop.Visit();
    Step();
    shop.Look(report);
    Step();
    shop.Look(report);
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_EQ(shop.purchases(), 2);
    EXPECT_FALSE(screen->IsShowing());
}

// Once a carried gun stands at level 5, a visit buys, of the guns the rank and the wallet allow,
// the one whose shot is newest to the player: a shot of its own it has no gun of, then a kind it
// has none of, then the first of the list (for cash only); a gun with a shot of its own whose cash
// price the rank opens and the wallet does not cover yet is saved for, with no cash upgrade
// meanwhile.
TEST_F(SessionShopTest, ASessionVisitBuysTheGunWhoseShotIsNewestToThePlayer)
{
    BootToMap();
    std::vector<std::string> lines;
    const app::SessionShop::Report report = [&lines](const std::string& line) { lines.push_back(line); };
    app::SessionShop shop;
    ASSERT_NO_FATAL_FAILURE(BuyTheFurtherGun(shop, report));
    const auto inventory = system->userData.inventory;
    const auto unlocked = system->userData.unlockinventory;

    struct Case
    {
        const char* name;
        int32_t rank, cash, gold;
        std::vector<int32_t> owned; // beyond M1911, MP5 and M3S90
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"a shot of its own before the list's first guns", 7, 42000, 0, {},
         {"session: shop: bought FlameThrower for 42000 cash, balance cash 0 gold 0",
          "session: shop: carries FlameThrower in the second slot instead of M3S90"}},
        {"a cash short of it: saved for, no upgrade", 7, 41999, 0, {},
         {"session: shop: keeps its cash for FlameThrower (42000 cash), balance cash 41999 gold 0"}},
        {"a kind it has none of before the list's first guns", 6, 30000, 0, {},
         {"session: shop: bought AK47 for 30000 cash, balance cash 0 gold 0",
          "session: shop: carries AK47 in the second slot instead of M3S90"}},
        {"gold unlocks a shot of its own below its rank", 3, 0, 280, {},
         {"session: shop: unlocked FlameThrower for 280 gold, balance cash 0 gold 0",
          "session: shop: carries FlameThrower in the second slot instead of M3S90"}},
        {"the next shot of its own, at the cheaper of its gold prices", 10, 0, 450, {kFlameThrower},
         {"session: shop: unlocked Laser for 400 gold, balance cash 0 gold 50",
          "session: shop: carries Laser in the second slot instead of M3S90"}},
        {"gold is kept for a new shot", 5, 0, 160, {}, {}},
        {"nothing new within reach: the list's first", 5, 15000, 0, {},
         {"session: shop: bought Magnum for 15000 cash, balance cash 0 gold 0",
          "session: shop: carries Magnum in the second slot instead of M3S90"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        system->userData.inventory = inventory;
        system->userData.unlockinventory = unlocked;
        system->userData.inventory[kM1911] = 5;
        for (int32_t gun : c.owned)
            system->userData.inventory[gun] = 0;
        system->userData.equipedItems[0] = kM1911;
        system->userData.equipedItems[1] = kM3s90;
        system->userData.level = c.rank;
        system->userData.gameMoney = c.cash;
        system->userData.payMoney = c.gold;
        lines.clear();
        VisitOnce(shop, report);
        EXPECT_EQ(lines, c.lines);
        EXPECT_FALSE(shop.busy()); // no upgrade under way either
        EXPECT_FALSE(ControlShop::Find()->IsShowing());
        EXPECT_EQ(system->userData.equipedItems.at(0), kM1911);
    }

    // A battle's shots name the guns bought that fire for the first time, once.
    lines.clear();
    shop.Fired(7, {kM1911, kFlameThrower, kM3s90}, report);
    shop.Fired(8, {kFlameThrower, kM3s90}, report);
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "session: battle 7: first shots of FlameThrower, a gun with a shot of its own bought in the shop",
                  "session: battle 7: first shots of M3S90, a gun bought in the shop"}));
}

// The gun bought keeps its slot until it has fired in a battle; then the gun with a shot of its own
// the player owns takes its turn there.
TEST_F(SessionShopTest, AGunBoughtIsCarriedUntilItHasFired)
{
    BootToMap();
    std::vector<std::string> lines;
    const app::SessionShop::Report report = [&lines](const std::string& line) { lines.push_back(line); };
    app::SessionShop shop;
    ASSERT_NO_FATAL_FAILURE(BuyTheFurtherGun(shop, report));
    system->userData.inventory[kM1911] = 5;
    system->userData.inventory[kFlameThrower] = 0; // owned, not carried
    system->userData.level = 6;
    system->userData.gameMoney = 30000; // the rifle, a kind the player has none of
    system->userData.payMoney = 0;
    lines.clear();
    VisitOnce(shop, report);
    ASSERT_EQ(lines, (std::vector<std::string>{"session: shop: bought AK47 for 30000 cash, balance cash 0 gold 0",
                                               "session: shop: carries AK47 in the second slot instead of M3S90"}));
    // A battle that has not fired it: the next visit keeps it.
    lines.clear();
    shop.Fired(1, {kM1911}, report);
    VisitOnce(shop, report);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(system->userData.equipedItems.at(1), kAk47);
    shop.Fired(2, {kM1911, kAk47}, report);
    VisitOnce(shop, report);
    EXPECT_EQ(lines, (std::vector<std::string>{"session: battle 2: first shots of AK47, a gun bought in the shop",
                                               "session: shop: carries FlameThrower in the second slot instead of AK47"}));
    EXPECT_EQ(system->userData.equipedItems.at(0), kM1911);
}

// The next level goes to the weaker of the carried guns, or to the other when the weaker's is
// beyond the wallet.
TEST_F(SessionShopTest, BetweenBattlesTheWeakerCarriedGunIsUpgradedFirst)
{
    constexpr int32_t kMp5 = 1;
    BootToMap();
    system->userData.idGunSale = 0;
    struct Case
    {
        int32_t first, firstLevel, second, secondLevel, cash;
        const char* line;
    };
    const Case cases[] = {
        {kM1911, 5, kMp5, 2, 4500, "session: shop: upgraded MP5 to level 3 for 4500 cash, balance cash 0 gold 0"},
        {kFlameThrower, 0, kM1911, 3, 6000,
         "session: shop: upgraded M1911 to level 4 for 6000 cash, balance cash 0 gold 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        system->userData.level = 1; // no gun for cash
        system->userData.payMoney = 0;
        system->userData.gameMoney = c.cash;
        system->userData.inventory[c.first] = c.firstLevel;
        system->userData.inventory[c.second] = c.secondLevel;
        system->userData.equipedItems[0] = c.first;
        system->userData.equipedItems[1] = c.second;
        std::vector<std::string> lines;
        const app::SessionShop::Report report = [&lines](const std::string& line) { lines.push_back(line); };
        app::SessionShop shop;
        shop.Visit();
        ASSERT_TRUE(StepUntil(
            [&] {
                shop.Look(report);
                return !lines.empty() && !shop.busy();
            },
            300));
        EXPECT_EQ(lines, (std::vector<std::string>{c.line}));
        EXPECT_FALSE(ControlShop::Find()->IsShowing());
    }
}

// A player with guns of their own shot takes them into battle in turn through the shop's equip
// dialog: the second slot gets the one carried least, keeping the one already there on a tie; the
// first slot and the guns of a plain shot stay as they are.
TEST_F(SessionShopTest, BetweenBattlesTheSecondSlotTakesTheGunWithAShotOfItsOwnCarriedLeast)
{
    constexpr int32_t kAc12 = 12, kSoundBreaker = 16;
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
    // The wall clock stands still: the repair's price falls with every second of the cool-down,
    // and a second passing between the price read here and the player's would move the limit.
    const engine::ManualClockSource clock(engine::Clock::UtcNow(), engine::Clock::LocalUtcOffset());
    const engine::ScopedClockSource frozen(clock);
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

// The shop opens from the bare map only: over the mission panel of a point tapped meanwhile (as the
// automatic player taps one) it waits, so that no question of its own stands when that battle starts;
// once the panel has closed, the visit goes on.
TEST_F(SessionShopTest, TheShopWaitsOverAMissionPanelAndOpensOnTheBareMap)
{
    BootToMap();
    PutOffTheOffer();
    system->userData.level = 1;
    system->userData.gameMoney = 1600; // the next level of the main gun
    system->userData.payMoney = 0;
    ControlMap2D* map = gui->bigMap.Get();
    ASSERT_NE(map, nullptr);
    ASSERT_FALSE(system->userData.dicMission().empty());
    const int32_t point = system->userData.dicMission().begin()->first;
    ASSERT_TRUE(StepUntil([&] { return !ControlMap2D::ClickGuarded(); }, 60));
    map->Battle(point);
    Step(10);
    ControlMission* panel = map->controlMission();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->gameObject()->activeInHierarchy());

    std::vector<std::string> lines;
    const app::SessionShop::Report report = [&lines](const std::string& line) { lines.push_back(line); };
    app::SessionShop shop;
    shop.Visit();
    for (int i = 0; i < 30; ++i) {
        shop.Look(report);
        Step();
    }
    const ControlShop* screen = ControlShop::Find();
    EXPECT_FALSE(screen && screen->IsShowing()) << "no shop over the mission panel";
    EXPECT_EQ(system->userData.gameMoney, 1600);
    EXPECT_TRUE(shop.pending()) << "the visit waits";

    PressBack();
    ASSERT_TRUE(StepUntil([&] { return !panel->gameObject()->activeInHierarchy(); }, 120));
    // The popup queue brings what waited behind the panel (the login bonus, the starter offer):
    // the player puts each away, and then the shop opens.
    ASSERT_TRUE(StepUntil(
        [&] {
            shop.Look(report);
            if (const ControlShop* open = ControlShop::Find(); open && open->IsShowing())
                return true;
            PutOffTheOffer();
            if (!system->listBtnBack.empty())
                PressBack();
            return false;
        },
        300))
        << "the shop opens on the bare map";
}
