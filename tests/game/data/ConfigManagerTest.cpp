/*
 * Checks the registry that owns the configuration tables: its list of slots, when a slot is
 * loaded, kept or emptied, and which table an accessor picks for the player. An accessor fills its
 * slot on first use and returns the same table until something empties that slot. The choices
 * depend on static state such as the first bundle, the offer schedule and the running KSystem, so
 * the fixture puts shared state back around each test. Some tests also follow values from a loaded
 * table into the static constants it feeds.
 */
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/resources/Resources.h"
#include "game/core/KDefine.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigABTestRankSystem.h"
#include "game/data/ConfigDailyQuest.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigPromoRule.h"
#include "game/data/ConfigQuest.h"
#include "game/data/ConfigRecommend.h"
#include "game/data/ConfigRecommendPack.h"
#include "game/data/ConfigRecommendPackItem.h"
#include "game/server/downloads/BundleFile.h"
#include "game/server/downloads/BundleUtil.h"
#include "game/events/GunTrainManager.h"
#include "game/server/ServerConfigManager.h"
#include "game/services/TapjoyKey.h"
#include "SourcePaths.h"

namespace {

// One line of the list without its field name, which is the key of the map.
struct GoldenSlot
{
    std::string accessor;
    std::string table;
    std::string kind;
    std::string paths;
};

// tests/fixtures/data/registry/slots.txt: field, accessor, table class, kind, paths.
std::map<std::string, GoldenSlot> ReadGolden()
{
    std::ifstream file(std::string(SP_FIXTURES_DIR) + "/data/registry/slots.txt");
    std::map<std::string, GoldenSlot> golden;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> cells;
        std::stringstream stream(line);
        std::string cell;
        while (std::getline(stream, cell, '\t'))
            cells.push_back(cell);
        // Reading up to each tab yields no cell for an empty last column, so a slot without paths
        // gives four cells. Padding to five keeps cells[4] in range and leaves its paths empty.
        cells.resize(5);
        golden[cells[0]] = {cells[1], cells[2], cells[3], cells[4]};
    }
    return golden;
}

// The words have to match the kind column of slots.txt. The return after the switch is reached
// just for a value outside the listed kinds.
std::string KindName(ConfigManager::SlotKind kind)
{
    switch (kind) {
    case ConfigManager::SlotKind::Lazy:
        return "lazy";
    case ConfigManager::SlotKind::Settable:
        return "settable";
    case ConfigManager::SlotKind::NoFile:
        return "nofile";
    case ConfigManager::SlotKind::Public:
        return "public";
    case ConfigManager::SlotKind::Pending:
        return "pending";
    }
    return "?";
}

// Keeps the order of the paths, so a changed search order shows up as a difference: {"a", "b"}
// gives "a;b". An empty list gives an empty string, equal to the padded cell in the golden list.
std::string JoinPaths(const std::vector<std::string_view>& paths)
{
    std::string joined;
    for (std::string_view path : paths)
        joined.append(joined.empty() ? "" : ";").append(path);
    return joined;
}

class Registry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Drops providers that were added earlier, so that tables load from the plain content
        // unless the test adds its own source.
        engine::Resources::Reset();
        ConfigManager::instance().UnloadAllSlots();
    }
    void TearDown() override
    {
        ConfigManager::instance().UnloadAllSlots();
        engine::Resources::Reset();
        // These are statics that outlive the test. A bundle or an offer schedule left here would
        // change what the next test's registry drops or reloads.
        BundleUtil::firstBundle = nullptr;
        ServerConfigManager::specialOfferForm = -1;
        ServerConfigManager::specialOfferPackId = 0;
        ServerConfigManager::isSplitUserSegment = false;
    }
    // The running system, whose player's data the registry reads (the user type, the money spent).
    KSystem& System()
    {
        // Created on first use, so a test can first check how the registry answers with no system
        // running. Later calls return the same system.
        if (!system) {
            engine::GameObject* object = world.CreateObject("KSystem");
            system = object->AddComponent<KSystem>();
            system->enabled(false);
        }
        return *system;
    }
    ConfigManager& registry = ConfigManager::instance();
    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    // Declared after the store and its override, so the world and its objects are destroyed while
    // both still exist.
    engine::World world;
    KSystem* system = nullptr;
};

} // namespace

// The registry's list of slots is pinned: every slot with its accessor, table class, kind and
// paths. A slot without a table class is listed as pending with the same paths.
TEST_F(Registry, SlotListMatchesTheGoldenList)
{
    const std::map<std::string, GoldenSlot> golden = ReadGolden();
    // Pins the fixture as well: a file that cannot be opened gives an empty map, and a field
    // listed twice collapses into one entry. Stopping here avoids one failure for each slot.
    ASSERT_EQ(golden.size(), 203u);
    std::set<std::string> seen;
    std::vector<std::string> pending;
    for (const ConfigManager::SlotInfo& slot : ConfigManager::SlotList()) {
        const std::string field(slot.field);
        // insert reports false in second when the name was already there.
        EXPECT_TRUE(seen.insert(field).second) << "listed twice: " << field;
        auto it = golden.find(field);
        ASSERT_NE(it, golden.end()) << "not in the golden list: " << field;
        EXPECT_EQ(slot.accessor, it->second.accessor) << field;
        EXPECT_EQ(slot.table, it->second.table) << field;
        EXPECT_EQ(JoinPaths(slot.paths), it->second.paths) << field;
        // A pending slot has its accessor, table name and paths compared above, but not its kind,
        // since the golden list gives the kind it will have later. Pending slots are printed at
        // the end and do not fail the test.
        if (slot.kind == ConfigManager::SlotKind::Pending)
            pending.push_back(field);
        else
            EXPECT_EQ(KindName(slot.kind), it->second.kind) << field;
    }
    EXPECT_EQ(seen.size(), golden.size());
    // The loop above finds slots that are not in the golden list; this one names those that are
    // missing from the registry.
    for (const auto& [field, slot] : golden)
        EXPECT_TRUE(seen.count(field)) << "missing slot: " << field;
    if (!pending.empty()) {
        std::string list;
        for (const std::string& field : pending)
            list += " " + field;
        std::cout << "[ registry ] slots without a table class:" << list << "\n";
    }
}

TEST_F(Registry, AccessorLoadsOnceAndReloadsAfterItsSlotIsEmptied)
{
    ConfigQuest* first = registry.configQuest();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isLoaded());
    EXPECT_EQ(registry.configQuest(), first);
    EXPECT_TRUE(registry.IsSlotFilled("_configQuest"));
    // Destroys the table that first points to, so the pointer is not used after this line.
    registry.UnloadRankSystemConfig();
    EXPECT_FALSE(registry.IsSlotFilled("_configQuest"));
    EXPECT_FALSE(registry.IsSlotFilled("_configABTestRankSystem"));
    EXPECT_TRUE(registry.configQuest()->isLoaded());
}

TEST_F(Registry, UnLoadConfigsInListIgnoresPublicSlotsAndUnknownNames)
{
    registry.Init();
    ASSERT_NE(registry.configLootBox, nullptr);
    // Called just to fill the slot, so that emptying it below can be seen.
    registry.configGold();
    // The public slot is spelled both with and without the underscore, and neither form empties
    // it. The names that match nothing do not stop the list, as "_configGold" comes last and is
    // still handled.
    registry.UnLoadConfigsInList({"configLootBox", "_configLootBox", "no such slot", "_configGold"});
    EXPECT_NE(registry.configLootBox, nullptr);
    EXPECT_FALSE(registry.IsSlotFilled("_configGold"));
}

TEST_F(Registry, SettersDropTheirTable)
{
    registry.configRecommend_Event();
    EXPECT_TRUE(registry.IsSlotFilled("_configRecommend_Event"));
    // The accessor's name is overloaded: without an argument it loads and returns the table, with
    // one it sets the slot, and null empties it.
    registry.configRecommend_Event(nullptr);
    EXPECT_FALSE(registry.IsSlotFilled("_configRecommend_Event"));
}

// These slots have an accessor but no file, so the answer is null rather than an empty table.
TEST_F(Registry, BoundToNoFileAnswersNothing)
{
    EXPECT_EQ(registry.configZombieBuff(), nullptr);
    EXPECT_EQ(registry.configVelocity(), nullptr);
}

TEST_F(Registry, StarterTablesFollowTheUserType)
{
    // Without a running system the player counts as free.
    EXPECT_EQ(registry.configRecommend_Starter(), registry.configRecommend_Starter_FUser());
    // A reference into the live player data, so each assignment below is what the next accessor
    // call sees.
    int32_t& userType = System().userData.userType;
    userType = 0;
    ConfigRecommend* free = registry.configRecommend_Starter();
    EXPECT_EQ(free, registry.configRecommend_Starter_FUser());
    EXPECT_EQ(registry.configPromoRule(), registry.configPromoRule_FUser());
    // Both non-zero types share the paying tables; there is no separate set for type 2.
    for (int32_t paying : {1, 2}) {
        userType = paying;
        EXPECT_EQ(registry.configRecommend_Starter(), registry.configRecommend_Starter_PUser());
        EXPECT_EQ(registry.configRecommendPack_Starter(), registry.configRecommendPack_Starter_PUser());
        EXPECT_EQ(registry.configRecommendPackItem_Starter(), registry.configRecommendPackItem_Starter_PUser());
    }
    userType = 0;
    // Free and paying tables sit in slots of their own, so switching the type back and forth
    // unloads neither.
    EXPECT_EQ(registry.configRecommend_Starter(), free); // the free table was not reloaded
}

TEST_F(Registry, UnloadConfigListDropsWhatTheFirstBundleReplaces)
{
    registry.configGold();
    registry.configRecommendPack_Permanent();
    registry.configGoldPack();
    // No bundle yet: nothing is dropped.
    registry.UnloadConfigList();
    EXPECT_TRUE(registry.IsSlotFilled("_configGold"));
    // Only the file names matter here, so the texts are empty. "ConfigPermanentPacks4_15" shows
    // that the file's name and the slot it empties can differ a lot; dicConfigDynamic holds that
    // mapping.
    BundleUtil::firstBundle = std::make_shared<MemoryBundle>(
        "first", std::map<std::string, std::string, std::less<>>{{"ConfigGold", ""}, {"ConfigPermanentPacks4_15", ""}});
    registry.UnloadConfigList();
    EXPECT_FALSE(registry.IsSlotFilled("_configGold"));
    EXPECT_FALSE(registry.IsSlotFilled("_configRecommendPack_Permanent"));
    // The bundle has no file for this table, so the loaded one stays.
    EXPECT_TRUE(registry.IsSlotFilled("_configGoldPack"));
    EXPECT_EQ(registry.dicConfigDynamic.size(), 29u);
    EXPECT_EQ(registry.dicConfigDynamic.at("ConfigWeapon_4.15"), "_configItem");
}

// Form 0 keeps the default offers. With form 1, pack 3 loads its own file, while pack 6 changes
// nothing. Pack 0 reloads just when users are split, and then the money spent decides: 0 gives the
// free offers, 4.99 the paid ones.
TEST_F(Registry, SpecialOfferReloadBySchedule)
{
    struct Case
    {
        int form;
        int packId;
        bool split;
        float purchased;
        bool reloads;
        const char* offerName; // the name of the first offer loaded
    };
    const Case cases[] = {
        {0, 3, false, 0, false, "Special Offer"},       {1, 6, false, 0, false, "Special Offer"},
        {1, 3, false, 0, true, "Special Offer Loop 3"}, {1, 0, false, 0, false, "Special Offer"},
        {1, 0, true, 0, true, "Special Offer Free"},    {1, 0, true, 4.99f, true, "Special Offer Paid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "form " << c.form << " pack " << c.packId << " split " << c.split);
        // Each case starts from newly loaded default offers; otherwise the tables from the case
        // before would remain in the public slots.
        registry.UnloadAllSlots();
        registry.Init();
        const ConfigRecommend* before = registry.configRecommend_SpecialOffers.get();
        ServerConfigManager::specialOfferForm = c.form;
        ServerConfigManager::specialOfferPackId = c.packId;
        ServerConfigManager::isSplitUserSegment = c.split;
        System().userData.purchasedMoney(c.purchased);
        registry.ReloadSpecialOfferConfigBySchedule();
        ASSERT_NE(registry.configRecommend_SpecialOffers, nullptr);
        EXPECT_EQ(registry.configRecommend_SpecialOffers.get() != before, c.reloads);
        EXPECT_EQ(registry.configRecommend_SpecialOffers->GetConfigById(0)->name, c.offerName);
        // The offers, packs and pack items belong together, so all three have to be loaded whether
        // or not the case reloads them.
        EXPECT_TRUE(registry.configRecommendPack_SpecialOffers->isLoaded());
        EXPECT_TRUE(registry.configRecommendPackItem_SpecialOffers->isLoaded());
    }
}

TEST_F(Registry, InitFillsThePublicSlotsOnceAndAlwaysAsksTheBundles)
{
    registry.Init();
    ConfigRecommend* offers = registry.configRecommend_SpecialOffers.get();
    ASSERT_NE(offers, nullptr);
    ASSERT_NE(registry.configRecommend_SpecialOffersForm2, nullptr);
    ASSERT_NE(registry.configLootBox, nullptr);
    EXPECT_GT(registry.specialCashPackTimelife, 0);
    // The second start-up, with a first bundle downloaded, keeps the public slots and drops the
    // texts the bundle may bring.
    registry.configResourceString_CDN();
    ASSERT_TRUE(registry.IsSlotFilled("_configResourceString_CDN"));
    // The bundle is empty, so the text table is dropped without being named in it.
    // UnloadConfigList, in contrast, goes by the bundle's file names.
    BundleUtil::firstBundle = std::make_shared<MemoryBundle>("first", std::map<std::string, std::string, std::less<>>{});
    registry.Init();
    // Init leaves a public slot that is already filled alone, so pointers taken after the first
    // start-up stay valid.
    EXPECT_EQ(registry.configRecommend_SpecialOffers.get(), offers);
    EXPECT_FALSE(registry.IsSlotFilled("_configResourceString_CDN"));
}

// One accessor returns the whole set of four, indexed by difficulty, with the normal one at index
// 2. The second call returns the same set, so the files are not read again.
TEST_F(Registry, DailyQuestAccessorGivesFourTablesByDifficulty)
{
    ConfigManager::DailyQuestTables* tables = registry.configDailyQuest();
    ASSERT_NE(tables, nullptr);
    for (const auto& table : *tables) {
        ASSERT_NE(table, nullptr);
        EXPECT_TRUE(table->isLoaded());
    }
    // The normal file's first task is "kill 100 zombies".
    EXPECT_EQ((*tables)[2]->GetQuest(0)->counter, 100);
    EXPECT_EQ(registry.configDailyQuest(), tables);
}

TEST_F(Registry, RankSystemConstantsComeFromTheFirstRow)
{
    // The reset writes into static constants that other tests share, so the gun level limit is
    // kept here and put back at the end.
    const int before = KDefine::MAX_GUN_LEVEL;
    registry.ResetRankingSystemConst();
    const ABTestRankSystemRecord* first = registry.configABTestRankSystem()->GetRecordAt(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(KDefine::MIN_MISSION_UNLOCK_ENLESS_MISSION, first->EndlessRank);
    EXPECT_EQ(KDefine::LEVEL_UNLOCK_CHALLENGE_MODE, first->ChallengeRank);
    EXPECT_EQ(KDefine::MAX_DAILY_MISSION_SHOW, first->DailyQuestRank);
    EXPECT_EQ(KDefine::MAX_GUN_LEVEL, first->MaxGunLevel);
    EXPECT_EQ(KDefine::SHOW_GUN_UPGRADING_SUGGESTION_POPUP, first->UpgradeGunPopup);
    KDefine::MAX_GUN_LEVEL = before;
}

TEST_F(Registry, StarterPackConstantPicksTheChainKind)
{
    const RecommendSytem kindBefore = KSystem::recommendSystemType;
    const int32_t trialGunBefore = GunTrainManager::TrialGunIDOnStarterPack;
    const int32_t trialSkinBefore = GunTrainManager::TrialSkinIndexOnStarterPack;
    // The starting values differ from what the shipped tables give (TYPE1, 10 and 0), so a match
    // below proves that the call wrote them.
    KSystem::recommendSystemType = RecommendSytem::TYPE2;
    GunTrainManager::TrialGunIDOnStarterPack = -5;
    GunTrainManager::TrialSkinIndexOnStarterPack = 7;
    registry.ResetStarterPackConst();
    EXPECT_EQ(KSystem::recommendSystemType, RecommendSytem::TYPE1); // the shipped rules chain by bought and ignored offers
    // The shipped starter pack (pack 1 of the "Starter Pack" offer) holds the AK47 (gun 10) as
    // a gun, so its trial is the AK47 with its own skin.
    EXPECT_EQ(GunTrainManager::TrialGunIDOnStarterPack, 10);
    EXPECT_EQ(GunTrainManager::TrialSkinIndexOnStarterPack, 0);

    // An empty rule table leaves the kind alone.
    engine::ScopedContentRoot empty(std::string(SP_FIXTURES_DIR) + "/data/registry/empty");
    // Needed after switching to the empty content root: tables still in their slots would be used
    // again and the empty files would not be read.
    registry.UnloadStarterPackConfig();
    // Set back to TYPE2, because the first half left TYPE1 and an unchanged value would then prove
    // nothing.
    KSystem::recommendSystemType = RecommendSytem::TYPE2;
    registry.ResetStarterPackConst();
    EXPECT_EQ(KSystem::recommendSystemType, RecommendSytem::TYPE2);
    KSystem::recommendSystemType = kindBefore;
    GunTrainManager::TrialGunIDOnStarterPack = trialGunBefore;
    GunTrainManager::TrialSkinIndexOnStarterPack = trialSkinBefore;
}

TEST_F(Registry, EachLoadOfTheKeyTableFillsTheOfferWallKeys)
{
    // A build's own copy of the key table, with its four values (the shipped one holds none).
    struct BuildKeys : engine::IResourceProvider
    {
        std::string keys = "paramId\tname\tkey\n1\tAndroid app id\tA-1\n2\tAndroid secret key\tS-2\n"
                           "3\tiOS app id\tI-3\n";
        std::optional<std::string> Find(std::string_view fileName) override
        {
            // Answers for this one file name; nullopt lets the search for other files go on.
            return fileName == "TapjoyKey" ? std::optional<std::string>(keys) : std::nullopt;
        }
    };
    // The test keeps its own pointer so that it can change the text later and remove the provider
    // at the end.
    auto build = std::make_shared<BuildKeys>();
    engine::Resources::AddProvider(build);
    // A key left from an earlier load has to be cleared when the new table has no row for it.
    TapjoyKey::SECRET_ID_IOS = "left over";
    registry.configTapjoyKey();
    EXPECT_EQ(TapjoyKey::APP_ID_ANDROID, "A-1");
    EXPECT_EQ(TapjoyKey::SECRET_ID_ANDROID, "S-2");
    EXPECT_EQ(TapjoyKey::APP_ID_IOS, "I-3");
    EXPECT_EQ(TapjoyKey::SECRET_ID_IOS, ""); // the table has no fourth key

    // Read again only when the table is loaded again.
    build->keys = "paramId\tname\tkey\n1\tAndroid app id\tA-9\n";
    registry.configTapjoyKey();
    // The provider already returns "A-9", but the filled slot is not loaded again, so the static
    // keeps "A-1".
    EXPECT_EQ(TapjoyKey::APP_ID_ANDROID, "A-1");
    registry.UnLoadConfigsInList({"_configTapjoyKey"});
    registry.configTapjoyKey();
    EXPECT_EQ(TapjoyKey::APP_ID_ANDROID, "A-9");
    // The new text has just row 1, so the Android secret from the first load is cleared too.
    EXPECT_EQ(TapjoyKey::SECRET_ID_ANDROID, "");
    engine::Resources::RemoveProvider(build.get());
}
