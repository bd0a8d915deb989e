/*
 * Exercises the ways a UserData profile is stored and read back, above all the binary blob written
 * by ToBinayData and read by ToThisByBinaryData. A blob is a flat set of numbered entries; a
 * collection stores its count under a length key and its elements, each a nested message, under
 * the keys that follow. Tests either send a filled profile through the blob or build one by hand
 * with FBEncode to control which entries it has. Event and offer codes held in static variables
 * determine some of the keys, so the fixture sets them before each test. The mini-event text, the
 * older JSON form and the default gun skins are covered as well.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "game/core/KSystem.h"
#include "game/profile/EventStatics.h"
#include "game/profile/FBDecode.h"
#include "game/profile/FBEncode.h"
#include "game/profile/KXKeys.h"
#include "game/profile/PlayerDefaults.h"
#include "game/profile/ProfileBlobLinks.h"
#include "game/server/ServerConfigManager.h"
#include "tests/game/profile/ProfileFixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Gives each test a fresh KSystem holding the default profile, and a memory store in place of the
// usual key-value store.
class ProfileBlobTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The expected keys further down are built from these codes: event 2, monkey event 3 and
        // offer 7.
        EventStatics::Form = 1;
        EventStatics::currentEventCodeNumer = 2;
        EventStatics::currentMonkeyEventCodeNumer = 3;
        EventStatics::EVENT_BOSS_CHALLENGE = true;
        ServerConfigManager::hasSpecialOfferFromServer = true;
        ServerConfigManager::currentSpecialOfferCodeNumber = 7;
        system = world.CreateObject("KSystem")->AddComponent<KSystem>();
        InitDataPlayerDefaultProfile(*system);
    }
    // The two switches are static and outlive the fixture, so they are turned off for whatever
    // runs next in the process.
    void TearDown() override
    {
        EventStatics::EVENT_BOSS_CHALLENGE = false;
        ServerConfigManager::hasSpecialOfferFromServer = false;
    }
    // Builds one nested message with its own encoder and returns its bytes, which the caller
    // stores in the outer blob with addBinary. The inner keys start again from 0 and cannot clash
    // with the outer ones.
    static Bytes Element(const std::function<void(FBEncode&)>& fill)
    {
        FBEncode e;
        fill(e);
        return e.toByteArray();
    }

    // The order of these members matters. They are destroyed in reverse, so the world goes first,
    // then the override, and the store it refers to goes last.
    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    engine::World world;
    // Points to the component created in SetUp; nothing here deletes it.
    KSystem* system = nullptr;
};

} // namespace

TEST_F(ProfileBlobTest, AProfileThroughTheBlobAndBackCarriesEveryField)
{
    profile_fixture::Fill(*system);
    const Bytes blob = system->userData.ToBinayData();
    UserData& u = system->userData;
    // u refers to the profile inside system, so this wipes the live profile. Resetting it to
    // defaults before the read means that a filled value found afterwards must come from the blob.
    u = UserData();
    InitDataPlayerDefaultProfile(*system);
    // Set below the stored 17, because a read can raise the session number but not lower it.
    system->playingSession = 1;
    ASSERT_TRUE(u.ToThisByBinaryData(blob));
    EXPECT_EQ(u.gameMoney, 123456);
    EXPECT_EQ(u.payMoney, -50);
    EXPECT_EQ(u.lazyEventTokens, 321);
    EXPECT_EQ(u.lazyEventFrankensteinScore, 700);
    EXPECT_EQ(u.isBoughtCurrentSpeicalOfferPack1, false);
    // The middle box is an empty slot and has to keep its place between the other two.
    ASSERT_EQ(u.lootboxs.size(), 3u);
    EXPECT_FALSE(u.lootboxs[1]);
    EXPECT_EQ(u.boughtRecommendPack.at(2).at(10), (std::vector<int32_t>{1, 2}));
    // These two fields belong to KSystem, not to UserData: reading a profile also updates the
    // central object.
    EXPECT_EQ(system->playingSession, 17);
    EXPECT_EQ(system->lastplayinglocaltime, 638400000000003333);
    // Every carried field: the profile read back writes the same entries, byte for byte.
    const Bytes again = u.ToBinayData();
    FBDecode first, second;
    ASSERT_TRUE(first.decode(blob));
    ASSERT_TRUE(second.decode(again));
    // Comparing entry by entry lets a failure name the key. Bytes, integers and strings are
    // compared by value and other types only by their kind; the whole-blob comparison at the end
    // covers the rest, including extra entries and their order.
    for (const FBDecode::Entry& entry : first.entries()) {
        const FBDecode::Value* other = second.find(entry.key);
        ASSERT_NE(other, nullptr) << "key " << entry.key;
        EXPECT_EQ(entry.value.index(), other->index()) << "key " << entry.key;
        if (const auto* x = std::get_if<Bytes>(&entry.value)) {
            EXPECT_EQ(*x, std::get<Bytes>(*other)) << "key " << entry.key;
        } else if (const auto* i = std::get_if<int32_t>(&entry.value)) {
            EXPECT_EQ(*i, std::get<int32_t>(*other)) << "key " << entry.key;
        } else if (const auto* t = std::get_if<std::string>(&entry.value)) {
            EXPECT_EQ(*t, std::get<std::string>(*other)) << "key " << entry.key;
        }
    }
    EXPECT_EQ(again, blob);
}

TEST_F(ProfileBlobTest, ADamagedBlobLeavesTheProfileAsItWas)
{
    profile_fixture::Fill(*system);
    const Bytes blob = system->userData.ToBinayData();
    UserData& u = system->userData;
    // Makes the live profile differ from the blob, which holds 123456. A read that failed halfway
    // after storing the money would then show up against the bytes taken here.
    u.gameMoney = 999;
    const Bytes before = u.ToBinayData();
    int refused = 0;
    // Every cut of the reply, and a flipped byte at a spread of places.
    for (size_t cut = 1; cut < blob.size(); cut += 7) {
        // Each attempt works on a copy, so a damaged blob that happens to be accepted does not
        // change the starting point of the next attempt.
        UserData probe = u;
        if (!probe.ToThisByBinaryData(std::span(blob.data(), cut))) {
            ++refused;
            ASSERT_EQ(probe.ToBinayData(), before) << "cut at " << cut;
        }
    }
    // Guards against an empty check: if no cut were refused, the comparison inside the loop would
    // never have run.
    EXPECT_GT(refused, 0);
    for (size_t at = 0; at < blob.size(); at += 13) {
        Bytes damaged = blob;
        // XOR with a non-zero value changes the byte every time. The result may still decode, for
        // instance when only a stored number changed, so acceptance is no failure; only a refusal
        // must leave the profile untouched.
        damaged[at] ^= 0x5A;
        UserData probe = u;
        if (!probe.ToThisByBinaryData(damaged)) {
            ASSERT_EQ(probe.ToBinayData(), before) << "flip at " << at;
        }
    }
    // A count that promises more elements than the blob holds, and an element that is not a
    // message, are refused too.
    FBEncode forged;
    // The count claims two billion elements while a single one follows. The read has to fail
    // instead of trusting the number.
    forged.addInt(KXKeys::KX_USERDATA_KEY_INVENTORY_LENGTH, 2000000000);
    forged.addBinary(KXKeys::KX_USERDATA_KEY_INVENTORY_LENGTH + 1, Element([](FBEncode& e) { e.addInt(0, 1); }));
    EXPECT_FALSE(u.ToThisByBinaryData(forged.toByteArray()));
    FBEncode broken;
    // Here the count matches the one element present, so the refusal must come from the element's
    // own bytes.
    broken.addInt(KXKeys::KX_USERDATA_KEY_ARMOR_LENGTH, 1);
    const Bytes notAMessage{0x02, 0x01, 0xFF};
    broken.addBinary(KXKeys::KX_USERDATA_KEY_ARMOR_LENGTH + 1, notAMessage);
    EXPECT_FALSE(u.ToThisByBinaryData(broken.toByteArray()));
    // The last two reads ran on the live profile, not on a copy, and its money is still the value
    // set above.
    EXPECT_EQ(u.gameMoney, 999);
}

TEST_F(ProfileBlobTest, AMissingKeyGivesItsDefaultOrLeavesAGuardedField)
{
    // Values chosen to differ from the defaults, so that a field left alone can be told from one
    // that was reset.
    UserData& u = system->userData;
    u.level = 12;
    u.XP = 50;
    u.udid = "mine";
    u.piggyBank_PigLevel = 4;
    u.playFreeSpinCounter = {7, 7, 7};
    system->playingSession = 9;
    FBEncode en;
    en.addInt(KXKeys::KX_USERDATA_KEY_GAMEMONEY, -50);
    en.addInt(KXKeys::KX_USERDATA_KEY_PAYMONEY, -50);
    en.addInt(KXKeys::KX_USERDATA_KEY_CUR_HAND_SKIN, -3);
    en.addInt(KXKeys::KX_USERDATA_KEY_PLAYING_SESSION, 7);
    en.addInt(KXKeys::KX_USERDATA_KEY_CUR_MISSION_SNIPER, 1);
    // Missing keys are not damage: a blob with just five entries is accepted, and each absent
    // field follows its own rule.
    ASSERT_TRUE(u.ToThisByBinaryData(en.toByteArray()));
    EXPECT_EQ(u.level, 12);    // guarded
    EXPECT_EQ(u.udid, "mine"); // guarded
    EXPECT_EQ(u.piggyBank_PigLevel, 4);
    EXPECT_EQ(u.XP, 0); // defaulted
    // The counter falls back to three zeros, not to an empty list as numOfFreeSpin does.
    EXPECT_EQ(u.playFreeSpinCounter, (std::vector<int32_t>{0, 0, 0}));
    EXPECT_TRUE(u.numOfFreeSpin.empty());
    EXPECT_EQ(u.curArmor, -1);
    EXPECT_TRUE(u.TrialAK47);
    EXPECT_EQ(u.gameMoney, 0);  // cash has a floor
    EXPECT_EQ(u.payMoney, -50); // gold has none
    // The stored -3 is not accepted as a skin index and becomes 0.
    EXPECT_EQ(u.curHandSkin, 0);
    EXPECT_EQ(u.CurMissionSniper, 1);
    EXPECT_EQ(system->playingSession, 9); // only ever raised
}

TEST_F(ProfileBlobTest, EventAndOfferKeysFollowTheirFormulasAndStayInTheirBands)
{
    UserData& u = system->userData;
    u.lazyEventTokens = 5;
    u.isLazyEventPaidUser = true;
    u.lazyEventCDNSuffix = "_s";
    u.isBoughtCurrentSpeicalOfferPack2 = true;
    FBDecode de;
    ASSERT_TRUE(de.decode(u.ToBinayData()));
    // For event 2 the token key is 1000000 + 60 + 1 = 1000061, and offsets 4 and 15 give 1000064
    // and 1000075.
    EXPECT_EQ(de.getInt(1000000 + 30 * 2 + 1, -1), 5);
    EXPECT_TRUE(de.getBoolean(1000000 + 30 * 2 + 4, false));
    EXPECT_EQ(de.getString(1000000 + 30 * 2 + 15, ""), "_s");
    // The second offer pack has its own band starting at 33000, so offer 7 is stored under 33007.
    EXPECT_TRUE(de.getBoolean(33000 + 7, false));
    // A profile without mini-event weeks still writes its entry, with the text "null".
    EXPECT_EQ(de.getString(39000 + 3, ""), "null");

    // An older blob with only the legacy token key reads in the legacy numbering.
    FBEncode legacy;
    // With event 2 these keys are 34041 and 34044. The newer keys are absent, so the tokens go
    // from 5 to the 44 stored here.
    legacy.addInt(34000 + 20 * 2 + 1, 44);
    legacy.addBoolean(34000 + 20 * 2 + 4, true);
    ASSERT_TRUE(u.ToThisByBinaryData(legacy.toByteArray()));
    EXPECT_EQ(u.lazyEventTokens, 44);
    EXPECT_TRUE(u.isLazyEventPaidUser);

    // Codes from the server that would leave their band are not written.
    ServerConfigManager::currentSpecialOfferCodeNumber = 1000; // 32000 + 1000 is the next band
    // A code of -1 would give key 38999, just below the mini-event band.
    EventStatics::currentMonkeyEventCodeNumer = -1;
    FBDecode out;
    ASSERT_TRUE(out.decode(u.ToBinayData()));
    EXPECT_FALSE(out.containsKey(32000 + 1000));
    // 33000 + 1000 is 34000, where the legacy event keys begin. An offer code therefore has to
    // stay below 1000 to be written.
    EXPECT_FALSE(out.containsKey(33000 + 1000));
    EXPECT_FALSE(out.containsKey(39000 - 1));
}

TEST_F(ProfileBlobTest, OversizedCollectionsAreCutBeforeTheirKeysReachTheNextOne)
{
    UserData& u = system->userData;
    // Element i sits at the length key + 1 + i, so 1500 elements would run on into the numbers of
    // the next collection.
    for (int32_t id = 0; id < 1500; ++id)
        u.inventory[id] = 1;
    u.unlockinventory = {{1, 2}};
    const Bytes blob = u.ToBinayData();
    FBDecode de;
    ASSERT_TRUE(de.decode(blob)); // no duplicate key with the next collection
    // The stored count is the cut one, not 1500, so a reader does not look for elements that were
    // never written.
    EXPECT_EQ(de.getInt(KXKeys::KX_USERDATA_KEY_INVENTORY_LENGTH, -1), KXKeys::kMaxCollectionElements);
    UserData back = u;
    ASSERT_TRUE(back.ToThisByBinaryData(blob));
    EXPECT_EQ(back.inventory.size(), static_cast<size_t>(KXKeys::kMaxCollectionElements));
    // The neighbouring collection comes back intact, which shows that no inventory element took
    // one of its keys.
    EXPECT_EQ(back.unlockinventory, u.unlockinventory);
}

TEST_F(ProfileBlobTest, TheMiniEventTextReadsNullAsNothingAndIgnoresABadText)
{
    UserData& u = system->userData;
    // The fields are joined by semicolons. The list {1, 2} becomes "1:2:", the map entry 3 to 1000
    // becomes "3:1000:", and the true flag is written as 1.
    u.crossbowminieventdata = {MiniEventStoreData{5, 2, 0, true, {1, 2}, {{3, 1000}}}};
    const std::string text = u.MiniEventDataToString();
    EXPECT_EQ(text, "5;2;0;1;1:2:;3:1000:|");
    // "null" is what a profile without weeks writes, yet reading it does not clear the weeks
    // already present.
    u.MiniEventDataFromString("null");
    EXPECT_EQ(u.crossbowminieventdata.size(), 1u);
    u.MiniEventDataFromString("x;y|");
    EXPECT_EQ(u.MiniEventDataToString(), text);
    // Emptied first, so the week compared at the end can only have been rebuilt from the text.
    u.crossbowminieventdata.clear();
    EXPECT_EQ(u.MiniEventDataToString(), "null");
    u.MiniEventDataFromString(text);
    EXPECT_EQ(u.MiniEventDataToString(), text);
}

TEST_F(ProfileBlobTest, TheOldJsonFormFillsTheRecordsWithTheirRules)
{
    UserData& u = system->userData;
    u.gunSkinInfo = {{"AK47", 1}};
    u.inventoryBoostItem = {{1, 2}};
    // The JSON keys must match the reader letter for letter, odd spellings such as "MisssionInfo"
    // and "diffculty" included. Numbers and flags may also come as strings, as "77" and "True" do.
    const auto node = nlohmann::json::parse(R"({
        "dicMission": [{"key": 9, "MisssionInfo": {"battleInfoID": 4, "iconID": 2, "idPosition": 9}},
                       {"key": 1, "MisssionInfo": {"battleInfoID": 1, "iconID": 0, "idPosition": 1}}],
        "questMissionData": [{"key": 5, "QuestData": {"questId": 5, "rewarded": "True", "oneTimeOffer": 2}}],
        "dailyQuestData": [{"QuestData": {"questType": 3, "diffculty": 2, "status": 1}}],
        "EndlessGunUsed": [{"key": 5, "value": 3}],
        "boughtRecommendPack": [{"key": 2, "value": [{"key": 10, "value": [1, 2]}]}],
        "xmastokens": "77"
    })");
    // The token entry is looked up as the event's code name followed by "tokens", so the name has
    // to be set before the read.
    EventStatics::currentEventCodeName = "xmas";
    u.ToThis(node);
    ASSERT_EQ(u.dicMission().size(), 1u);      // battle 1 is skipped
    EXPECT_EQ(u.dicMission().at(4).iconID, 2); // battle 4 sits at position 4
    EXPECT_TRUE(u.questMissionData->at(5).rewarded);
    EXPECT_EQ(u.dailyQuestData.at(0).difficulty, 2);
    // The old form kept one number per gun. The read turns it into a list with a second value of
    // 0, so 3 becomes {3, 0}, and leaves the old map empty.
    EXPECT_EQ(u.EndlessGunUsed_v2, (std::map<int32_t, std::vector<int32_t>>{{5, {3, 0}}}));
    EXPECT_TRUE(u.EndlessGunUsed.empty());
    EXPECT_EQ(u.boughtRecommendPack.at(2).at(10), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(u.lazyEventTokens, 77);
    EXPECT_TRUE(system->isLoadedCountry);
    EXPECT_TRUE(system->inventoryLoggers.contains(1));
}

// A read replaces each map whole, whatever the map held before and in whatever order the
// elements come: the keys it held and the blob lacks go, a key read twice keeps the later value.
TEST_F(ProfileBlobTest, AReadReplacesEachMapWholeWhateverItHeld)
{
    using Map = std::map<int32_t, int32_t>;
    using Pairs = std::vector<std::pair<int32_t, int32_t>>;
    // One row drives two maps, inventory with the integer keys and eventItems with "item" plus the
    // number, so both key types meet the same situations.
    struct Case
    {
        const char* name;
        Map before;
        Pairs elements;
        Map after;
    };
    // In "a key twice out of step" the elements come as 2, 1, 2. The second value for key 2
    // replaces 20 with 21, although key 1 was read in between.
    const Case cases[] = {
        {"the same keys", {{1, 1}, {2, 2}, {3, 3}}, {{1, 10}, {2, 20}, {3, 30}}, {{1, 10}, {2, 20}, {3, 30}}},
        {"fewer keys", {{1, 1}, {2, 2}, {3, 3}, {4, 4}}, {{1, 10}, {2, 20}}, {{1, 10}, {2, 20}}},
        {"a new key between", {{1, 1}, {3, 3}, {7, 7}}, {{1, 10}, {2, 20}, {3, 30}}, {{1, 10}, {2, 20}, {3, 30}}},
        {"another order", {{1, 1}, {2, 2}}, {{2, 20}, {1, 10}}, {{1, 10}, {2, 20}}},
        {"a key twice", {{1, 1}, {2, 2}}, {{1, 10}, {1, 11}, {2, 20}}, {{1, 11}, {2, 20}}},
        {"a key twice out of step", {{1, 1}, {2, 2}}, {{2, 20}, {1, 10}, {2, 21}}, {{1, 10}, {2, 21}}},
        {"none", {{5, 5}}, {}, {}},
        {"into nothing", {}, {{4, 40}}, {{4, 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserData& u = system->userData;
        u.inventory = c.before;
        u.eventItems.clear();
        for (const auto& [key, value] : c.before)
            u.eventItems["item" + std::to_string(key)] = value;
        FBEncode en;
        // The count is written even when it is 0; the row named "none" relies on that to expect
        // emptied maps.
        en.addInt(KXKeys::KX_USERDATA_KEY_INVENTORY_LENGTH, static_cast<int32_t>(c.elements.size()));
        en.addInt(KXKeys::KX_USERDATA_KEY_EVENT_ITEMS_LENGTH, static_cast<int32_t>(c.elements.size()));
        for (std::size_t i = 0; i < c.elements.size(); ++i) {
            const auto [key, value] = c.elements[i];
            en.addBinary(KXKeys::KX_USERDATA_KEY_INVENTORY_LENGTH + 1 + static_cast<int32_t>(i),
                         Element([&](FBEncode& e) {
                             // Inside an element, key 0 holds the map key and key 1 the value.
                             // Event items use the same layout with a string under key 0.
                             e.addInt(0, key);
                             e.addInt(1, value);
                         }));
            en.addBinary(KXKeys::KX_USERDATA_KEY_EVENT_ITEMS_LENGTH + 1 + static_cast<int32_t>(i),
                         Element([&](FBEncode& e) {
                             e.addString(0, "item" + std::to_string(key));
                             e.addInt(1, value);
                         }));
        }
        ASSERT_TRUE(u.ToThisByBinaryData(en.toByteArray()));
        EXPECT_EQ(u.inventory, c.after);
        std::map<std::string, int32_t> items;
        for (const auto& [key, value] : c.after)
            items["item" + std::to_string(key)] = value;
        EXPECT_EQ(u.eventItems, items);
    }
}

// A gun-skin element replaces the default entry of its gun: its own parts only, in their order.
TEST_F(ProfileBlobTest, AGunSkinElementReplacesTheDefaultEntryOfItsGun)
{
    const auto defaults = InitDefaultGunSkin(*system);
    // Two defaults are needed: the second gun is replaced by the blob, and the first serves as the
    // one that must stay unchanged.
    ASSERT_GE(defaults.size(), 2u);
    const std::string gun = std::next(defaults.begin())->first;
    FBEncode en;
    en.addInt(KXKeys::KX_USERDATA_KEY_GUN_SKIN_DATA_LENGTH, 2);
    // Builds a gun element holding the name, the gun id 99, the current index 2 and its parts. The
    // parts repeat the outer scheme one level down: a count, then one nested message per part.
    const auto skin = [&](const std::string& name, std::vector<std::pair<int32_t, int32_t>> parts) {
        return Element([&](FBEncode& e) {
            e.addString(0, name);
            e.addInt(1, 99);
            e.addInt(2, 2);
            e.addInt(KXKeys::KX_USERDATA_KEY_GUN_SKIN_DATA_ELEMENT_LENGTH, static_cast<int32_t>(parts.size()));
            for (std::size_t i = 0; i < parts.size(); ++i)
                e.addBinary(KXKeys::KX_USERDATA_KEY_GUN_SKIN_DATA_ELEMENT_LENGTH + 1 + static_cast<int32_t>(i),
                            Element([&](FBEncode& p) {
                                p.addInt(0, parts[i].first);
                                p.addInt(1, parts[i].second);
                            }));
        });
    };
    // Part 5 is listed twice, with 1 and with 4, to show how repeated parts are combined.
    en.addBinary(KXKeys::KX_USERDATA_KEY_GUN_SKIN_DATA_LENGTH + 1, skin(gun, {{5, 1}, {3, 2}, {5, 4}}));
    en.addBinary(KXKeys::KX_USERDATA_KEY_GUN_SKIN_DATA_LENGTH + 1 + 1, skin("NOT_A_GUN", {}));
    UserData& u = system->userData;
    ASSERT_TRUE(u.ToThisByBinaryData(en.toByteArray()));
    // Guns missing from the blob keep their default entry, and an unknown name is added, not
    // refused. The size therefore grows by exactly one.
    ASSERT_EQ(u.gunSkinData.size(), defaults.size() + 1);
    const SkinData& read = u.gunSkinData.at(gun);
    EXPECT_EQ(read.GunID, 99);
    EXPECT_EQ(read.CurrentIndex, 2);
    using Parts = std::vector<std::pair<int32_t, int32_t>>;
    // Part 5 ends up once, with 5 from the 1 and the 4, and stays ahead of part 3 because it was
    // seen first. None of the gun's default parts remain.
    EXPECT_EQ(Parts(read.PartInfo.begin(), read.PartInfo.end()), (Parts{{5, 5}, {3, 2}}));
    EXPECT_TRUE(u.gunSkinData.at("NOT_A_GUN").PartInfo.empty());
    const SkinData& other = u.gunSkinData.at(defaults.begin()->first);
    EXPECT_EQ(other.ToString(), defaults.begin()->second.ToString());
}

// The blob read's defaults are the central object's, whatever the map held before.
TEST_F(ProfileBlobTest, TheDefaultGunSkinsAreResetInPlace)
{
    const auto defaults = InitDefaultGunSkin(*system);
    ASSERT_FALSE(defaults.empty());
    // Compares skins by name and text form; the map's sorted order puts both sides in the same
    // sequence.
    const auto texts = [](const std::map<std::string, SkinData>& skins) {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& [name, skin] : skins)
            out.emplace_back(name, skin.ToString());
        return out;
    };
    // The first reset starts from an empty map, so every entry has to be created.
    std::map<std::string, SkinData> skins;
    ProfileBlobLinks::ResetToDefaultGunSkins(skins);
    EXPECT_EQ(texts(skins), texts(defaults));
    // The second reset starts from a spoiled map with a changed id and index, a part set by hand
    // and a gun that is no default. All of it has to be undone, and the extra gun removed.
    SkinData& first = skins.begin()->second;
    first.GunID = 77;
    first.CurrentIndex = 3;
    first.SetPart(99, 4);
    skins.emplace("NOT_A_GUN", SkinData(5));
    ProfileBlobLinks::ResetToDefaultGunSkins(skins);
    EXPECT_EQ(texts(skins), texts(defaults));
}
