/*
 * Exercises the player record three ways: as freshly constructed, through its lazily loaded
 * mission map, and through the JSON reader. The reader is entered either by ToUserData, which
 * fills a separate copy, or by ToThis, which fills the record it is called on and, for the live
 * one, also updates the central object. Tests on the fixture class share its store and central
 * object, while the plain ones build a lone record. The promo and piggy bank tests take their
 * expected values from the tables of the ConfigManager singleton, so they hold for whatever rows
 * are loaded.
 */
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
#include "game/profile/EventStatics.h"
#include "game/profile/ProfileSave.h"
#include "game/profile/UserData.h"
#include "tests/game/core/KSystemFixture.h"

namespace {

// Each default is spelled out because an absent JSON member leaves its field untouched, so a value
// set at construction survives a load that does not mention it.
TEST(UserDataTest, NewRecordHoldsTheValuesOfAPlayerWhoDidNothingYet)
{
    // The record is const and the mission map is checked further down through the _dicMission
    // field, because calling dicMission() would create the very map whose absence is being tested.
    const UserData d;
    EXPECT_EQ(d.numOfFreeSpin, (std::vector<int32_t>{2, 2, 2}));
    EXPECT_EQ(d.lastTimeFreeSpin, (std::vector<int64_t>{0, 0, 0}));
    // Unlike the other spin lists, which start with three entries, this one starts with none, so
    // code that indexes it must first check its size.
    EXPECT_TRUE(d.remainFreeSpinTime.empty());
    EXPECT_EQ(d.playFreeSpinCounter, (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(d.playGoldSpinCounter, (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(d.getRewardsFriendsInfo, (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(d.sensitivity, 1.0f);

    // The name travels with the value so that a failure in the shared loop below tells which
    // member broke.
    struct IntCase
    {
        const char* name;
        int32_t value, expected;
    };
    // Three kinds of start value appear here: -1, 1 for values that count from one, and 0 for
    // balances and the like. Swapping 0 and -1 matters, since 0 can be a real index.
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
    // The first-time and new-feature flags start true and are cleared later, so a record that lost
    // these defaults would look like that of a returning player.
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
class UserDataWithSystemTest : public KSystemFixture
{};

// The accessor creates the map on the first call and hands out a reference to the stored one, so
// callers may edit it in place.
TEST_F(UserDataWithSystemTest, MissionMapIsCreatedOnFirstReadAndThenKept)
{
    UserData d;
    // The fixture's store holds no mission text at this point, so the first read starts from an
    // empty map.
    std::map<int32_t, MisssionInfo>& first = d.dicMission();
    EXPECT_TRUE(first.empty());
    first[3] = MisssionInfo{12, 1, 3};
    // Comparing addresses proves that the second call neither reloads nor copies the map. The
    // entry written through the first reference must then be visible through the next call.
    EXPECT_EQ(&d.dicMission(), &first);
    EXPECT_EQ(d.dicMission().at(3).battleInfoID, 12);
}

// The text is a run of four-field groups: key, battle, icon, position. In this sample 4|12|2|4 is
// battle 12 with icon 2 at position 4, and 7|15|0|7 is battle 15 with icon 0 at position 7.
TEST_F(UserDataWithSystemTest, MissionMapIsLoadedFromTheStoreAndRoundTrips)
{
    // Positions are brought into line with the battle table as they are read.
    const MisssionInfo a = MisssionInfo::FromStored(12, 2, 4);
    // The expected entries are built with FromStored from the same numbers as the text, so the
    // lookups below use the corrected positions and not the raw 4 and 7.
    const MisssionInfo b = MisssionInfo::FromStored(15, 0, 7);
    // Two missions at one position would collapse into one map entry, and the size check of 2
    // below would then fail for the wrong reason.
    ASSERT_NE(a.idPosition, b.idPosition);
    // The text has to be in the store before the first dicMission() call, because the map is
    // loaded once and then kept.
    store.SetString("dicMissionV2", "4|12|2|4|7|15|0|7|");
    UserData d;
    const auto& missions = d.dicMission();
    ASSERT_EQ(missions.size(), 2u);
    EXPECT_EQ(missions.at(a.idPosition).battleInfoID, 12);
    EXPECT_EQ(missions.at(a.idPosition).iconID, 2);
    EXPECT_EQ(missions.at(b.idPosition).battleInfoID, 15);

    // The map is saved under another key and then moved to the one the record reads, so the second
    // load works on text that SaveMission wrote and not on the handwritten sample.
    SaveMission("copy", missions);
    store.SetString("dicMissionV2", store.GetString("copy"));
    // A new record is needed here, since the first one already holds its map and would not look at
    // the store again.
    UserData again;
    EXPECT_EQ(again.dicMission().size(), 2u);
    EXPECT_EQ(again.dicMission().at(b.idPosition).battleInfoID, 15);
}

TEST_F(UserDataWithSystemTest, StoredMissionTextEdgeCases)
{
    // A missing key and an empty text are different results: the first gives no value at all, the
    // second a map that is present but has no entries.
    EXPECT_FALSE(LoadMission("missing").has_value());
    store.SetString("empty", "");
    ASSERT_TRUE(LoadMission("empty").has_value());
    EXPECT_TRUE(LoadMission("empty")->empty());
    // A damaged text gives no missions (the map makes new ones) rather than a wrong map.
    store.SetString("bad", "4|12|2|4|7|x|0|7|");
    // Only the second group is damaged, with x where a battle number belongs, yet the intact first
    // group is dropped too. The result is present and empty, the same as for an empty text.
    ASSERT_TRUE(LoadMission("bad").has_value());
    EXPECT_TRUE(LoadMission("bad")->empty());
}

// One node is read twice, first into a detached copy and then into the live record, to show which
// effects reach beyond the record itself.
TEST_F(UserDataWithSystemTest, ReaderFillsTheCollectionsAndTheCentralObjectFollows)
{
    const auto node = nlohmann::json::parse(R"({
        "dicMission": [
            {"key": 0, "MisssionInfo": {"battleInfoID": 1, "iconID": 2, "idPosition": 5}},
            {"key": 1, "MisssionInfo": {"battleInfoID": 12, "iconID": 2, "idPosition": 5}},
            {"key": 2, "MisssionInfo": {"battleInfoID": 12, "iconID": 3, "idPosition": 6}}],
        "EndlessGunUsed": [{"key": 5, "value": 3}],
        "questMissionData": [{"key": 7, "QuestData": {"questId": 7, "questType": 2, "rewarded": "true"}}],
        "dailyQuestData": [{"QuestData": {"questType": 4, "money": 100, "gold": 2, "diffculty": 1}}],
        "boughtRecommendPack": [{"key": 1, "value": [{"key": 10, "value": [3, 4]}]}],
        "gunSkinInfo": [{"key": "AK47", "value": 1}],
        "gunSkinData": [{"key": "AK47", "value": {"GunID": 10, "CurrentIndex": 0,
                         "PartInfo": [{"key2": 1, "value2": 4}, {"key2": 1, "value2": 3}]}}],
        "lazyeventtokens": "42",
        "countryCode2": "VN", "FriendInvited": "a;;b;",
        "inventoryBoostItem": [{"key": 4, "value": 1}]
    })");
    // The event name and form are static and outlive this test, so the earlier values are kept
    // here and put back on the last lines.
    const std::string savedName = EventStatics::currentEventCodeName;
    const int32_t savedForm = EventStatics::Form;
    // The node's member lazyeventtokens begins with this event name, so the name must be set
    // before the node is read for the 42 tokens to be found.
    EventStatics::currentEventCodeName = "lazyevent";
    EventStatics::Form = 1;

    UserData copy;
    // The copy has to be read before the live record. ToThis sets the country flag and the invite
    // list on the central object, and after that the two checks below could no longer show that
    // the copy left them alone.
    UserData::ToUserData(node, copy);
    EXPECT_EQ(copy.lazyEventTokens, 42);
    EXPECT_FALSE(system->isLoadedCountry); // a copy for comparison changes only itself
    EXPECT_TRUE(system->listToInviteByUniqueId.empty());

    UserData& u = system->userData;
    u.ToThis(node);
    EXPECT_TRUE(system->isLoadedCountry);
    // The text a;;b; is split at the semicolons and empty pieces are dropped, so neither the
    // doubled nor the trailing separator adds a blank friend.
    EXPECT_EQ(system->listToInviteByUniqueId, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(system->inventoryLoggers.contains(4)); // a history for the held DoubleGold
    EXPECT_EQ(u.countryCode, "VN");
    EXPECT_EQ(u.lazyEventTokens, 42);
    // Battle 1 and below are skipped; a later mission at the same position wins.
    ASSERT_EQ(u.dicMission().size(), 1u);
    // Icons 2 and 3 both belong to battle 12. The node lists them at positions 5 and 6, but both
    // land on the same key, and the entry read last, with icon 3, stays.
    EXPECT_EQ(u.dicMission().begin()->second.iconID, 3);
    // The key is worked out from the battle, so the idPosition values in the node have no say in
    // where the mission ends up.
    EXPECT_EQ(u.dicMission().begin()->first, MisssionInfo::FromBattle(12).idPosition);
    EXPECT_TRUE(u.EndlessGunUsed.empty());
    // The old form holds a single number per key. It is moved into the newer map as the first of
    // two values, so 5 with 3 becomes 5 with {3, 0}, and the old map is left empty.
    EXPECT_EQ(u.EndlessGunUsed_v2, (std::map<int32_t, std::vector<int32_t>>{{5, {3, 0}}}));
    ASSERT_TRUE(u.questMissionData.has_value());
    EXPECT_EQ(u.questMissionData->at(7).questType, 2);
    // The flag arrives as the text "true" and not as a JSON boolean, and the reader has to accept
    // that.
    EXPECT_TRUE(u.questMissionData->at(7).rewarded);
    ASSERT_EQ(u.dailyQuestData.size(), 1u);
    // The member names in the node differ from the fields: money fills rewardMoney, and diffculty,
    // spelled that way in the data, fills difficulty. Correcting the spelling on one side only
    // would lose the value.
    EXPECT_EQ(u.dailyQuestData[0].rewardMoney, 100);
    EXPECT_EQ(u.dailyQuestData[0].difficulty, 1);
    EXPECT_EQ(u.boughtRecommendPack.at(1).at(10), (std::vector<int32_t>{3, 4}));
    // Pieces of one index add up; the old AK47 skin offer then adds one piece and shows it.
    EXPECT_EQ(u.gunSkinData.at("AK47").GetPart(1), 8);
    // The node gives 4 + 3 = 7 pieces for index 1 and the offer under gunSkinInfo adds one more,
    // making the 8 checked above. The same offer moves the shown skin from the node's 0 to 1.
    EXPECT_EQ(u.gunSkinData.at("AK47").CurrentIndex, 1);
    EXPECT_TRUE(u.gunSkinData.contains("MP5")); // the other guns start from their defaults

    EventStatics::currentEventCodeName = savedName;
    EventStatics::Form = savedForm;
}

// The setter stores what it is given and the getter limits it to the last valid index, so a
// shorter table never yields an index past its end.
TEST(UserDataPromoTest, CurrentStarterOfferIsCappedAtTheLastRecord)
{
    UserData d;
    const ConfigRecommend* table = ConfigManager::instance().configRecommend_Starter_FUser();
    ASSERT_NE(table, nullptr);
    const int32_t n = static_cast<int32_t>(table->GetAllConfig().size());
    // At least two rows are needed so that n - 2 is a valid index and differs from the capped
    // result n - 1.
    ASSERT_GT(n, 1);
    d.curPromo(n + 5);
    // With ten rows, for example, 15 is stored and 9 is returned. Code that reads curPromo_
    // directly therefore gets an unlimited value.
    EXPECT_EQ(d.curPromo_, n + 5); // the stored value is kept
    EXPECT_EQ(d.curPromo(), n - 1);
    d.curPromo(n - 2);
    EXPECT_EQ(d.curPromo(), n - 2);
}

// The life-time marks sit on the shared table rows and can be changed through const references, so
// setting the cycle on one record affects everyone who reads that table.
TEST(UserDataPromoTest, NewRepeatCycleResetsEveryOffersLifeTimeEvenWhenUnchanged)
{
    UserData d;
    const ConfigRecommend* table = ConfigManager::instance().configRecommend_Starter_FUser();
    ASSERT_NE(table, nullptr);
    for (const RecommendRecord& row : table->GetAllConfig())
        row.lifeTime_change = true;
    // Passing the current value back shows that the reset does not depend on the number changing.
    // An early return for equal values would break this.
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
    // The rate is used as a divisor below, so a zero in the table has to stop the test here.
    ASSERT_GT(row->GoldPerStep, 0);
    UserData d;
    d.piggyBank_PigLevel = 1;
    d.piggyBank_CurStep = 3;
    EXPECT_EQ(d.piggyBank_CurGoldAmount(), 3 * row->GoldPerStep);
    // This is the number of whole steps that fit under the cap, plus five. With a rate of 10 and a
    // cap of 95 it would be 9 + 5 = 14 steps, worth 140, which is cut to 95.
    d.piggyBank_CurStep = row->GoldMax / row->GoldPerStep + 5;
    EXPECT_EQ(d.piggyBank_CurGoldAmount(), row->GoldMax);
    // A step count that would overflow the product still gives the cap.
    d.piggyBank_CurStep = 2147483647;
    // The step count is the largest 32-bit signed value, so any rate above 1 pushes the product
    // out of that range. The cap must be applied without relying on a wrapped 32-bit result.
    EXPECT_EQ(d.piggyBank_CurGoldAmount(), row->GoldMax);
    // A level beyond the table uses the last row.
    const ConfigPiggyBankRecord* last = table->GetPiggyBankInfoByLevel(100000);
    ASSERT_NE(last, nullptr);
    d.piggyBank_PigLevel = 100000;
    d.piggyBank_CurStep = 1;
    // The smaller of the two is expected because a single step may already be worth more than the
    // last row's cap.
    EXPECT_EQ(d.piggyBank_CurGoldAmount(), std::min(last->GoldPerStep, last->GoldMax));
}

TEST(UserDataJsonTest, CompareDialogCopyGetsTheServerValues)
{
    // Numbers arrive both as text and as JSON numbers, as in "777" beside 12, and some member
    // names differ from their fields: xp fills XP and langUse2 fills langUse.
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
    // The node names one boost, yet the map ends up with eight entries, so lookups of the others
    // give 0 instead of failing.
    EXPECT_EQ(copy.inventoryBoostItem.size(), 8u); // every boost present, stored ones set
    EXPECT_EQ(copy.inventoryBoostItem.at(1), 6);
    EXPECT_EQ(copy.inventoryBoostItem.at(0), 0);
    EXPECT_EQ(copy.usedGiftCode, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(copy.numOfFreeSpin, (std::vector<int32_t>{1, 0, 2}));
    // The fraction is cut off, not rounded: 1234.9 becomes 1234.
    EXPECT_EQ(copy.lastTimeOpenPromoPack, 1234);
    EXPECT_FLOAT_EQ(copy.sensitivity, 1.5f);
    // Upper-case FALSE still counts as false, so the comparison must not depend on letter case.
    EXPECT_FALSE(copy.isEnableSoundBG);
    EXPECT_FALSE(copy.isAutoBuyAmmo); // empty text
    EXPECT_TRUE(copy.isRate5OK);      // any other text
}

// An absent member means no change, whereas the lower limits on cash and on the sniper mission are
// applied after every read, even one from an empty object.
TEST(UserDataJsonTest, AbsentMembersKeepTheirValuesButTheFloorsAlwaysRun)
{
    UserData d;
    d.inventory = {{1, 3}};
    d.gameMoney = -20;
    d.CurMissionSniper = 0;
    d.payMoney = 9;
    // Nothing is supplied, so only the limits act: cash goes from -20 to 0 and the sniper mission
    // from 0 to 1, while the 9 gold and the inventory stay.
    d.ToThis(nlohmann::json::object());
    EXPECT_EQ(d.inventory, (std::map<int32_t, int32_t>{{1, 3}}));
    EXPECT_EQ(d.gameMoney, 0);
    EXPECT_EQ(d.CurMissionSniper, 1);
    EXPECT_EQ(d.payMoney, 9);

    d.ToThis(nlohmann::json::parse(R"({"inventory": [], "payMoney": "lots", "firstTimePlayAR": 2,
                                       "level": "1.5", "gameMoney": "-4"})"));
    // An array that is present but empty clears the collection, in contrast to the absent one
    // above, which left the entry in place.
    EXPECT_TRUE(d.inventory.empty());
    EXPECT_EQ(d.payMoney, 9); // a balance that does not read is kept, not zeroed
    // The flag starts true and the number 2 turns it off, so a nonzero number is not enough to
    // read as true.
    EXPECT_FALSE(d.firstTimePlayAR);
    EXPECT_EQ(d.level, 0); // an int that is not one reads as 0
    EXPECT_EQ(d.gameMoney, 0);
}

} // namespace
