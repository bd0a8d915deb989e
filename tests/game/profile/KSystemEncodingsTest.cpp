// The central object's collection writers and readers over the key-value store.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/kvstore/MemoryKeyValueStore.h"
#include "game/core/KSystem.h"
#include "game/profile/EventStatics.h"
#include "game/profile/ProfileEncodings.h"
#include "game/profile/ProfileSave.h"
#include "game/profile/ProfileText.h"
#include "tests/game/core/KSystemFixture.h"

namespace {

// Adds nothing to the base fixture, which supplies system and store. The loaders that take only a
// key still have to reach that same store, since the tests plant their texts with store.SetString.
class KSystemEncodings : public KSystemFixture
{};

TEST_F(KSystemEncodings, ListsAndArraysWriteTrailingBarsAndReadTheirEdgeCases)
{
    SaveListInt(*system, "list", {5, -2});
    EXPECT_EQ(store.GetString("list"), "5|-2|");
    EXPECT_EQ(LoadListInt("list"), (std::vector<int32_t>{5, -2}));
    // The empty piece and the non-number are skipped without an error, and the last 7 counts
    // although no bar follows it.
    store.SetString("list", "5||x|7");
    EXPECT_EQ(LoadListInt("list"), (std::vector<int32_t>{5, 7}));
    EXPECT_TRUE(LoadListInt("absent").empty());

    SaveListString(*system, "codes", {"A1", "B2"});
    EXPECT_EQ(store.GetString("codes"), "A1|B2|");
    store.SetString("codes", "A1||B2|");
    EXPECT_EQ(LoadListString("codes"), (std::vector<std::string>{"A1", "B2"}));

    // The array reader returns an optional: an empty text and an absent key both give nothing,
    // where the list reader gives an empty list for an absent key.
    store.SetString("ints", "");
    EXPECT_FALSE(LoadIntArrayData("ints"));
    EXPECT_FALSE(LoadIntArrayData("absent"));
    store.SetString("ints", "7|");
    EXPECT_EQ(LoadIntArrayData("ints"), (std::vector<int32_t>{7}));
    // The first value does not fit in 32 bits, so it shows that the long form keeps its full
    // width.
    SaveLongArrayData(*system, "longs", {638000000000000000, -1});
    EXPECT_EQ(store.GetString("longs"), "638000000000000000|-1|");
    // A third is written with seven significant digits, and 12.5 gets no padding zeros.
    SaveFloatArrayData(*system, "floats", {1.0f / 3.0f, 12.5f});
    EXPECT_EQ(store.GetString("floats"), "0.3333333|12.5|");
    SaveBoolArrayData(*system, "flags", {true, false});
    EXPECT_EQ(store.GetString("flags"), "True|False|");
    EXPECT_EQ(LoadBoolArrayData("flags"), (std::vector<bool>{true, false}));
}

TEST_F(KSystemEncodings, PairMapsAreAbsentForAnAbsentKeyAndRefuseRepeatedKeys)
{
    // An empty map is written as an empty text under a present key. It reads back as an empty map,
    // not as nothing, so callers can tell "saved empty" from "never saved".
    SaveDictionaryIntInt(*system, "map", {});
    EXPECT_EQ(store.GetString("map"), "");
    ASSERT_TRUE(LoadDictionaryIntInt("map"));
    EXPECT_TRUE(LoadDictionaryIntInt("map")->empty());
    EXPECT_FALSE(LoadDictionaryIntInt("absent"));

    // A pair counts only when a bar follows its value. In "1|2|3|" the key 3 has no value and is
    // dropped, leaving {1, 2}.
    const struct
    {
        const char* text;
        std::map<int32_t, int32_t> read;
    } table[] = {
        {"1|2|3|4", {{1, 2}}}, // without the trailing bar the last pair is lost
        {"1|2|3|4|", {{1, 2}, {3, 4}}},
        {"1|2|3|", {{1, 2}}},
    };
    for (const auto& row : table) {
        store.SetString("map", row.text);
        EXPECT_EQ(LoadDictionaryIntInt("map"), row.read) << row.text;
    }
    // Key 1 comes twice, with 2 and then 3. The reader throws instead of picking one of them.
    store.SetString("map", "1|2|1|3|");
    EXPECT_THROW(LoadDictionaryIntInt("map"), ProfileTextError);

    SaveDictionaryStringString(*system, "ab", {{"ItemPrice", "B"}, {"StarterPack", "A"}});
    EXPECT_EQ(store.GetString("ab"), "ItemPrice|B|StarterPack|A|");
    SaveDictionaryIntLong(*system, "times", {{3, 638000000000000001}});
    EXPECT_EQ(store.GetString("times"), "3|638000000000000001|");
    // Inside an entry a colon follows the key and each number, and the bar closes the entry: key 4
    // with 7 and 0 gives "4:7:0:|".
    SaveDictionaryIntIntArray(*system, "endless", {{4, {7, 0}}});
    EXPECT_EQ(store.GetString("endless"), "4:7:0:|");
    EXPECT_EQ(LoadDictionaryIntIntArray("endless"), (std::map<int32_t, std::vector<int32_t>>{{4, {7, 0}}}));
    // The armor record is flattened into the bar-separated row, so each entry takes three pieces:
    // the key and the record's two numbers.
    SaveDictionaryIntInfoArmor(*system, "armor", {{2, InfoArmor{3, 140}}});
    EXPECT_EQ(store.GetString("armor"), "2|3|140|");

    // A key of another type is no collection: the strict readers refuse it.
    store.SetInt("number", 5);
    EXPECT_THROW(LoadDictionaryIntInt("number"), ProfileTextError);
    EXPECT_THROW(LoadListInt("number"), ProfileTextError);
}

TEST_F(KSystemEncodings, TheBoostReaderFillsTheGivenMapAndLeavesItForNothing)
{
    std::map<int32_t, int32_t> boosts{{0, 0}, {1, 0}, {4, 0}};
    LoadDictionaryBoost(boosts, "absent");
    EXPECT_EQ(boosts, (std::map<int32_t, int32_t>{{0, 0}, {1, 0}, {4, 0}}));
    // Only the keys named in the text change: 1 becomes 3 and 4 becomes 2, while 0 keeps the value
    // it had.
    store.SetString("boosts", "1|3|4|2|");
    LoadDictionaryBoost(boosts, "boosts");
    EXPECT_EQ(boosts, (std::map<int32_t, int32_t>{{0, 0}, {1, 3}, {4, 2}}));
}

TEST_F(KSystemEncodings, FlagMapsQuestsAndLootBoxes)
{
    // The reader takes "false" in lower case as well as "True", while the writers use the
    // capitalised form.
    store.SetString("active", "3:True|4:false|");
    EXPECT_EQ(LoadAchievementActive("active"), (std::map<int32_t, bool>{{3, true}, {4, false}}));
    SaveAchievementData(*system, "data", {{3, 12}});
    EXPECT_EQ(store.GetString("data"), "3:12|");
    SaveQuestReceivedStatus(*system, "received", {{7, true}});
    EXPECT_EQ(store.GetString("received"), "7:True|");

    // The quest id appears twice, as the map key before the colon and as the record's first field.
    // The other fields follow in the argument order of createQuestData, so 7 is idObject and 50
    // the money reward.
    SaveQuestMissionData(*system, "quests", {{4, QuestData::createQuestData(4, 1, 10, 3, 2, 7, 50, true, 0)}});
    EXPECT_EQ(store.GetString("quests"), "4:4;1;10;3;2;7;50;True;0|");
    const std::map<int32_t, QuestData> quests = LoadQuestMissionData("quests");
    ASSERT_EQ(quests.count(4), 1u);
    EXPECT_EQ(quests.at(4).idObject, 7);
    EXPECT_EQ(quests.at(4).rewardPaymentMoney, 50);
    EXPECT_TRUE(quests.at(4).rewarded);

    // "null" stands for an empty slot. It keeps its place in the list, so the box after it stays
    // at index 1 and the text survives a load and a save unchanged.
    store.SetString("boxes", "null|2;600;1|");
    const std::vector<std::optional<LootBox>> boxes = LoadLootBoxData("boxes");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_FALSE(boxes[0]);
    ASSERT_TRUE(boxes[1]);
    EXPECT_EQ(boxes[1]->Type_, 2);
    EXPECT_EQ(boxes[1]->TimeOpen, 600);
    EXPECT_EQ(boxes[1]->Status, 1);
    SaveLootBoxData(*system, "boxes", boxes);
    EXPECT_EQ(store.GetString("boxes"), "null|2;600;1|");
}

TEST_F(KSystemEncodings, TaskListsCarryTheCurrentProfilesFlags)
{
    // Two flags come before the tasks: 1 for the claimed big reward, 0 for the new feature.
    // Loading returns the tasks but stores the flags in system->userData. An absent key throws
    // here, unlike in the plain lists.
    store.SetString("daily", "1:0:");
    EXPECT_TRUE(LoadDailyQuestData(*system, "daily").empty());
    EXPECT_TRUE(system->userData.dailyQuestClaimedBigReward);
    EXPECT_FALSE(system->userData.dailyQuestNewFeature);
    EXPECT_THROW(LoadDailyQuestData(*system, "absent"), ProfileTextError);

    system->userData.eventQuestClaimedBigReward = false;
    system->userData.eventQuestNewFeature = true;
    SaveEventQuestData(*system, "event", {EventQuestData::createEventQuestData(4, 20, 1, 10, 3, 2, 100, 5, 1, 0)});
    EXPECT_EQ(store.GetString("event"), "0:1:4;20;1;10;3;2;100;5;1;0|");
    // Cleared after the save, so the true expected below can only come from the "0:1:" prefix of
    // the stored text.
    system->userData.eventQuestNewFeature = false;
    const std::vector<EventQuestData> tasks = LoadEventQuestData(*system, "event");
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].descriptionId, 20);
    EXPECT_EQ(tasks[0].rewardGold, 5);
    EXPECT_TRUE(system->userData.eventQuestNewFeature);
}

TEST_F(KSystemEncodings, MiniEventWeeksAndOfferPacks)
{
    // The fields are written as token, ticket, buytime, a flag and two collections. An empty
    // collection is written as "null" and must read back as empty.
    MiniEventStoreData week;
    week.token = 5;
    week.ticket = 2;
    week.buytime = 100;
    SaveMiniEventData(*system, "mini", {week});
    EXPECT_EQ(store.GetString("mini"), "5;2;100;0;null;null|");
    system->userData.crossbowminieventdata.clear();
    LoadMiniEventData(*system, "mini");
    ASSERT_EQ(system->userData.crossbowminieventdata.size(), 1u);
    EXPECT_EQ(system->userData.crossbowminieventdata[0].buytime, 100);
    EXPECT_TRUE(system->userData.crossbowminieventdata[0].rankclaimed.empty());
    EXPECT_TRUE(system->userData.crossbowminieventdata[0].timenextfree.empty());
    // An absent key leaves the weeks as they are; an emptied list stays empty.
    LoadMiniEventData(*system, "none");
    EXPECT_EQ(system->userData.crossbowminieventdata.size(), 1u);
    // Saving no weeks still leaves the key present, so the next load empties the list instead of
    // keeping the old week.
    SaveMiniEventData(*system, "mini", {});
    LoadMiniEventData(*system, "mini");
    EXPECT_TRUE(system->userData.crossbowminieventdata.empty());

    // A comma follows the inner key and each of its numbers, a semicolon closes the inner entry
    // and a bar the outer one. Key 3 has no inner entries: it is written as "3:|" but dropped on
    // reading, so the round trip is not exact.
    SaveDictionaryRecommendInfo(*system, "packs", {{2, {{10, {1, 2}}}}, {3, {}}});
    EXPECT_EQ(store.GetString("packs"), "2:10,1,2,;|3:|");
    EXPECT_EQ(LoadDictionaryRecommendInfo("packs"),
              (std::map<int32_t, std::map<int32_t, std::vector<int32_t>>>{{2, {{10, {1, 2}}}}}));
}

} // namespace

namespace {

// The blob keys of the current event's entries follow its code number.
TEST(EventBlobKeys, FollowTheEventsCodeNumberInBothNumberings)
{
    // The keys are static values computed from these two codes. ReInitAllStaticVariables has to
    // run after the codes change, or the keys still belong to the previous event.
    EventStatics::currentEventCodeNumer = 7;
    EventStatics::currentMonkeyEventCodeNumer = 4;
    LazyEventController::ReInitAllStaticVariables();
    using L = LazyEventController;
    // The newer numbering gives each event 30 keys, the obsolete one 20. For event 7 the token key
    // is 1000211 in the first and 34141 in the second.
    EXPECT_EQ(L::crtUserDataEventTokenCodeNumber, 1000000 + 30 * 7 + 1);
    EXPECT_EQ(L::crtUserDataEventTokenCodeNumber_Obsolete, 34000 + 20 * 7 + 1);
    EXPECT_EQ(L::crtUserDataEventQuestDataNewFeatureCodeNumber, 1000000 + 30 * 7 + 9);
    EXPECT_EQ(L::crtUserDataEventCDNSuffix, 1000000 + 30 * 7 + 15);
    EXPECT_EQ(L::crtUserDataEventCDNSuffix_Obsolete, 34000 + 20 * 7 + 15);
    EXPECT_EQ(L::crtUserDataEventBattlePassTokenCodeNumber, 1000000 + 30 * 7 + 20);
    EXPECT_EQ(L::crtUserDataMiniEventStoreDataCodeNumber, 39000 + 4);
    // The codes and the keys are process-wide, so both are put back to event 0; without the second
    // call the keys would stay at event 7 for later tests.
    EventStatics::currentEventCodeNumer = 0;
    EventStatics::currentMonkeyEventCodeNumer = 0;
    LazyEventController::ReInitAllStaticVariables();
}

} // namespace
