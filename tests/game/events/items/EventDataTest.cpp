// The item-collection event's definition and its drop roll, and the gun-skin effect description.
#include <gtest/gtest.h>

#include "EventItemsFixture.h"
#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/random/Random.h"
#include "game/core/KSystem.h"
#include "game/events/items/EventController.h"
#include "game/events/items/EventData.h"
#include "game/profile/EventStatics.h"

// Checks how EventData reads a definition, how EventController rolls a drop, and which tables
// EventStatics builds from an effect description. The parsing tests pass text straight to
// EventData, with dates counted from today so that they hold on any day. The drop tests give such
// data to a controller in a bare world, script the random draw and read the gain from the
// profile's eventItems. The effect tests load JSON into static tables, which outlive a test, so
// their fixture empties the shared map before and after each one.
TEST(ItemEventDefinition, NoTextOrNoEventGivesAnInactiveEvent)
{
    // Quotes and blanks around noevent make no difference, and text that is not JSON, or is JSON
    // without an object at its root, ends as an inactive event too.
    for (const char* text : {"noevent", "\"noevent\"", "  \"noevent\"\n", "", "{not json", "[1, 2]"})
        EXPECT_FALSE(EventData(std::optional<std::string>(text)).isActive) << text;
    EXPECT_FALSE(EventData(std::nullopt).isActive);
    EXPECT_TRUE(EventData().isActive) << "the empty record stands for a running event";
}

TEST(ItemEventDefinition, RowsTakeTheirReceivedKeysAndCountTheLastRowsItem)
{
    const EventData data(ItemEventDefinition());
    ASSERT_TRUE(data.isActive);
    ASSERT_EQ(data.requireList.size(), 3u);
    // A received key is the row's item id plus a letter for its position, so rows 0, 1 and 2 of
    // "pumpkin" give A, B and C and stay apart although they share one item.
    EXPECT_EQ(data.requireList[0].vitualIDEventItem, "pumpkinA");
    EXPECT_EQ(data.requireList[1].vitualIDEventItem, "pumpkinB");
    EXPECT_EQ(data.requireList[2].vitualIDEventItem, "pumpkinC");
    EXPECT_EQ(data.requireList[1].numberEventItem, 5);
    EXPECT_EQ(data.requireList[1].rewardType, eEventReward::NeverRepair);
    EXPECT_EQ(data.requireList[1].numberReward, 3);
    EXPECT_EQ(data.currentIdEventItem, "pumpkin");
    // Rows of different items still count the last row's item.
    std::string mixed = ItemEventDefinition();
    // rfind reaches only the last row's id, so rows 0 and 1 keep "pumpkin" and row 2 alone becomes
    // "candy".
    mixed.replace(mixed.rfind("pumpkin"), 7, "candy");
    const EventData two(mixed);
    EXPECT_EQ(two.currentIdEventItem, "candy");
    EXPECT_EQ(two.requireList[0].idEventItem, "pumpkin");
    EXPECT_EQ(two.requireList[2].vitualIDEventItem, "candyC");
    EXPECT_FLOAT_EQ(data.droppingRate, 100.0f);
    EXPECT_EQ(data.eventItemIcon, "https://standpoint.games/ev/item.png");
}

TEST(ItemEventDefinition, ADateStandsForTheFirstMomentOfItsDay)
{
    // Exchanging ends today: the event is already over during the whole of today.
    EXPECT_FALSE(EventData(ItemEventDefinition(0, 0)).isActive);
    // An end date of tomorrow means the midnight that begins tomorrow, which is still ahead for
    // the whole of today.
    EXPECT_TRUE(EventData(ItemEventDefinition(0, 1)).isActive);
    // Not started before its start day; a broken date never opens it.
    std::string later = ItemEventDefinition();
    // Yesterday's date occurs only as the start date, so find cannot hit one of the end dates; 10
    // is the length of "yyyy/MM/dd".
    later.replace(later.find(LocalDay(-1)), 10, LocalDay(1));
    EXPECT_FALSE(EventData(later).isActive);
    std::string broken = ItemEventDefinition();
    broken.replace(broken.find(LocalDay(-1)), 10, "2026-12-01");
    EXPECT_FALSE(EventData(broken).isActive);
    // The shape is right but February has no 30th day, so the parser must check the calendar as
    // well as the slashes.
    EXPECT_FALSE(EventData::ParseDate("2026/02/30").has_value());
}

class DropRoll : public ::testing::Test
{
protected:
    // Each override is declared after the object it refers to and so is destroyed before it. The
    // world goes before the store override, so its objects are torn down while the memory store is
    // still in place.
    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    engine::World world;
    engine::RandomStream stream;
    engine::ScopedRandomOverride randomOverride{stream};
    KSystem* system = nullptr;
    EventController* controller = nullptr;

    void SetUp() override
    {
        system = world.CreateObject("KSystem")->AddComponent<KSystem>();
        system->userData = UserData{};
        controller = world.CreateObject("EventController")->AddComponent<EventController>();
    }
    // operator[] adds a missing key with 0, so reading before the first drop gives 0.
    int32_t Collected() { return system->userData.eventItems["pumpkin"]; }
};

TEST_F(DropRoll, TheDrawIsComparedWithTheRateInclusively)
{
    struct Case
    {
        const char* rate;
        double draw;
        bool drops;
    };
    // An item drops when draw <= rate: at 12.5 a draw of 12.5 drops and 12.6 does not. For the
    // same reason a rate of 0 still drops on a draw of exactly 0.0.
    for (const Case c : {Case{"0", 0.0, true}, Case{"0", 0.01, false}, Case{"100", 99.99, true},
                         Case{"12.5", 12.5, true}, Case{"12.5", 12.6, false}}) {
        controller->SetData(EventData(ItemEventDefinition(2, 3, c.rate)));
        // The profile is carried from case to case, so the gain is measured as a difference.
        const int32_t before = Collected();
        stream.Script({c.draw});
        EXPECT_EQ(controller->DropEventItem(), c.drops) << c.rate << " at " << c.draw;
        EXPECT_EQ(Collected() - before, c.drops ? 1 : 0);
    }
}

TEST_F(DropRoll, NothingDropsFromTheDropEndDayOnOrWithoutARunningEvent)
{
    // Dropping ends today while exchanging runs three more days, so the event is still active. The
    // rate is 100 and the draw 0.0, so only the drop end date can refuse the item.
    controller->SetData(EventData(ItemEventDefinition(0, 3)));
    stream.Script({0.0});
    EXPECT_FALSE(controller->DropEventItem());
    controller->SetData(EventData(std::optional<std::string>("noevent")));
    stream.Script({0.0});
    EXPECT_FALSE(controller->DropEventItem());
    EXPECT_EQ(Collected(), 0);
}

// ---------------------------------------------------------------- gun-skin effects

class SkinEffects : public ::testing::Test
{
protected:
    void SetUp() override { EventStatics::skinEffectDataInfo.clear(); }
    void TearDown() override { EventStatics::skinEffectDataInfo.clear(); }
    static std::string Bundle(const std::string& file)
    {
        // find is used because operator[] would insert the missing name and spoil the size check
        // on the map.
        const auto found = EventStatics::skinEffectDataInfo.find(file);
        return found == EventStatics::skinEffectDataInfo.end() ? std::string("<none>") : found->second;
    }
};

TEST_F(SkinEffects, EachKindOfEffectNamesTheSkinBundleOfItsResources)
{
    EventStatics::DoLoadAffectResourceConfig(R"({
     "FLAME_BULLET_INFOS": [{"key": "FlameThrower", "value": [2, 3]}, {"key": "MGL", "value": [4]},
                            {"key": "Sound Breaker", "value": [1]}],
     "TRAIL_BULLET_INFOS": [{"key": "AC12", "value": [6]}],
     "SOUNDBREAKER_LIGHT": [{"key": "Sound Breaker", "value": ["DataEvents/Textures/Light_0;1:2:3", "empty",
                            "empty", "empty", "empty", "DataEvents/Textures/Light_5;255:128:0"]}],
     "CUBE_BULLET_INFOS": [{"key": "AC12", "value": ["7", "x"]}],
     "CIFI_EFFECT_INFOS": [{"key": "Laser", "value": [8]}],
     "RING_MATERIAL_INFOS": [{"key": "Sound Breaker", "value": [9]}],
     "BODY_EFFECT_INFOS": [{"key": "MGL", "value": ["Guns/x/EF_Zero", "Guns/{0}/Skins/BodyEffects/EF_One&MGL",
                            "Guns/Broken/"]}]
    })");
    EXPECT_EQ(Bundle("EF_Flame_2"), "FlameThrower_2");
    EXPECT_EQ(Bundle("EF_Flame_3"), "FlameThrower_3");
    EXPECT_EQ(Bundle("EF_Flame_4"), "<none>") << "only the flamethrower's and Sound Breaker's flames";
    EXPECT_EQ(Bundle("EF_ShockWave_1"), "Sound Breaker_1");
    // One trail number yields three file names, the plain one and those ending in b and c, and all
    // of them lead to the same bundle.
    for (const char* trail : {"MyTrail_AS50_6", "MyTrail_AS50_6b", "MyTrail_AS50_6c"})
        EXPECT_EQ(Bundle(trail), "AC12_6") << trail;
    EXPECT_EQ(Bundle("Light_5"), "Sound Breaker_5");
    EXPECT_EQ(Bundle("Light_0"), "<none>") << "index 0 is the gun's own look";
    EXPECT_EQ(Bundle("Mat_EF_AC13_7"), "AC12_7");
    EXPECT_EQ(Bundle("8"), "Laser_8");
    EXPECT_EQ(Bundle("IceFog 2_9"), "Sound Breaker_9");
    // The number comes from the position in the list: EF_One stands at index 1 and gives MGL_1,
    // while EF_Zero at index 0 gets no entry.
    EXPECT_EQ(Bundle("EF_One"), "MGL_1");
    EXPECT_EQ(Bundle("EF_Zero"), "<none>");
    // The 11 entries are two flames, one shock wave, three trails, and one each for light, cube,
    // the laser's effect, ring and body.
    EXPECT_EQ(EventStatics::skinEffectDataInfo.size(), 11u) << "an element ending in / names nothing";
    // The "&" rule put the gun's folder in; the not-an-integer skin was skipped.
    ASSERT_EQ(EventStatics::BodyEffectInfo["MGL"].size(), 3u);
    EXPECT_EQ(EventStatics::BodyEffectInfo["MGL"][1], "Guns/MGL/Skins/BodyEffects/EF_One");
    EXPECT_EQ(EventStatics::CubeBulletInfo["AC12"], std::vector<int>{7});
    EXPECT_EQ(EventStatics::RingMaterialInfo["Sound Breaker"], std::vector<int>{9});
}

TEST_F(SkinEffects, ALaterDescriptionReplacesTheTablesButKeepsTheMap)
{
    EventStatics::DoLoadAffectResourceConfig(
        R"({"CUBE_BULLET_INFOS": [{"key": "AC12", "value": [2]}],
            "SOUNDBREAKER_LIGHT": [{"key": "Sound Breaker", "value": ["", "Light_1;1:1:1"]}]})");
    EventStatics::DoLoadAffectResourceConfig(R"({"CUBE_BULLET_INFOS": [{"key": "AC12", "value": [3]}]})");
    EXPECT_EQ(EventStatics::CubeBulletInfo["AC12"], std::vector<int>{3});
    EXPECT_EQ(Bundle("Mat_EF_AC13_2"), "AC12_2") << "the map is only added to";
    // count does not insert, so the check cannot create the key it looks for.
    EXPECT_EQ(EventStatics::SoundBreakerLightInfo.count("Sound Breaker"), 1u)
        << "an absent light key keeps its table";
    EXPECT_TRUE(EventStatics::FlameBulletInfo.empty()) << "other absent keys read as empty";
}

TEST(SkinEffectTexts, TheFilterRules)
{
    struct Case
    {
        const char* in;
        const char* out;
    };
    // The part after a single "&" names a gun, which replaces {0} with its blanks removed: "Sound
    // Breaker" becomes "SoundBreaker". Two "&" signs or an unknown gun leave the text as it was.
    for (const Case c : {Case{"empty", ""}, Case{"Guns/{0}/A&Sound Breaker", "Guns/SoundBreaker/A"},
                         Case{"a&b&c", "a&b&c"}, Case{"Guns/{0}/A&NoSuchGun", "Guns/{0}/A&NoSuchGun"},
                         Case{"Effects/EF_X", "Effects/EF_X"}})
        EXPECT_EQ(EventStatics::FilterStringByMyRule(c.in), c.out) << c.in;
}
