#include <gtest/gtest.h>

#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigPiggyBankInfo.h"
#include "game/data/ConfigRecommend.h"
#include "game/profile/UserData.h"

namespace {

TEST(UserDataTest, NewRecordHoldsTheValuesOfAPlayerWhoDidNothingYet)
{
    const UserData d;
    EXPECT_EQ(d.numOfFreeSpin, (std::vector<int32_t>{2, 2, 2}));
    EXPECT_EQ(d.lastTimeFreeSpin, (std::vector<int64_t>{0, 0, 0}));
    EXPECT_TRUE(d.remainFreeSpinTime.empty());
    EXPECT_EQ(d.playFreeSpinCounter, (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(d.playGoldSpinCounter, (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(d.getRewardsFriendsInfo, (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(d.sensitivity, 1.0f);

    struct IntCase
    {
        const char* name;
        int32_t value, expected;
    };
    const IntCase ints[] = {
        {"curIdSpecialCashPackByGun", d.curIdSpecialCashPackByGun, -1},
        {"DailyRecallRewardLevel", d.DailyRecallRewardLevel, -1},
        {"tutorialStep", d.tutorialStep, 1},
        {"tutorialStep2", d.tutorialStep2, 1},
        {"tutorialStep3", d.tutorialStep3, 1},
        {"idBoostSale", d.idBoostSale, -1},
        {"RemainTimeOfPlayEndless", d.RemainTimeOfPlayEndless, 1},
        {"CurMissionSniper", d.CurMissionSniper, 1},
        {"langUse", d.langUse, 1},
        {"challengeMode_playableCounter", d.challengeMode_playableCounter, -1},
        {"piggyBank_PigLevel", d.piggyBank_PigLevel, 1},
        {"crtMonkeyCode", d.crtMonkeyCode, -1},
        {"gameMoney", d.gameMoney, 0},
        {"payMoney", d.payMoney, 0},
        {"level", d.level, 0},
        {"curPromo_", d.curPromo_, 0},
    };
    for (const IntCase& c : ints)
        EXPECT_EQ(c.value, c.expected) << c.name;

    struct BoolCase
    {
        const char* name;
        bool value, expected;
    };
    const BoolCase bools[] = {
        {"isEnableSoundBG", d.isEnableSoundBG, true},
        {"isEnableSoundEffect", d.isEnableSoundEffect, true},
        {"isAutoBuyAmmo", d.isAutoBuyAmmo, true},
        {"isUseNotification", d.isUseNotification, true},
        {"isNotifyGunRepaired", d.isNotifyGunRepaired, true},
        {"isNotifyPromoPack", d.isNotifyPromoPack, true},
        {"isNotifyDailyQuest", d.isNotifyDailyQuest, true},
        {"isNotifyDaily", d.isNotifyDaily, true},
        {"isNotifyEvent", d.isNotifyEvent, true},
        {"dailyQuestNewFeature", d.dailyQuestNewFeature, true},
        {"eventQuestNewFeature", d.eventQuestNewFeature, true},
        {"FirstTimeGunTrial", d.FirstTimeGunTrial, true},
        {"TrialAK47", d.TrialAK47, true},
        {"FirstTimeEndlessMission", d.FirstTimeEndlessMission, true},
        {"FirstTimeChallengeMission", d.FirstTimeChallengeMission, true},
        {"FirstTimeShowUnlockEndless", d.FirstTimeShowUnlockEndless, true},
        {"FirstTimeShowUnlockGunTrial", d.FirstTimeShowUnlockGunTrial, true},
        {"firstTimeEvent", d.firstTimeEvent, true},
        {"isFirstIAPSession", d.isFirstIAPSession, true},
        {"isNewAdsWordMap", d.isNewAdsWordMap, true},
        {"firstTimePlayAR", d.firstTimePlayAR, true},
        {"tutorialStep2Active", d.tutorialStep2Active, false},
        {"isSynchonized", d.isSynchonized, false},
        {"dailyQuestClaimedBigReward", d.dailyQuestClaimedBigReward, false},
    };
    for (const BoolCase& c : bools)
        EXPECT_EQ(c.value, c.expected) << c.name;

    // Absent until their owners set them up.
    EXPECT_FALSE(d._dicMission.has_value());
    EXPECT_FALSE(d.currAchievementData.has_value());
    EXPECT_FALSE(d.currAchievementActive.has_value());
    EXPECT_FALSE(d.questMissionData.has_value());
    EXPECT_FALSE(d.friendlist.has_value());
    EXPECT_TRUE(d.lootboxs.empty());
    EXPECT_TRUE(d.armor.empty());
    EXPECT_TRUE(d.gunSkinData.empty());
}

// The central object with the store the profile reads.
class UserDataWithSystemTest : public ::testing::Test
{
protected:
    void SetUp() override { system = world.CreateObject("KSystem")->AddComponent<KSystem>(); }

    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    engine::World world;
    KSystem* system = nullptr;
};

TEST_F(UserDataWithSystemTest, MissionMapIsCreatedOnFirstReadAndThenKept)
{
    UserData d;
    std::map<int32_t, MisssionInfo>& first = d.dicMission();
    EXPECT_TRUE(first.empty());
    first[3] = MisssionInfo{12, 1, 3};
    EXPECT_EQ(&d.dicMission(), &first);
    EXPECT_EQ(d.dicMission().at(3).battleInfoID, 12);
}

TEST_F(UserDataWithSystemTest, MissionMapIsLoadedFromTheStoreAndRoundTrips)
{
    store.SetString("dicMissionV2", "4|12|2|4|7|15|0|7|");
    UserData d;
    const auto& missions = d.dicMission();
    ASSERT_EQ(missions.size(), 2u);
    EXPECT_EQ(missions.at(4).battleInfoID, 12);
    EXPECT_EQ(missions.at(4).iconID, 2);
    EXPECT_EQ(missions.at(7).battleInfoID, 15);
    EXPECT_EQ(missions.at(7).idPosition, 7);

    system->SaveMission("copy", missions);
    EXPECT_EQ(store.GetString("copy"), "4|12|2|4|7|15|0|7|");
}

TEST_F(UserDataWithSystemTest, StoredMissionTextEdgeCases)
{
    EXPECT_FALSE(system->LoadMission("missing").has_value());
    store.SetString("empty", "");
    ASSERT_TRUE(system->LoadMission("empty").has_value());
    EXPECT_TRUE(system->LoadMission("empty")->empty());
    // A damaged text keeps the missions read before the damage.
    store.SetString("bad", "4|12|2|4|7|x|0|7|");
    const auto bad = system->LoadMission("bad");
    ASSERT_TRUE(bad.has_value());
    EXPECT_EQ(bad->size(), 1u);
    // Icon and position are bytes: 260 keeps its low 8 bits.
    store.SetString("wide", "1|5|260|1|");
    EXPECT_EQ(system->LoadMission("wide")->at(1).iconID, 4);
}

TEST(UserDataPromoTest, CurrentStarterOfferIsCappedAtTheLastRecord)
{
    UserData d;
    const ConfigRecommend* table = ConfigManager::instance().configRecommend_Starter_FUser();
    ASSERT_NE(table, nullptr);
    const int32_t n = static_cast<int32_t>(table->GetAllConfig().size());
    ASSERT_GT(n, 1);
    d.curPromo(n + 5);
    EXPECT_EQ(d.curPromo_, n + 5); // the stored value is kept
    EXPECT_EQ(d.curPromo(), n - 1);
    d.curPromo(n - 2);
    EXPECT_EQ(d.curPromo(), n - 2);
}

TEST(UserDataPromoTest, NewRepeatCycleResetsEveryOffersLifeTimeEvenWhenUnchanged)
{
    UserData d;
    const ConfigRecommend* table = ConfigManager::instance().configRecommend_Starter_FUser();
    ASSERT_NE(table, nullptr);
    for (const RecommendRecord& row : table->GetAllConfig())
        row.lifeTime_change = true;
    d.curPromoRepeat(d.curPromoRepeat());
    for (const RecommendRecord& row : table->GetAllConfig())
        EXPECT_FALSE(row.lifeTime_change);
    d.curPromoRepeat(3);
    EXPECT_EQ(d.curPromoRepeat(), 3);
}

TEST(UserDataPiggyBankTest, GoldIsStepsTimesRateCappedPerLevel)
{
    const ConfigPiggyBankInfo* table = ConfigManager::instance().configPiggyBankInfo();
    ASSERT_NE(table, nullptr);
    const ConfigPiggyBankRecord* row = table->GetPiggyBankInfoByLevel(1);
    ASSERT_NE(row, nullptr);
    ASSERT_GT(row->GoldPerStep, 0);
    UserData d;
    d.piggyBank_PigLevel = 1;
    d.piggyBank_CurStep = 3;
    EXPECT_EQ(d.piggyBank_CurGoldAmount(), 3 * row->GoldPerStep);
    d.piggyBank_CurStep = row->GoldMax / row->GoldPerStep + 5;
    EXPECT_EQ(d.piggyBank_CurGoldAmount(), row->GoldMax);
    // A step count that would overflow the product still gives the cap.
    d.piggyBank_CurStep = 2147483647;
    EXPECT_EQ(d.piggyBank_CurGoldAmount(), row->GoldMax);
    // A level beyond the table uses the last row.
    const ConfigPiggyBankRecord* last = table->GetPiggyBankInfoByLevel(100000);
    ASSERT_NE(last, nullptr);
    d.piggyBank_PigLevel = 100000;
    d.piggyBank_CurStep = 1;
    EXPECT_EQ(d.piggyBank_CurGoldAmount(), std::min(last->GoldPerStep, last->GoldMax));
}

TEST(UserDataJsonTest, CompareDialogCopyGetsTheServerValues)
{
    const auto node = nlohmann::json::parse(R"({
        "gameMoney": "777", "payMoney": "55", "level": 12, "xp": "30", "langUse2": 3,
        "inventory": [{"key": 4, "value": 2}, {"key": 4, "value": 5}],
        "armor": [{"key": 3, "InfoArmor": {"level": 2, "durability": 150}}],
        "inventoryBoostItem": [{"key": 1, "value": 6}],
        "usedGiftCode": ["A", "B"], "numOfFreeSpin": [1, 0, 2],
        "lastTimeOpenPromoPack": 1234.9, "sensitivity": "1.5",
        "isEnableSoundBG": "FALSE", "isAutoBuyAmmo": "", "isRate5OK": "yes"
    })");
    UserData copy;
    UserData::ToUserData(node, copy);
    EXPECT_EQ(copy.gameMoney, 777);
    EXPECT_EQ(copy.payMoney, 55);
    EXPECT_EQ(copy.level, 12);
    EXPECT_EQ(copy.XP, 30);
    EXPECT_EQ(copy.langUse, 3);
    EXPECT_EQ(copy.inventory, (std::map<int32_t, int32_t>{{4, 5}})); // a later entry replaces
    EXPECT_EQ(copy.armor.at(3).level, 2);
    EXPECT_EQ(copy.armor.at(3).durability, 150);
    EXPECT_EQ(copy.inventoryBoostItem.size(), 8u); // every boost present, stored ones set
    EXPECT_EQ(copy.inventoryBoostItem.at(1), 6);
    EXPECT_EQ(copy.inventoryBoostItem.at(0), 0);
    EXPECT_EQ(copy.usedGiftCode, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(copy.numOfFreeSpin, (std::vector<int32_t>{1, 0, 2}));
    EXPECT_EQ(copy.lastTimeOpenPromoPack, 1234);
    EXPECT_FLOAT_EQ(copy.sensitivity, 1.5f);
    EXPECT_FALSE(copy.isEnableSoundBG);
    EXPECT_FALSE(copy.isAutoBuyAmmo); // empty text
    EXPECT_TRUE(copy.isRate5OK);      // any other text
}

TEST(UserDataJsonTest, AbsentMembersKeepTheirValuesButTheFloorsAlwaysRun)
{
    UserData d;
    d.inventory = {{1, 3}};
    d.gameMoney = -20;
    d.CurMissionSniper = 0;
    d.payMoney = 9;
    d.ToThis(nlohmann::json::object());
    EXPECT_EQ(d.inventory, (std::map<int32_t, int32_t>{{1, 3}}));
    EXPECT_EQ(d.gameMoney, 0);
    EXPECT_EQ(d.CurMissionSniper, 1);
    EXPECT_EQ(d.payMoney, 9);

    d.ToThis(nlohmann::json::parse(R"({"inventory": [], "payMoney": "lots", "firstTimePlayAR": 2,
                                       "level": "1.5", "gameMoney": "-4"})"));
    EXPECT_TRUE(d.inventory.empty());
    EXPECT_EQ(d.payMoney, 9); // a balance that does not read is kept, not zeroed
    EXPECT_FALSE(d.firstTimePlayAR);
    EXPECT_EQ(d.level, 0); // an int that is not one reads as 0
    EXPECT_EQ(d.gameMoney, 0);
}

} // namespace
