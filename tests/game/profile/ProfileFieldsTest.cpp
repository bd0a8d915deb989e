#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/kvstore/MemoryKeyValueStore.h"
#include "game/core/KSystem.h"
#include "game/profile/EventStatics.h"
#include "game/profile/FBDecode.h"
#include "game/profile/FBEncode.h"
#include "game/profile/KSystemSaveKeys.h"
#include "game/profile/PlayerDefaults.h"
#include "game/profile/ProfileFields.h"
#include "game/profile/UserDataFields.h"
#include "tests/game/core/KSystemFixture.h"
#include "tests/game/profile/ProfileFill.h"

namespace {

using ProfileFields::Field;
using ProfileFields::Fields;

// A small record with one field of every kind, and its table: the walkers the profile uses, on
// entries no profile path was written for.
struct Gadget
{
    int32_t charges = 0;
    int64_t lastUse = 0;
    bool unlocked = false;
    float heat = 0.0f;
    std::string label;
    int32_t coins = 0;
    int32_t sentByHand = 0;
};

using G = Field<Gadget>;
constexpr G kGadgetFields[] = {
    G(&Gadget::charges).Store("gCharges").Blob(500, -1).Json("charges"),
    G(&Gadget::lastUse).Store("gLastUse").Blob(501).Json("lastUse"),
    G(&Gadget::unlocked).Store("gUnlocked").Blob(502, true).Json("unlocked"),
    G(&Gadget::heat).Store("gHeat").Blob(503).Json("heat"),
    G(&Gadget::label).Store("gLabel").Blob(504).Json("label"),
    G(&Gadget::coins).StoreText("gCoins").BlobKeep(505).JsonDecimal("coins"),
    G(&Gadget::sentByHand).Store("gByHand").Blob(506).Hand(ProfileFields::kBlobWrite | ProfileFields::kStoreRead),
};
constexpr Fields<Gadget> kGadget{kGadgetFields};

Gadget Filled()
{
    Gadget g;
    g.charges = 42;
    g.lastUse = 638400000000000123; // beyond a float and an int
    g.unlocked = true;
    g.heat = 2.5f;
    g.label = "alpha";
    g.coins = 1234;
    g.sentByHand = 9;
    return g;
}

TEST(ProfileFieldsTest, ATableFieldIsSavedLoadedSentInTheBlobAndReadBack)
{
    const Gadget g = Filled();

    engine::MemoryKeyValueStore store;
    std::vector<std::string> written;
    ProfileKeyWriter w(store, &written);
    ProfileFields::Write(kGadget, g, w);
    EXPECT_EQ(written,
              (std::vector<std::string>{"gCharges", "gLastUse", "gUnlocked", "gHeat", "gLabel", "gCoins", "gByHand"}));
    EXPECT_EQ(store.GetString("gCoins"), "1234"); // decimal text
    EXPECT_EQ(store.GetString("gLastUse"), "638400000000000123");
    EXPECT_EQ(store.GetInt("gUnlocked"), 1);

    Gadget loaded;
    ProfileKeyReader r(store);
    ProfileFields::Read(kGadget, loaded, r);
    EXPECT_EQ(r.failures, 0);
    EXPECT_EQ(loaded.charges, 42);
    EXPECT_EQ(loaded.lastUse, 638400000000000123);
    EXPECT_TRUE(loaded.unlocked);
    EXPECT_FLOAT_EQ(loaded.heat, 2.5f);
    EXPECT_EQ(loaded.label, "alpha");
    EXPECT_EQ(loaded.coins, 1234);
    EXPECT_EQ(loaded.sentByHand, 0); // its reader is hand-written

    FBEncode en;
    ProfileFields::Put(kGadget, g, en);
    FBDecode de;
    ASSERT_TRUE(de.decode(en.toByteArray()));
    EXPECT_EQ(de.getInt(500, 0), 42);
    EXPECT_EQ(de.getLong(501), 638400000000000123);
    EXPECT_FALSE(de.containsKey(506)); // its writer is hand-written
    Gadget back;
    ProfileFields::Get(kGadget, back, de);
    EXPECT_EQ(back.charges, 42);
    EXPECT_EQ(back.lastUse, 638400000000000123);
    EXPECT_TRUE(back.unlocked);
    EXPECT_FLOAT_EQ(back.heat, 2.5f);
    EXPECT_EQ(back.label, "alpha");
    EXPECT_EQ(back.coins, 1234);

    Gadget fromJson;
    ProfileFields::ReadJson(kGadget, fromJson,
                            nlohmann::json::parse(R"({"charges": "42", "lastUse": 1.5e3, "unlocked": "True",
                                                      "heat": "2.5", "label": 7, "coins": "1234"})"));
    EXPECT_EQ(fromJson.charges, 42);
    EXPECT_EQ(fromJson.lastUse, 1500);
    EXPECT_TRUE(fromJson.unlocked);
    EXPECT_FLOAT_EQ(fromJson.heat, 2.5f);
    EXPECT_EQ(fromJson.label, "7");
    EXPECT_EQ(fromJson.coins, 1234);
}

TEST(ProfileFieldsTest, AnAbsentOrUnreadableValueFollowsItsEntry)
{
    // The blob: an absent key gives the entry's value, the reader's -1 or the empty text, or
    // keeps the field.
    FBDecode empty;
    ASSERT_TRUE(empty.decode(FBEncode().toByteArray()));
    Gadget g = Filled();
    ProfileFields::Get(kGadget, g, empty);
    EXPECT_EQ(g.charges, -1);
    EXPECT_EQ(g.lastUse, -1);
    EXPECT_TRUE(g.unlocked);
    EXPECT_FLOAT_EQ(g.heat, -1.0f);
    EXPECT_EQ(g.label, "");
    EXPECT_EQ(g.coins, 1234);

    // The store: an absent key keeps the field; one stored as another type or in the wrong form
    // is counted and keeps it.
    engine::MemoryKeyValueStore store;
    store.SetString("gCharges", "not a number");
    store.SetString("gCoins", "x12");
    g = Filled();
    ProfileKeyReader r(store);
    ProfileFields::Read(kGadget, g, r);
    EXPECT_EQ(g.charges, 42);
    EXPECT_EQ(g.coins, 1234);
    EXPECT_EQ(g.label, "alpha");
    EXPECT_EQ(r.failedKeys, (std::vector<std::string>{"gCharges", "gCoins"}));

    // JSON: an absent member keeps the field; a plain number that does not read gives 0, a
    // decimal one keeps the field.
    g = Filled();
    ProfileFields::ReadJson(kGadget, g, nlohmann::json::parse(R"({"charges": "lots", "coins": "lots"})"));
    EXPECT_EQ(g.charges, 0);
    EXPECT_EQ(g.coins, 1234);
    EXPECT_EQ(g.label, "alpha");
}

TEST(ProfileFieldsTest, ARunHoldsTheEntriesFromItsFirstToItsLastMember)
{
    constexpr Fields<Gadget> middle = ProfileFields::Run(kGadget, &Gadget::lastUse, &Gadget::heat);
    ASSERT_EQ(middle.size(), 3u);
    EXPECT_EQ(middle.front().storeKey, "gLastUse");
    EXPECT_EQ(middle.back().storeKey, "gHeat");
    constexpr Fields<Gadget> tail = ProfileFields::RunToEnd(kGadget, &Gadget::coins);
    ASSERT_EQ(tail.size(), 2u);
    EXPECT_EQ(tail.back().storeKey, "gByHand");
}

// The profile's own table: a key written twice makes a blob unreadable and overwrites a stored
// value, and an entry outside every run of a writer is silently not saved.
class ProfileFieldTableTest : public KSystemFixture
{};

TEST_F(ProfileFieldTableTest, EveryKeyOfTheTableIsUniqueAndWrittenOnceByTheSaveAndTheBlob)
{
    std::set<std::string_view> storeKeys;
    std::set<int32_t> blobKeys;
    std::set<std::string_view> jsonNames;
    for (const auto& f : ProfileFields::kUserData) {
        if (!f.storeKey.empty()) {
            EXPECT_TRUE(storeKeys.insert(f.storeKey).second) << f.storeKey;
        }
        if (f.blobKey != ProfileFields::kNoBlobKey) {
            EXPECT_TRUE(blobKeys.insert(f.blobKey).second) << f.blobKey;
        }
        if (f.jsonName) {
            EXPECT_TRUE(jsonNames.insert(f.jsonName).second) << f.jsonName;
        }
    }

    EventStatics::Form = 1;
    LazyEventController::ReInitAllStaticVariables();
    InitDataPlayerDefaultProfile(*system);
    profile_fixture::FillRecord(system->userData, InitDefaultGunSkin(*system));
    std::vector<std::string> written;
    ProfileKeyWriter w(store, &written);
    WriteProfileKeys(*system, w);
    for (std::string_view key : storeKeys)
        EXPECT_EQ(std::count(written.begin(), written.end(), key), 1) << key;

    FBDecode de;
    ASSERT_TRUE(de.decode(system->userData.ToBinayData()));
    for (int32_t key : blobKeys)
        EXPECT_TRUE(de.containsKey(key)) << key;
}

} // namespace
