/*
 * Loads a small two-column table through the loader and checks which file ends up in the slot. The
 * path goes from the requested asset path to a campaign that lists its bare file name, then to the
 * variant file or the plain one, and from there to the bundles or the built-in file. Fakes stand
 * in for campaigns and bundles; scoped objects install them, so they act just while a test runs.
 * The fixtures give key 1 a different value per source (100 plain, 200 for variant B), so one
 * number tells where the row came from.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/data/ConfigBundles.h"
#include "game/data/ConfigLoader.h"
#include "game/data/ConfigLoadingTip.h"
#include "game/data/ConfigManager.h"
#include "SourcePaths.h"

namespace {

struct ItemRow
{
    int32_t key = 0;
    int32_t value = 0;
};

} // namespace

// Stands at global scope because a template cannot be specialised from inside an unnamed namespace
// that does not enclose it. It also has to come before ItemTable, which needs the layout of its
// record.
template <> struct RecordLayout<ItemRow>
{
    static constexpr auto columns = std::make_tuple(Column("key", &ItemRow::key), Column("value", &ItemRow::value));
};

namespace {

class ItemTable : public GConfigDataTable<ItemRow>
{
public:
    ItemTable() : GConfigDataTable("ItemTable") {}
    const ItemRow* Get(int key) const { return FindRecordByIndex("key", key); }

protected:
    // Get searches the index built here, not the rows themselves. A table whose load failed can
    // therefore hold rows that Get does not find.
    void OnDataLoaded() override { RebuildIndexField("key"); }
};

// The variants map is both input and output: a test sets the player's variant, and the loader
// writes back through SetPlayerVariant when a variant fails to load.
class FakeABTests : public IConfigABTests
{
public:
    std::vector<ConfigABCampaign> campaigns;
    std::map<std::string, std::string, std::less<>> variants;
    std::vector<std::string> resets; // "campaign:variant" in call order

    void Add(std::string name, std::vector<std::string> files, std::vector<std::string> fields = {})
    {
        ConfigABCampaign campaign;
        campaign.CampaignName = name;
        campaign.ConfigFileNames = std::move(files);
        campaign.ConfigVarNames = std::move(fields);
        // The name is captured by value because the parameter ends with Add. The captured this
        // means the fake has to stay in place for as long as its campaigns are used.
        campaign.CallResetSetting = [this, name](const std::string& variant) {
            resets.push_back(name + ":" + variant);
        };
        campaigns.push_back(std::move(campaign));
    }

    const std::vector<ConfigABCampaign>& CampaignInfos() const override { return campaigns; }
    std::optional<std::string> PlayerVariant(std::string_view campaignName) const override
    {
        // No entry gives nullopt, which means that the player has no variant here. That is
        // different from an entry such as "A", which still counts as a match.
        auto it = variants.find(campaignName);
        return it == variants.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    void SetPlayerVariant(std::string_view campaignName, const std::string& variant) override
    {
        variants[std::string(campaignName)] = variant;
    }
};

class FakeBundle : public engine::IResourceProvider
{
public:
    std::map<std::string, std::string, std::less<>> files;
    std::optional<std::string> Find(std::string_view fileName) override
    {
        auto it = files.find(fileName);
        return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
};

// Holds plain pointers to bundles that the test owns; a null pointer means that source is absent.
// abBundles hands out its list whatever requestAb says, so honouring the flag is left to the
// caller.
class FakeBundles : public IConfigBundleSource
{
public:
    FakeBundle* binary = nullptr;
    FakeBundle* first = nullptr;
    std::vector<engine::IResourceProvider*> ab;
    bool requestAb = false;
    FakeBundle* master = nullptr;

    engine::IResourceProvider* binaryController() override { return binary; }
    engine::IResourceProvider* firstBundle() override { return first; }
    std::vector<engine::IResourceProvider*> abBundles() override { return ab; }
    bool requestLoadFromBundles() override { return requestAb; }
    engine::IResourceProvider* masterConfigs() override { return master; }
};

class Loader : public ::testing::Test
{
protected:
    // The registry is one instance for the whole process, so tables from an earlier test would
    // otherwise be reused. Emptying it again in TearDown happens while the fixture's content root
    // is still installed, so no fixture table outlives it.
    void SetUp() override { ConfigManager::instance().UnloadAllSlots(); }
    void TearDown() override { ConfigManager::instance().UnloadAllSlots(); }

    engine::ScopedContentRoot root{SP_FIXTURES_DIR "/data/loader"};
    FakeABTests abTests;
    // Declared after abTests, so it is destroyed first and the fake is uninstalled before it goes.
    ScopedConfigABTests installAb{abTests};
};

} // namespace

// The suffix goes at the very end, even after "_4.15", which is not taken for a file extension.
// "A", "no_ab_test" and an empty variant leave the path as it is, and the letter case of the
// variant is kept.
TEST(ConfigLoaderNames, VariantFileNames)
{
    struct Case
    {
        const char* path;
        const char* variant;
        const char* expected;
    };
    const Case cases[] = {
        {"Config/AllItem/ConfigWeapon_4.15", "B", "Config/AllItem/ConfigWeapon_4.15_B"},
        {"Config/AllItem/ConfigWeapon_4.15", "A", "Config/AllItem/ConfigWeapon_4.15"},
        {"Config/AllItem/ConfigWeapon_4.15", "no_ab_test", "Config/AllItem/ConfigWeapon_4.15"},
        {"Config/AllItem/ConfigWeapon_4.15", "", "Config/AllItem/ConfigWeapon_4.15"},
        {"Config/Items", "b", "Config/Items_b"},
        {"Items", "C", "Items_C"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConfigLoader::VariantPath(c.path, c.variant), c.expected) << c.path << " " << c.variant;
    EXPECT_EQ(ConfigLoader::FileNameOf("Config/AllItem/ConfigWeapon_4.15"), "ConfigWeapon_4.15");
    // A closing slash does not lead to an empty name.
    EXPECT_EQ(ConfigLoader::FileNameOf("Config/Items/"), "Items");
}

TEST_F(Loader, PlainLoadWithoutCampaigns)
{
    std::unique_ptr<ItemTable> slot;
    ConfigLoader::LoadDataConfig(slot, {"Config/Items"});
    ASSERT_TRUE(slot);
    EXPECT_TRUE(slot->isLoaded());
    EXPECT_EQ(slot->Get(1)->value, 100);
    EXPECT_TRUE(abTests.resets.empty());

    // A slot that already holds a table loads nothing.
    ItemTable* before = slot.get();
    ConfigLoader::LoadDataConfig(slot, {"Config/Items_B"});
    EXPECT_EQ(slot.get(), before);
    // Items_B holds 200 for key 1, so 100 shows that the second call read nothing.
    EXPECT_EQ(slot->Get(1)->value, 100);
}

// Both paths fill the same table in order, and the failure is logged rather than thrown to the
// caller. The slot stays filled, so callers have to ask isLoaded and not just test the pointer.
TEST_F(Loader, AFailedPlainLoadIsLoggedOnceAndLeavesAFailedTable)
{
    engine::ScopedLogCapture log;
    std::unique_ptr<ItemTable> slot;
    ConfigLoader::LoadDataConfig(slot, {"Config/Items", "Config/Broken"});
    ASSERT_TRUE(slot);
    EXPECT_FALSE(slot->isLoaded());
    EXPECT_TRUE(slot->isFailed());
    EXPECT_EQ(slot->count(), 1); // the records of the file that loaded before the failure
    EXPECT_EQ(slot->Get(1), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, engine::LogLevel::Error);
    EXPECT_EQ(
        log.lines[0].text,
        "Table ItemTable did not load: ItemTable (content/Config/Broken.txt): line 2, column 2: cannot read \"bad\" "
        "as int for field value of ItemRow");
}

TEST_F(Loader, VariantFileReplacesThePlainFile)
{
    // The campaign lists the bare name "Items" although the path asked for is "Config/Items".
    abTests.Add("weapons", {"Items"});
    abTests.variants["weapons"] = "B";
    std::unique_ptr<ItemTable> slot;
    ConfigLoader::LoadDataConfig(slot, {"Config/Items"});
    EXPECT_EQ(slot->Get(1)->value, 200);
    EXPECT_EQ(abTests.resets, std::vector<std::string>{"weapons:B"});

    // With the variant "A" the plain file loads and the campaign still counts as matched.
    abTests.variants["weapons"] = "A";
    abTests.resets.clear();
    // The slot has to be emptied first, as a filled one would keep the 200 from Items_B.
    slot.reset();
    ConfigLoader::LoadDataConfig(slot, {"Config/Items"});
    EXPECT_EQ(slot->Get(1)->value, 100);
    EXPECT_EQ(abTests.resets, std::vector<std::string>{"weapons:A"});

    // A filled slot loads nothing but the reset action still runs.
    abTests.resets.clear();
    ConfigLoader::LoadDataConfig(slot, {"Config/Items"});
    EXPECT_EQ(abTests.resets, std::vector<std::string>{"weapons:A"});
}

// "first" lists the file but the player has no variant in it, so the search goes on to "second"
// and ends there. "third" also matches, yet its variant C is not loaded and its reset action does
// not run.
TEST_F(Loader, OnlyTheFirstCampaignWithAVariantCounts)
{
    abTests.Add("first", {"Items"});
    abTests.Add("second", {"Items"});
    abTests.Add("third", {"Items"});
    abTests.variants["second"] = "B";
    abTests.variants["third"] = "C";
    std::unique_ptr<ItemTable> slot;
    ConfigLoader::LoadDataConfig(slot, {"Config/Items"});
    EXPECT_EQ(slot->Get(1)->value, 200);
    EXPECT_EQ(abTests.resets, std::vector<std::string>{"second:B"});
}

// The campaign's field list does not name a slot for this table, so there is no second try with
// the plain file. The player still moves to "no_ab_test", and the reset action gets that new
// variant, not "C".
TEST_F(Loader, AFailedVariantOutsideTheCampaignFieldsLeavesTheFailedTable)
{
    abTests.Add("weapons", {"Items"}, {"_configSomethingElse"});
    abTests.variants["weapons"] = "C";
    std::unique_ptr<ItemTable> slot;
    ConfigLoader::LoadDataConfig(slot, {"Config/Items"});
    ASSERT_TRUE(slot);
    EXPECT_FALSE(slot->isLoaded());
    EXPECT_TRUE(slot->isFailed());
    EXPECT_EQ(abTests.variants["weapons"], "no_ab_test");
    EXPECT_EQ(abTests.resets, std::vector<std::string>{"weapons:no_ab_test"});
}

TEST_F(Loader, AFailedVariantOfARegistryTableFallsBackToThePlainFile)
{
    // The third argument is the registry's slot name; naming it here is what lets the accessor
    // come back with the plain file after variant C fails.
    abTests.Add("tips", {"ConfigLoadingTip"}, {"_configLoadingTip"});
    abTests.variants["tips"] = "C";
    engine::ScopedLogCapture log;
    ConfigLoadingTip* tips = ConfigManager::instance().configLoadingTip();
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(tips->isLoaded());
    EXPECT_FALSE(tips->isFailed());
    EXPECT_EQ(tips->count(), 2);
    EXPECT_EQ(tips->sumPercent, 100);
    EXPECT_EQ(abTests.variants["tips"], "no_ab_test");
    EXPECT_EQ(abTests.resets, std::vector<std::string>{"tips:no_ab_test"});
    EXPECT_TRUE(log.Contains("A/B campaign tips"));

    // A missing variant file fails the same way ("Asset data is invalid").
    ConfigManager::instance().UnloadAllSlots();
    // Set again because the failure above replaced the stored variant with "no_ab_test".
    abTests.variants["tips"] = "Z";
    abTests.resets.clear();
    EXPECT_TRUE(ConfigManager::instance().configLoadingTip()->isLoaded());
    EXPECT_EQ(abTests.variants["tips"], "no_ab_test");
}

TEST_F(Loader, LoadConfigDirect)
{
    std::unique_ptr<ItemTable> slot;
    // Without text the call returns false and does not even create a table in the slot.
    EXPECT_FALSE(ConfigLoader::LoadConfigDirect(slot, std::nullopt));
    EXPECT_FALSE(slot);
    EXPECT_TRUE(ConfigLoader::LoadConfigDirect(slot, std::string("key\tvalue\n4\t40\n")));
    EXPECT_EQ(slot->Get(4)->value, 40);
    engine::ScopedLogCapture log;
    // Unlike LoadDataConfig, a direct load also works on a filled slot. The row "4" lacks its
    // value cell, so the table that was good a moment ago now counts as failed.
    EXPECT_FALSE(ConfigLoader::LoadConfigDirect(slot, std::string("key\tvalue\n4\n")));
    EXPECT_TRUE(slot->isFailed());
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(Loader, BundlesAreAskedInOrderBeforeTheBuiltInFile)
{
    FakeBundle binary, first, ab, master;
    first.files["Items"] = "key\tvalue\n1\t300\n";
    master.files["Items"] = "key\tvalue\n1\t400\n";
    ab.files["Items"] = "key\tvalue\n1\t500\n";
    FakeBundles bundles;
    bundles.binary = &binary;
    bundles.first = &first;
    bundles.ab = {&ab};
    bundles.master = &master;
    ScopedConfigBundles install(bundles);

    // A new table for each call, so that every value comes from a fresh search through the
    // sources.
    auto valueOfItems = [] {
        ItemTable table;
        table.LoadFromAssetPath("Config/Items");
        return table.Get(1)->value;
    };
    // The binary source is present but has no "Items" yet, so a source without the file is passed
    // over.
    EXPECT_EQ(valueOfItems(), 300); // firstBundle wins over masterConfigs
    bundles.first = nullptr;        // not downloaded
    EXPECT_EQ(valueOfItems(), 400); // A/B bundles only while requested
    bundles.requestAb = true;
    EXPECT_EQ(valueOfItems(), 500);
    binary.files["Items"] = "key\tvalue\n1\t600\n";
    EXPECT_EQ(valueOfItems(), 600);
    bundles.binary = nullptr;
    bundles.ab.clear();
    bundles.master = nullptr;
    // requestAb is still true here; an empty list of A/B bundles simply yields no file.
    EXPECT_EQ(valueOfItems(), 100); // the built-in file
}

TEST_F(Loader, RegistrySlotsLoadOnceAndReloadAfterBeingEmptied)
{
    ConfigManager& manager = ConfigManager::instance();
    EXPECT_FALSE(manager.IsSlotFilled("_configLoadingTip"));
    ConfigLoadingTip* tips = manager.configLoadingTip();
    EXPECT_TRUE(manager.IsSlotFilled("_configLoadingTip"));
    EXPECT_EQ(manager.configLoadingTip(), tips);
    // Marks this table object, so that the empty view below proves a new one was loaded. The
    // pointer tips must not be used once the slot is emptied.
    tips->view.push_back(1);
    manager.UnLoadConfigsInList({"_configLoadingTip", "configLoadingTip", "nothing"});
    EXPECT_FALSE(manager.IsSlotFilled("_configLoadingTip"));
    EXPECT_TRUE(manager.configLoadingTip()->view.empty());
    // Slots bound to no file answer nothing.
    EXPECT_EQ(manager.configVelocity(), nullptr);
}
