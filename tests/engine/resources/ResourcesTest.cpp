/*
 * Checks how a resource path turns into text: which endings are tried, how providers come before
 * the content folder, which paths are refused and where the content root points. Resources is used
 * through static calls, so the root and the providers are shared state, and the fixture sets the
 * root before a test and resets it after. The fake provider notes the names it is asked for, so
 * the tests can check who was asked as well as what was found.
 */
#include "engine/resources/Resources.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <map>
#include "SourcePaths.h"

namespace engine {
namespace {

const std::filesystem::path kRoot = std::filesystem::path(SP_FIXTURES_DIR) / "engine" / "resources";

// A bundle stand-in: assets by file name, counting what it was asked.
class FakeBundle : public IResourceProvider
{
public:
    // The transparent std::less<> lets Find look up a string_view without building a std::string
    // first.
    std::map<std::string, std::string, std::less<>> assets;
    // Names in the order they were asked for, misses included, since Find adds the name before it
    // looks.
    std::vector<std::string> asked;

    std::optional<std::string> Find(std::string_view fileName) override
    {
        asked.emplace_back(fileName);
        auto it = assets.find(fileName);
        if (it == assets.end())
            return std::nullopt;
        return it->second;
    }
};

class ResourcesTest : public ::testing::Test
{
protected:
    void SetUp() override { Resources::SetContentRoot(kRoot); }
    // Reset puts the root back to the build's default, as the last test checks, so the fixture
    // root does not reach a later test.
    void TearDown() override { Resources::Reset(); }
};

TEST_F(ResourcesTest, TriesTheTextEndingsInOrder)
{
    struct Case
    {
        const char* path;
        // nullopt stands for a path that must not be found; the same field gives the expected
        // answer of Exists.
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"Config/Map/ConfigPosition", "content position\n"},
        {"Data/Table", "bytes table"},
        {"Prefab/Thing", "{\"name\":\"Thing\"}\n"},
        {"Version/Build", "<Build/>\n"},
        {"Data/Both", "txt wins"},                             // .txt is tried before .json
        {"Config/AllItem/ConfigWeapon_4.15", "weapon 4.15\n"}, // a dot in the name is not an ending
        {"Utils/version", "1.0.0\n"},                          // a file without an ending
        {"Data/Both.json", "json loses"},                      // a path that carries its ending
        {"Data/Missing", std::nullopt},
        {"Data", std::nullopt}, // a folder is not an asset
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Resources::LoadText(c.path), c.text) << c.path;
        EXPECT_EQ(Resources::Exists(c.path), c.text.has_value()) << c.path;
    }
}

TEST_F(ResourcesTest, JsonEndingsOnlyFindJson)
{
    EXPECT_EQ(Resources::Load("Data/Both", Resources::kJsonEndings), "json loses");
    // Data/Table does load with the text endings, so this miss shows that the list passed in
    // replaces those endings.
    EXPECT_FALSE(Resources::Load("Data/Table", Resources::kJsonEndings).has_value());
    EXPECT_FALSE(Resources::Exists("Config/Map/ConfigPosition", Resources::kJsonEndings));
}

TEST_F(ResourcesTest, ProvidersAreAskedByFileNameBeforeTheContent)
{
    auto first = std::make_shared<FakeBundle>();
    auto second = std::make_shared<FakeBundle>();
    // "Other" is in both bundles, so the order of adding decides. "ConfigPosition" is only in the
    // second but is also a content file, so it shows a bundle winning over the folder.
    first->assets["Other"] = "first other";
    second->assets["ConfigPosition"] = "from bundle";
    second->assets["Other"] = "second other";
    Resources::AddProvider(first);
    Resources::AddProvider(second);
    Resources::AddProvider(first); // no second entry

    EXPECT_EQ(Resources::LoadText("Config/Map/ConfigPosition"), "from bundle");
    EXPECT_EQ(first->asked, std::vector<std::string>{"ConfigPosition"});
    // A bundle matches the file name whatever folder the path names.
    EXPECT_EQ(Resources::LoadText("Anywhere/Other"), "first other");
    EXPECT_TRUE(Resources::Exists("Nowhere/ConfigPosition"));
    // Not in any bundle: the content folder at the full path.
    EXPECT_EQ(Resources::LoadText("Data/Table"), "bytes table");

    // The same path now falls through to the content file, so the bundle's earlier answer was not
    // kept.
    Resources::RemoveProvider(second.get());
    EXPECT_EQ(Resources::LoadText("Config/Map/ConfigPosition"), "content position\n");
    Resources::ClearProviders();
    EXPECT_EQ(Resources::LoadText("Anywhere/Other"), std::nullopt);
}

TEST_F(ResourcesTest, RefusesPathsThatCouldLeaveTheContentRoot)
{
    // The fixture root's parent holds files too: none of these may reach them.
    const char* refused[] = {
        "",
        "/etc/passwd",
        "../resources/Data/Table",
        "Data/../Data/Table",
        "Data/..",
        "./Data/Table",
        "Data//Table",
        "Data/Table/",
        "Data\\Table",
    };
    // "Table" is the last part of several refused paths, so a path check made only in front of the
    // content folder would let this bundle answer.
    auto bundle = std::make_shared<FakeBundle>();
    bundle->assets["Table"] = "bundle";
    Resources::AddProvider(bundle);
    for (const char* path : refused) {
        // A new capture for each path, so a message logged for an earlier one cannot satisfy the
        // check.
        ScopedLogCapture capture;
        EXPECT_FALSE(Resources::IsValidPath(path)) << path;
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
        EXPECT_FALSE(Resources::Exists(path)) << path;
        EXPECT_FALSE(Resources::FindFile(path, Resources::kTextEndings).has_value()) << path;
        EXPECT_TRUE(capture.Contains("refused resource path")) << path;
    }
    EXPECT_TRUE(bundle->asked.empty());
    // The length keeps the embedded NUL: 10 characters of "Data/Table", the NUL and 4 of ".txt"
    // make 15. Without it the string would end at "Data/Table", a valid path.
    const std::string withNul("Data/Table\0.txt", 15);
    EXPECT_FALSE(Resources::IsValidPath(withNul));
}

TEST_F(ResourcesTest, ContentRootDefaultsToTheBuildContentAndCanBeScoped)
{
    Resources::Reset();
    EXPECT_EQ(Resources::ContentRoot(), std::filesystem::path(SP_CONTENT_DIR));
    {
        // One folder further down, so the file reached as "Data/Table" elsewhere is plain "Table"
        // here.
        ScopedContentRoot scoped(kRoot / "Data");
        EXPECT_EQ(Resources::LoadText("Table"), "bytes table");
    }
    EXPECT_EQ(Resources::ContentRoot(), std::filesystem::path(SP_CONTENT_DIR));
}

} // namespace
} // namespace engine
