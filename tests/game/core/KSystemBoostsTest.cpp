/*
 * Checks how boosts are bought, tried out, used up and reported through the central KSystem
 * object. The functions under test change its user data and raise its events, and the fixture
 * counts or records those events. Reports go out as events when the network is available and are
 * otherwise kept in the key-value store until a later call sends them. The fixture starts offline
 * with an in-memory store, and tests that need a connection override the device and also set the
 * system's own network flag.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Core.h"
#include "engine/device/DeviceSettings.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "game/core/KSystem.h"
#include "game/profile/BoostItems.h"
#include "game/profile/Boosts.h"
#include "game/profile/PlayerDefaults.h"
#include "game/ui/TextChangeEff.h"

namespace {

using B = BoostItems;

engine::DeviceSettings Online(bool online)
{
    engine::DeviceSettings settings;
    settings.internetReachability =
        online ? engine::InternetReachability::ViaLocalArea : engine::InternetReachability::NotReachable;
    return settings;
}

class KSystemBoostsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        system = world.CreateObject("KSystem")->AddComponent<KSystem>();
        // Runs before the subscriptions, so filling in the defaults cannot add to the event
        // counts.
        InitDefaultBoost(*system, system->userData.inventoryBoostItem);
        subs.push_back(system->InventoryBoostItemChange.Subscribe([this] { ++inventoryEvents; }));
        subs.push_back(system->BoostItemChange.Subscribe([this] { ++gainEvents; }));
        subs.push_back(system->BoostItemMonitorSent.Subscribe(
            [this](const std::string& a, const std::string& b, const std::string& r) { sent.emplace_back(a, b, r); }));
        subs.push_back(
            system->BoostItemProblemSent.Subscribe([this](const std::string& text) { problems.push_back(text); }));
    }
    int32_t Count(B boost) { return GetRemainBoostItemValue(*system, boost); }
    // A boost without an entry counts as zero plays. Using find keeps the check from adding an
    // entry to the map.
    int32_t Plays(B boost)
    {
        auto& plays = system->userData.inventoryBoostItemTimeOfPlay;
        auto it = plays.find(static_cast<int32_t>(boost));
        return it == plays.end() ? 0 : it->second;
    }

    engine::MemoryKeyValueStore store;
    // Must come after the store it points to and before the world, so that the system never works
    // on another store during a test.
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    engine::ScopedDeviceOverride device{Online(false)};
    engine::World world;
    KSystem* system = nullptr;
    std::vector<engine::Subscription> subs;
    int inventoryEvents = 0, gainEvents = 0;
    std::vector<std::tuple<std::string, std::string, std::string>> sent;
    std::vector<std::string> problems;
};

TEST_F(KSystemBoostsTest, OnlyTheFourUnlimitedKindsAreTrialCapable)
{
    std::vector<int> capable;
    // The range goes one step past the valid boosts at both ends, so undefined values are shown to
    // be refused too.
    for (int b = -1; b <= 8; ++b)
        if (IsTrialCapableBoost(static_cast<B>(b)))
            capable.push_back(b);
    EXPECT_EQ(capable, (std::vector<int>{0, 1, 4, 7}));
}

TEST_F(KSystemBoostsTest, BuyingABoostAddsItAndNotesTheHistory)
{
    // The history is filled beforehand to show that a purchase appends to it and does not replace
    // it.
    system->inventoryLoggers[4] = "S:DoubleGold;";
    AddBoostItems(*system, B::DoubleGold, 1, false);
    EXPECT_EQ(Count(B::DoubleGold), 1);
    EXPECT_EQ(system->inventoryLoggers.at(4), "S:DoubleGold;S:D3:1;");
    EXPECT_EQ(inventoryEvents, 1);
    EXPECT_EQ(gainEvents, 1);
    EXPECT_TRUE(system->isGameResourceChanged);
    // Quiet: the inventory still hears of it, the floating text does not.
    AddBoostItems(*system, B::DoubleXP, 2, true);
    EXPECT_EQ(Count(B::DoubleXP), 2);
    EXPECT_EQ(inventoryEvents, 2);
    EXPECT_EQ(gainEvents, 1);
}

TEST_F(KSystemBoostsTest, ItemIdsMapOntoBoostsAndConsumables)
{
    system->userData.grenadesCount = 1;
    system->userData.aidKitCount = 0;
    // The int32_t type selects the overload for item ids, which differ from boost values by 10: id
    // 13 is boost 3, and id 10 is boost 0.
    AddBoostItems(*system, int32_t{13}, 2, true); // IncreaseFireSpeed30
    // The quiet flag is true here, yet the gain event is raised. The count goes from 1 to 4.
    AddBoostItems(*system, int32_t{20}, 3, true); // grenades: always with the floating text
    AddBoostItems(*system, int32_t{21}, 1, false);
    AddBoostItems(*system, int32_t{22}, 5, false); // nothing
    EXPECT_EQ(Count(B::IncreaseFireSpeed30), 2);
    EXPECT_EQ(system->userData.grenadesCount, 4);
    EXPECT_EQ(system->userData.aidKitCount, 1);
    // One gain from the grenades and one from the aid kit. The boost was added quietly and id 22
    // changed nothing.
    EXPECT_EQ(gainEvents, 2);
    EXPECT_EQ(GetBoostName(B::NeverRepair), "NeverRepair");
    EXPECT_EQ(GetBoostName(static_cast<B>(8)), "BoostTypeUndefined");
    EXPECT_EQ(GetBoostNameById(10), "NoLimitBullet");
    EXPECT_EQ(GetBoostNameById(9), "BoostIdUndefined");
}

TEST_F(KSystemBoostsTest, BuyingAHeldTrialBoostEndsTheTrialAndKeepsTheCount)
{
    // 1 is the value of NeverReload, so the boost on sale is the one bought below. The purchase
    // resets the sale id to -1.
    system->userData.idBoostSale = 1;
    AddBoostItemTrial(*system, B::NeverReload, 1, 0, 0, eBoostTrialReason::BoostTrial);
    ASSERT_EQ(Count(B::NeverReload), 1);
    ASSERT_TRUE(system->userData.inventoryBoostItemTrialTime.contains(1));
    AddBoostItems(*system, B::NeverReload, 1, false);
    // The trial already held one, and the purchase turns that one into an owned boost instead of
    // raising the count to 2.
    EXPECT_EQ(Count(B::NeverReload), 1);
    EXPECT_FALSE(system->userData.inventoryBoostItemTrialTime.contains(1));
    EXPECT_FALSE(system->userData.inventoryBoostItemTrialReason.contains(1));
    EXPECT_EQ(system->userData.idBoostSale, -1);
}

TEST_F(KSystemBoostsTest, BoostStatesThroughABattle)
{
    struct Case
    {
        const char* name;
        B boost;
        int32_t count, plays;
        // One expected result per call, so the length of the list is also the number of uses. The
        // first entry doubles as the expected answer of the check made before any use.
        std::vector<bool> uses; // SubBoostItems(boost, 1) per battle
        int32_t countAfter, playsAfter;
        // Only a use paid for with a trial play is noted: the row with two plays succeeds twice
        // and leaves two entries. Held boosts and consumables leave none.
        size_t usedInBattle;
    };
    const Case cases[] = {
        {"held unlimited never used up", B::NeverRepair, 1, 0, {true, true, true}, 1, 0, 0},
        {"trial plays used one per battle", B::NoLimitBullet, 0, 2, {true, true, false}, 0, 0, 2},
        {"not held, no trial", B::DoubleGold, 0, 0, {false}, 0, 0, 0},
        {"consumable used up", B::DoubleXP, 2, 0, {true, true, false}, 0, 0, 0},
        {"consumable ignores trial plays", B::IncreaseDamage50, 0, 3, {false}, 0, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Carried over from the previous row otherwise, which would spoil the size check.
        system->boostUsedInBattle.clear();
        const int32_t key = static_cast<int32_t>(c.boost);
        system->userData.inventoryBoostItem[key] = c.count;
        system->userData.inventoryBoostItemTimeOfPlay[key] = c.plays;
        // Asked before the uses below and must not spend anything, or the counts after them would
        // be one too low.
        EXPECT_EQ(CheckHaveBoostItems(*system, c.boost), c.uses.front());
        std::vector<bool> got;
        for (size_t i = 0; i < c.uses.size(); ++i)
            got.push_back(SubBoostItems(*system, c.boost, 1));
        EXPECT_EQ(got, c.uses);
        EXPECT_EQ(Count(c.boost), c.countAfter);
        EXPECT_EQ(Plays(c.boost), c.playsAfter);
        EXPECT_EQ(system->boostUsedInBattle.size(), c.usedInBattle);
    }
}

TEST_F(KSystemBoostsTest, TimedTrialGrantedAndEnded)
{
    // The history starts out empty, so the text compared at the end holds exactly the entry of the
    // grant and the entry of the ending.
    system->inventoryLoggers[0] = "";
    AddBoostItemTrial(*system, B::NoLimitBullet, 0, 2, 30, eBoostTrialReason::EndlessReward);
    EXPECT_EQ(Count(B::NoLimitBullet), 1);
    EXPECT_EQ(system->userData.inventoryBoostItemTrialReason.at(0), 1);
    EXPECT_GT(system->userData.inventoryBoostItemTrialTime.at(0), 0);
    // Offline: the monitor report is kept for the next start.
    EXPECT_EQ(store.GetString("BoostMonitorRC_"), "NoLimitBullet;AddTrial");
    // A second grant while held does nothing.
    AddBoostItemTrial(*system, B::NoLimitBullet, 1, 0, 0, eBoostTrialReason::BoostTrial);
    // The second grant came with another reason, so an unchanged 1 shows that it was ignored as a
    // whole.
    EXPECT_EQ(system->userData.inventoryBoostItemTrialReason.at(0), 1);
    // Trial plays only for the trial-capable kinds.
    AddBoostItemTrial(*system, B::DoubleXP, 3, false);
    EXPECT_EQ(Plays(B::DoubleXP), 0);

    // The given reason ends up in two places: in the history entry and, behind EndTrial_, in the
    // removal report.
    EndBoostItemTrial(*system, B::NoLimitBullet, "Timeout");
    EXPECT_EQ(Count(B::NoLimitBullet), 0);
    EXPECT_FALSE(system->userData.inventoryBoostItemTrialTime.contains(0));
    EXPECT_EQ(system->inventoryLoggers.at(0), "S:D1:1;S:D2Timeout:0;");
    EXPECT_EQ(store.GetString("BoostMonitorRM_"), "NoLimitBullet;EndTrial_Timeout");
}

TEST_F(KSystemBoostsTest, MonitorReportsGoOutOnlineAndKeptOnesAreSentOnce)
{
    // A consumable kind is never reported.
    BoostMonitor_Receive(*system, B::DoubleXP, "BuyBoost");
    EXPECT_FALSE(store.HasKey("BoostMonitorRC_"));
    // Offline, the latest report of each kind replaces the earlier one.
    BoostMonitor_Receive(*system, B::NeverReload, "BuyBoost");
    // Each direction has a single slot, so this report overwrites the one for NeverReload, which
    // is never sent.
    BoostMonitor_Receive(*system, B::DoubleGold, "AddTrial");
    // Without a semicolon the text cannot be split into boost and action. It is still sent, with
    // ParseError as the boost and the raw text as the action.
    store.SetString("BoostMonitorRM_", "broken");
    EXPECT_EQ(store.GetString("BoostMonitorRC_"), "DoubleGold;AddTrial");

    // Sends the kept reports and deletes their keys. The device is still offline, so the call does
    // not look at the network itself.
    HandlePushLogToServer_BoostItemMonitor(*system);
    using T = std::tuple<std::string, std::string, std::string>;
    EXPECT_EQ(sent, (std::vector<T>{{"Receive", "DoubleGold", "AddTrial"}, {"Remove", "ParseError", "broken"}}));
    EXPECT_FALSE(store.HasKey("BoostMonitorRC_"));
    EXPECT_FALSE(store.HasKey("BoostMonitorRM_"));
    // With both keys gone a second call has nothing to send, and the number of reports stays at 2.
    HandlePushLogToServer_BoostItemMonitor(*system);
    EXPECT_EQ(sent.size(), 2u);

    engine::ScopedDeviceOverride online(Online(true));
    // Both this flag and the online device are needed: with either one missing the report would be
    // stored instead of sent.
    system->isNetworkAvailable(true);
    BoostMonitor_Remove(*system, B::NeverRepair, "EndTrial_x");
    EXPECT_EQ(sent.back(), (T{"Remove", "NeverRepair", "EndTrial_x"}));
    EXPECT_FALSE(store.HasKey("BoostMonitorRM_"));
}

TEST_F(KSystemBoostsTest, BoostHistoriesAndProblemReports)
{
    EXPECT_EQ(GetBoostItemLogFromTracker(*system, B::DoubleGold, 3), "na");
    system->inventoryLoggers[1] = "S:NeverReload;Local;IS:False;";
    // Adds G:A4:2; to the history. The problem call then closes it with E:0 and removes it from
    // the loggers, so the same history is not reported twice.
    GetValueBoostItemToTracker(*system, B::NeverReload, "A4", 2);
    ActionWithBoostProblem(*system, B::NeverReload); // offline: kept
    EXPECT_FALSE(system->inventoryLoggers.contains(1));
    EXPECT_EQ(store.GetString("BoostProblem_NeverReload"), "S:NeverReload;Local;IS:False;G:A4:2;E:0");
    EXPECT_TRUE(problems.empty());

    // Problem reports are stored under a key per boost, so unlike the monitor reports several can
    // wait side by side.
    store.SetString("BoostProblem_DoubleGold", "dg");
    // Sends what was kept, NeverReload before DoubleGold, and deletes the keys.
    CheckBackupDataBoostProblem(*system);
    EXPECT_EQ(problems, (std::vector<std::string>{"S:NeverReload;Local;IS:False;G:A4:2;E:0", "dg"}));
    EXPECT_FALSE(store.HasKey("BoostProblem_NeverReload"));
    EXPECT_FALSE(store.HasKey("BoostProblem_DoubleGold"));

    engine::ScopedDeviceOverride online(Online(true));
    system->isNetworkAvailable(true);
    system->inventoryLoggers[7] = "h;";
    // Online the report goes straight out as an event and nothing is stored.
    ActionWithBoostProblem(*system, B::NeverRepair);
    EXPECT_EQ(problems.back(), "h;E:0");
    EXPECT_FALSE(store.HasKey("BoostProblem_NeverRepair"));
}

TEST_F(KSystemBoostsTest, OldTimedTrialsBecomeThreePlays)
{
    auto& u = system->userData;
    // An old trial is a held count of 1 with a time and a reason. The change takes the count back
    // to 0, drops both entries and gives three plays instead.
    u.inventoryBoostItem[4] = 1;
    u.inventoryBoostItemTrialTime[4] = 123;
    u.inventoryBoostItemTrialReason[4] = 2;
    CheckChangeToNewTrialRule(*system);
    EXPECT_EQ(Count(B::DoubleGold), 0);
    EXPECT_EQ(Plays(B::DoubleGold), 3);
    EXPECT_TRUE(u.inventoryBoostItemTrialTime.empty());
    EXPECT_TRUE(u.inventoryBoostItemTrialReason.empty());
}

TEST_F(KSystemBoostsTest, BoxesAndSaleIdsRaiseTheirEvents)
{
    int silver = 0, golden = 0, shown = 0, gunSale = 0, boostSale = 0;
    auto a = system->BattlePassNormalBoxChange.Subscribe([&] { ++silver; });
    auto b = system->BattlePassVipBoxChange.Subscribe([&] { ++golden; });
    auto c = system->BattlePassBoxChange.Subscribe([&] { ++shown; });
    auto d = system->idGunSaleChange.Subscribe([&] { ++gunSale; });
    auto e = system->idBoostSaleChange.Subscribe([&] { ++boostSale; });
    // The last argument is the quiet flag. The silver boxes are announced and the golden ones are
    // not, so the shared box event fires once while each kind's own event fires once as well.
    UpdateBattlePassNormalBox(*system, 2, false);
    UpdateBattlePassVipBox(*system, 1, true);
    system->idGunSale(7);
    system->idBoostSale(3);
    EXPECT_EQ(system->userData.SilverBoxOpened, 2);
    EXPECT_EQ(system->userData.GoldenBoxOpened, 1);
    EXPECT_EQ(std::tie(silver, golden, shown, gunSale, boostSale), std::make_tuple(1, 1, 1, 1, 1));
    EXPECT_EQ(system->idGunSale(), 7);
    // Boxes and sale ids leave the resource flag alone, unlike buying a boost.
    EXPECT_FALSE(system->isGameResourceChanged);
}

TEST_F(KSystemBoostsTest, NetworkCountsOnlyWhileTheDeviceIsOnline)
{
    system->waitForCheckingInternet = true;
    // Setting the flag ends the wait for the internet check even though the device is offline.
    // Reading it back still gives false, because the device's state is taken into account.
    system->isNetworkAvailable(true);
    EXPECT_FALSE(system->waitForCheckingInternet);
    EXPECT_FALSE(system->isNetworkAvailable()); // the device is offline
    {
        engine::ScopedDeviceOverride online(Online(true));
        EXPECT_TRUE(system->isNetworkAvailable());
        EXPECT_TRUE(HasInternetStatus());
    }
    // The override ended with the block, so the flag alone, still set, no longer counts as being
    // online.
    EXPECT_FALSE(system->isNetworkAvailable());
}

TEST_F(KSystemBoostsTest, GainsLeaveTheirItemCodeForTheFloatingText)
{
    struct Case
    {
        const char* name;
        std::function<void()> op;
        int32_t code, amount;
    };
    // A boost's code is 1000 plus its value: DoubleGold is 4 and gives 1004, NeverRepair is 7 and
    // gives 1007. Grenades and aid kits have fixed codes of their own.
    const Case cases[] = {
        {"boost", [&] { AddBoostItems(*system, B::DoubleGold, 2, false); }, 1004, 2},
        {"trial plays", [&] { AddBoostItemTrial(*system, B::NeverRepair, 3, false); }, 1007, 3},
        {"grenades", [&] { UpdateGrenades(*system, 5, false); }, 2001, 5},
        {"aid kits", [&] { UpdateAidKit(*system, 1, false); }, 2000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These fields are static and keep the last gain, so they are zeroed per row; otherwise a
        // call that sets nothing could pass on old values.
        TextChangeEff::boostId = 0;
        TextChangeEff::boostAmount = 0;
        c.op();
        EXPECT_EQ(TextChangeEff::boostId, c.code);
        EXPECT_EQ(TextChangeEff::boostAmount, c.amount);
    }
    TextChangeEff::boxId = 0;
    auto s = system->BattlePassBoxChange.Subscribe([] {});
    // Not quiet, so the box code and amount are left for the text. They have fields of their own,
    // apart from those of the boosts.
    UpdateBattlePassVipBox(*system, 2, false);
    EXPECT_EQ(TextChangeEff::boxId, 5001);
    EXPECT_EQ(TextChangeEff::boxAmout, 2);
}

} // namespace
