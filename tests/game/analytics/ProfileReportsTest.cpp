/*
 * Checks which analytics events and quest counts come out of changes to the player's profile. The
 * tests call the profile functions on the fixture's system, then read the events kept in memory by
 * AnalyticsLog, the entries in QuestManager::counts and the counters of TrackingManager. Those are
 * static or shared state that outlives a test, so the fixture clears them around each one. Refused
 * actions are tried next to accepted ones, to show that only real changes are reported.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "game/analytics/AnalyticsLog.h"
#include "game/analytics/DeltaDNAABTestMng.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigPlayerArmor.h"
#include "game/data/ConfigUpgradeArmor.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/profile/Boosts.h"
#include "game/profile/Currencies.h"
#include "game/profile/Guns.h"
#include "game/profile/PlayerDefaults.h"
#include "game/quests/QuestManager.h"
#include "game/ui/DialogNotEnoughController.h"
#include "tests/game/core/BlankProfileFixture.h"

namespace {

// Starts each test from a blank profile with reporting switched on and the shared counters empty.
class ProfileReportsTest : public BlankProfileFixture
{
protected:
    void SetUp() override
    {
        // The base has to run first, because the lines below use system.
        BlankProfileFixture::SetUp();
        system->fibaseInst = true;
        AnalyticsLog::Clear();
        QuestManager::counts.clear();
        TrackingManager::suggestGoldPackFromShopGunName.clear();
        TrackingManager::suggestGoldPackCounter = 0;
        TrackingManager::Hub().ammountsOfPurchasedAmmo.clear();
        TrackingManager::Hub().timesOfPurchasingAmmo.clear();
    }
    void TearDown() override
    {
        // A test may point this table at a local object, which is already gone when TearDown runs,
        // so the pointer is dropped before anything else.
        ConfigPlayerArmorRecord::upgradeTable = nullptr;
        BlankProfileFixture::TearDown();
        TrackingManager::suggestGoldPackFromShopGunName.clear();
        TrackingManager::suggestGoldPackCounter = 0;
    }
    // Adds up the counters of the entries of one type, not the number of entries: cash gains of 40
    // and 7 give 47.
    int Counted(QuestType type) const
    {
        int n = 0;
        for (const auto& c : QuestManager::counts)
            n += c.type == type ? c.counter : 0;
        return n;
    }
};

TEST_F(ProfileReportsTest, CurrencyChangesAreReportedByKindAndSign)
{
    AddPayMoney(*system, 5);
    AddPayMoney(*system, -3);
    AddPayMoney(*system, -100); // refused: not reported
    AddGameMoney(*system, 40);
    AddGameMoney(*system, -15);
    AddGameMoneyInvi(*system, 7);
    // A change of zero is not reported, so seven calls leave five events once the refused one is
    // left out too.
    AddPayMoneyInvi(*system, 0);
    struct Want
    {
        const char* name;
        const char* currency;
        const char* value;
    };
    const Want want[] = {
        {"earn_virtual_currency", "GOLD", "5"},  {"spend_virtual_currency", "GOLD", "-3"},
        {"earn_virtual_currency", "CASH", "40"}, {"spend_virtual_currency", "CASH", "-15"},
        {"earn_virtual_currency", "CASH", "7"},
    };
    // An assert, since the loop below indexes the sent events by the length of the expected list.
    ASSERT_EQ(AnalyticsLog::Sent().size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        const SentAnalyticsEvent& e = AnalyticsLog::Sent()[i];
        EXPECT_EQ(e.name, want[i].name) << i;
        EXPECT_EQ(e.Param("virtual_currency_name"), want[i].currency) << i;
        EXPECT_EQ(e.Param("value"), want[i].value) << i;
    }
    // Cash grants feed the rank quests; spends do not.
    EXPECT_EQ(Counted(QuestType::GameMoney), 47);

    // Without the analytics platform's handle nothing goes out.
    AnalyticsLog::Clear();
    system->fibaseInst = false;
    AddPayMoney(*system, 5);
    EXPECT_TRUE(AnalyticsLog::Sent().empty());
}

TEST_F(ProfileReportsTest, TheThirdFailedGoldSpendAfterAShopGunSuggestionIsReportedOnce)
{
    // With no gold at all, each spend of 10 below is refused.
    system->userData.payMoney = 0;
    // One failed purchase: optionally names a suggested gun, tries to spend gold the player lacks,
    // then closes the dialog so the next failure starts without one.
    const auto fail = [this](bool suggested) {
        if (suggested)
            TrackingManager::suggestGoldPackFromShopGunName = "AK47";
        AddPayMoney(*system, -10);
        DialogNotEnoughController::Close();
    };
    fail(true);
    fail(false); // no suggestion since the last failure: not counted
    fail(true);
    EXPECT_EQ(AnalyticsLog::Count("af_press_buy_gold"), 0);
    fail(true);
    // Four failures but a count of 3, because a counted failure uses up the suggested name and
    // fail(false) found none.
    EXPECT_EQ(TrackingManager::suggestGoldPackCounter, 3);
    EXPECT_EQ(AnalyticsLog::Count("af_press_buy_gold"), 1);
    EXPECT_EQ(AnalyticsLog::Last("fba_press_buy_gold")->Param("fba_gunName"), "AK47");
    EXPECT_TRUE(TrackingManager::suggestGoldPackFromShopGunName.empty());
    // A fourth suggested failure goes past the count of three and does not send the event again.
    fail(true);
    EXPECT_EQ(AnalyticsLog::Count("af_press_buy_gold"), 1);
}

TEST_F(ProfileReportsTest, AGoldSpendReportClearsTheSuccessFlag)
{
    system->userData.payMoney = 50;
    AddPayMoney(*system, -20);
    // The successful spend raises the flag, and the report below lowers it. Without this assert
    // the later check could pass on a flag that was never set.
    ASSERT_TRUE(system->isSpentGoldSuccess);
    TrackingManager::SpentGold("Shop", "Thing", 20);
    EXPECT_FALSE(system->isSpentGoldSuccess);
    const SentAnalyticsEvent* spent = AnalyticsLog::Last("Spent gold");
    ASSERT_NE(spent, nullptr);
    EXPECT_EQ(spent->Param("Group"), "Shop");
    EXPECT_EQ(spent->Param("Name"), "Thing");
    ASSERT_NE(spent->Value("SpentValue"), nullptr);
    // Compares kind as well as number: the parameter is an int32, while the event's value to sum
    // is the float 20.
    EXPECT_EQ(*spent->Value("SpentValue"), AnalyticsValue(20));
    EXPECT_EQ(spent->valueToSum, 20.0f);
}

TEST_F(ProfileReportsTest, BuyingAmmunitionIsReportedAndCounted)
{
    const UpgradeWeaponRecord* row = ConfigManager::instance().configUpgradeItem()->GetConfigByIdLevel(1, 1);
    ASSERT_NE(row, nullptr);
    // Exactly the price of one purchase, so the first call empties the purse and the second is
    // refused.
    system->userData.gameMoney = row->ammoPrice;
    BuySomeBullet(*system, 1);
    EXPECT_EQ(TrackingManager::Hub().timesOfPurchasingAmmo[1], 1);
    EXPECT_EQ(TrackingManager::Hub().ammountsOfPurchasedAmmo[1], GetCurBulletGun(*system, 1));
    // Paying cash adds no quest entry of its own; the single entry is the ammunition.
    ASSERT_EQ(QuestManager::counts.size(), 1u);
    EXPECT_EQ(QuestManager::counts[0].type, QuestType::AmmoGun);
    EXPECT_EQ(QuestManager::counts[0].idObject, 1);
    // A refused purchase reports nothing.
    BuySomeBullet(*system, 1);
    EXPECT_EQ(TrackingManager::Hub().timesOfPurchasingAmmo[1], 1);
}

TEST_F(ProfileReportsTest, ArmourUpgradeIsReportedAsGoldSpentOnlyWhenPaid)
{
    ConfigUpgradeArmor upgrades;
    upgrades.LoadFromString("level\ttreeUpgrade\tvalueArmor\tpercentReduce\tpriceType\tprice\n"
                            "0\t1\t25\t0\t0\t2500\n"
                            "1\t1\t20\t24\t1\t30\n"
                            "2\t1\t40\t28\t0\t2000\n");
    // The record keeps a bare pointer to this local table, so it may be used only within this
    // test; TearDown clears it.
    ConfigPlayerArmorRecord::upgradeTable = &upgrades;
    system->userData.armor[1] = InfoArmor{1, 50};
    system->userData.curArmor = 1;

    // The armour is at level 1, whose row asks for 30 of price type 1, which is taken from
    // payMoney. 10 is refused and 40 is enough.
    system->userData.payMoney = 10; // short
    UpgradeCurrentArmorOK(*system);
    EXPECT_EQ(AnalyticsLog::Count("Spent gold"), 0);
    EXPECT_EQ(Counted(QuestType::UpgradeArmor), 0);
    // The refusal opened the dialog; it is closed before the purchase is tried again.
    DialogNotEnoughController::Close();

    system->userData.payMoney = 40;
    UpgradeCurrentArmorOK(*system);
    ASSERT_EQ(AnalyticsLog::Count("Spent gold"), 1);
    EXPECT_EQ(AnalyticsLog::Last("Spent gold")->Param("Group"), "UpgradeArmor");
    EXPECT_EQ(AnalyticsLog::Last("Spent gold")->Param("Name"), "Lvl1");
    EXPECT_EQ(Counted(QuestType::UpgradeArmor), 1);

    // Replaces what the upgrade left with worn armour, so there is something to repair. The cash
    // is ample, so the second repair can be turned down only because the armour is full.
    system->userData.armor[1] = InfoArmor{2, 10};
    system->userData.gameMoney = 1'000'000;
    RepairCurrentArmorOK(*system);
    EXPECT_EQ(Counted(QuestType::RepairArmor), 1);
    RepairCurrentArmorOK(*system); // already full
    EXPECT_EQ(Counted(QuestType::RepairArmor), 1);
}

TEST_F(ProfileReportsTest, KeptBoostReportsGoToTheSenderOnceWithTheUser)
{
    system->userData.udid = "device-1";
    store.SetString("BoostMonitorRC_", "NeverReload;Shop");
    HandlePushLogToServer_BoostItemMonitor(*system);
    // The second call finds nothing left to send, as the first one used up the stored record.
    HandlePushLogToServer_BoostItemMonitor(*system);
    ASSERT_EQ(AnalyticsLog::Count("BoostItem Monitor"), 1);
    const SentAnalyticsEvent* e = AnalyticsLog::Last("BoostItem Monitor");
    EXPECT_EQ(e->Param("UserID"), "device-1");
    EXPECT_EQ(e->Param("Action"), "Receive");
    // The stored "NeverReload;Shop" is split at the semicolon into the boost's name and the
    // reason.
    EXPECT_EQ(e->Param("BoostName"), "NeverReload");
    EXPECT_EQ(e->Param("Reason"), "Shop");

    system->userData.ggid = "games-7";
    store.SetString("BoostProblem_NeverReload", "S:D0:0;E:0");
    CheckBackupDataBoostProblem(*system);
    const SentAnalyticsEvent* problem = AnalyticsLog::Last("BoostItem Debugging");
    ASSERT_NE(problem, nullptr);
    // The ggid now stands in for the udid, which is still set to "device-1".
    EXPECT_EQ(problem->Param("UserID"), "games-7");
    // The kept text goes out unchanged, although it contains separators itself.
    EXPECT_EQ(problem->Param("Flow"), "S:D0:0;E:0");
}

TEST_F(ProfileReportsTest, ANewPlayerHasEveryCampaignWithAnEmptyVariant)
{
    // An entry from before must be gone afterwards: the defaults replace the map and do not add to
    // it.
    system->userData.abTestingInfo = {{"Old", "B"}};
    InitDataPlayerDefaultProfile(*system);
    std::map<std::string, std::string> want;
    for (const DNAABTestCampaign& c : DeltaDNAABTestMng::Default().CampaignInfos())
        want.emplace(c.CampaignName, "");
    EXPECT_EQ(system->userData.abTestingInfo, want);
    // emplace ignores a name already present, so this counts distinct campaign names.
    EXPECT_EQ(want.size(), 6u);
}

// Texts from outside holding the stored forms' separators leave the next load whole.
TEST_F(ProfileReportsTest, OutsideTextsWithSeparatorsDoNotBreakTheNextLoad)
{
    InitDataPlayerDefaultProfile(*system);
    system->isDataLoadOK = true;
    system->gameCurState(GameState::GAME_STATE_MAP);
    for (const char* code : {"GIFT|1", "GIFT;2", "GIFT:3", "GIFT,4"})
        AddUsedGiftCode(*system, code);
    AddUsedGiftCode(*system, "|;:,"); // nothing left of it: not kept
    DeltaDNAABTestMng::SetVariant(system->userData, "Rank|ing;Sys", "B:1,2");
    // Nothing is left of this name once the separator is taken out, so no entry is made.
    DeltaDNAABTestMng::SetVariant(system->userData, "|", "A");
    ASSERT_TRUE(system->SaveGameLocal());

    // A second system in its own world begins with the defaults, so the gift codes and the added
    // campaign below can only have come through the saved data.
    engine::World other;
    KSystem* fresh = other.CreateObject("KSystem")->AddComponent<KSystem>();
    InitDataPlayerDefaultProfile(*fresh);
    ASSERT_TRUE(fresh->LoadGameLocal());
    EXPECT_EQ(fresh->userData.usedGiftCode, (std::vector<std::string>{"GIFT1", "GIFT2", "GIFT3", "GIFT4"}));
    // The lookup strips the separators as well, so the code as the player typed it still matches
    // the stored "GIFT1".
    EXPECT_TRUE(CheckUsedGiftCode(*fresh, "GIFT|1"));
    EXPECT_EQ(fresh->userData.abTestingInfo.at("RankingSys"), "B12");
    // The six default campaigns and "RankingSys".
    EXPECT_EQ(fresh->userData.abTestingInfo.size(), 7u);
}

} // namespace
