// The bundle file form, the index load across starts and the versioned cache on disk, over a packed
// output folder under the content root (no network facility: the manager reads that folder).
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <filesystem>
#include <optional>

#include <fmt/format.h>

#include "engine/core/Core.h"
#include "engine/device/DeviceSettings.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/resources/Resources.h"
#include "game/server/downloads/DownloadManager.h"
#include "tests/game/server/downloads/BundleFixtures.h"

namespace fs = std::filesystem;

namespace {

// Packs bundles into a temporary folder, starts the download manager on them and checks what ends
// up in the disk cache and the key-value store. A test fills the packed folder and writes its
// index, Start builds a new world whose manager loads that index, and Fetch runs a download as a
// routine on an empty Holder component. Folder and store outlive the world, so a second Start in a
// test finds what the first one left, as after a restart. Waiting is a fixed number of frames, so
// the work has to finish within them.
struct Holder : engine::Component
{
};

class BundleCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The counter separates the tests of one process and the process id separates runs at the
        // same time, so no two share a folder.
        static std::atomic<int> counter{0};
        folder = fs::path(::testing::TempDir()) / fmt::format("standpoint-bundles-{}-{}", ::getpid(), counter++);
        packed.root = folder / "CDN";
        PackedFolder::WriteFile(folder / "Urls.json",
                                R"({"outputs": {"Standalones": "CDN/StaticCDN/EventData_v07"}, "offlineCache": true})");
        // The device settings are shared by the whole process, so the old path is kept for
        // TearDown to put back.
        dataPath = engine::Device::Current().persistentDataPath;
        engine::Device::Current().persistentDataPath = (folder / "data").string();
        contentRoot.emplace(folder);
    }
    void TearDown() override
    {
        // The world goes first, while the content root and data path it was started with are still
        // in place.
        world.reset();
        contentRoot.reset();
        engine::Device::Current().persistentDataPath = dataPath;
        // With an error code a failed clean-up is ignored instead of throwing out of TearDown.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    // A start of the game: a fresh world whose manager loads the index.
    DownloadManager& Start()
    {
        // Ends the old world; a manager reference from an earlier Start must not be used after
        // this.
        world.reset();
        world.emplace();
        DownloadManager& manager = DownloadManager::Instance();
        // Gives the index time to load, since the tests read ConfigLoaded right after Start.
        Frames(4);
        return manager;
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            world->Step(1.0 / 30.0);
    }
    // Waits for the file; the finished transfer or null.
    std::shared_ptr<BundleTransfer> Fetch(DownloadManager& manager, const std::string& file)
    {
        // A routine runs on a component, so each fetch makes an object to carry it.
        engine::GameObject* host = world->CreateObject("host");
        auto* holder = host->AddComponent<Holder>();
        holder->StartRoutine(manager.WaitDownload(file));
        Frames(8);
        return manager.GetWWW(file);
    }

    fs::path folder;
    PackedFolder packed;
    std::string dataPath;
    engine::MemoryKeyValueStore store;
    // Refers to the store above, so the store has to stay declared before it.
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    std::optional<engine::ScopedContentRoot> contentRoot;
    std::optional<engine::World> world;
};

} // namespace

TEST(BundleFileTest, TheFormRefusesBrokenFilesAndNamesThatAreNotPlain)
{
    const std::string good = BundleFile::Write("Skin", {{"Skin", "{}"}, {"Skin_effect", "xy"}});
    std::string error;
    std::shared_ptr<MemoryBundle> bundle = BundleFile::Parse(good, error);
    ASSERT_NE(bundle, nullptr) << error;
    EXPECT_EQ(bundle->Find("Skin_effect"), "xy");
    EXPECT_EQ(bundle->Find("Other"), std::nullopt);

    // Each entry breaks one thing. The replaced mark is eight characters like the one it covers,
    // so the rest of the file stays in place. Write accepts the bad names, which leaves it to
    // Parse to refuse them.
    const std::vector<std::pair<const char*, std::string>> broken = {
        {"cut short", good.substr(0, good.size() - 1)},
        {"bytes after the assets", good + "!"},
        {"no magic", "SPBNDL02" + good.substr(8)},
        {"an asset name with a folder", BundleFile::Write("Skin", {{"../Skin", "{}"}})},
        {"a bundle name with a space", BundleFile::Write("My Skin", {})},
        {"empty", ""},
    };
    for (const auto& [what, bytes] : broken) {
        SCOPED_TRACE(what);
        EXPECT_EQ(BundleFile::Parse(bytes, error), nullptr);
    }
    // Refused are the empty name, the two dot names, both slashes, space, colon and line break;
    // dots and underscores inside a name are fine.
    for (const char* name : {"", ".", "..", "a/b", "a\\b", "x y", "c:x", "\n"})
        EXPECT_FALSE(BundleFile::IsSafeName(name)) << name;
    EXPECT_TRUE(BundleFile::IsSafeName("EventBundles_vip.kxobj"));
}

TEST_F(BundleCacheTest, EachStartRaisesTheIndexVersionAndAStartWithoutTheServerReadsTheLastIndex)
{
    packed.Put("A", {{"A", "one"}});
    packed.WriteIndex();
    EXPECT_TRUE(Start().ConfigLoaded());
    EXPECT_EQ(store.GetInt("BMDataVersion"), 1);
    EXPECT_TRUE(Start().ConfigLoaded());
    EXPECT_EQ(store.GetInt("BMDataVersion"), 2);

    // Takes the index away from the served folder only; the copy cached by the last start stays.
    fs::remove(packed.Folder() / "BM.data");
    DownloadManager& offline = Start();
    ASSERT_TRUE(offline.ConfigLoaded()) << "the index of the last start comes from the cache";
    // A start that falls back on the cache does not raise the number, which stays at the version
    // of the index it read.
    EXPECT_EQ(store.GetInt("BMDataVersion"), 2);
    EXPECT_TRUE(offline.bundleDict.contains("A"));

    // Nothing cached and nothing served: the manager stays not ready and says so.
    fs::remove_all(folder / "data");
    // The store still says version 2, so a number without its cached file must not pass for a
    // loaded index.
    DownloadManager& none = Start();
    EXPECT_FALSE(none.ConfigLoaded());
    EXPECT_TRUE(DownloadManager::IsInitFailed);
    EXPECT_TRUE(none.isFailToLoadOrDownloadBMData);
}

TEST_F(BundleCacheTest, ABundleIsKeptAtItsVersionAndADamagedCopyIsFetchedAgain)
{
    // The 7 is the bundle's version and becomes the cached file's name, A/7.kxobj. The returned
    // bytes are kept to compare with the disk later.
    const std::string bytes = packed.Put("A", {{"A", "one"}}, "", 7);
    packed.WriteIndex();
    DownloadManager& manager = Start();
    std::shared_ptr<BundleTransfer> www = Fetch(manager, "A.kxobj");
    ASSERT_NE(www, nullptr);
    EXPECT_EQ(www->assetBundle()->Find("A"), "one");
    const fs::path cached = folder / "data" / "BundleCache" / "A" / "7.kxobj";
    ASSERT_TRUE(fs::is_regular_file(cached));
    EXPECT_EQ(std::distance(fs::directory_iterator(cached.parent_path()), fs::directory_iterator{}), 1)
        << "no temporary file is left beside it";
    EXPECT_TRUE(manager.IsBundleCached("A.kxobj"));

    // The cached copy is damaged between starts: it is checked when read, dropped and fetched again.
    PackedFolder::WriteFile(cached, bytes.substr(0, bytes.size() - 2) + "xx");
    // The damaged copy has the same length as the good one, so only a check of its content can
    // tell them apart.
    DownloadManager& again = Start();
    std::shared_ptr<BundleTransfer> fresh = Fetch(again, "A.kxobj");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->assetBundle()->Find("A"), "one");
    std::ifstream in(cached, std::ios::binary);
    // The file on disk must be replaced too, not just the bundle in memory.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), bytes);
}

TEST_F(BundleCacheTest, AFileWhoseDigestIsNotTheIndexsIsRefusedAndAFullCacheFolderStillServesTheBundle)
{
    // The last argument makes the index expect other content than the file holds, so the digests
    // differ.
    packed.Put("Bad", {{"Bad", "real"}}, "", 3, "what the index expected");
    packed.Put("Good", {{"Good", "fine"}});
    packed.WriteIndex();
    // The cache's folder cannot be made: a file stands where it should be.
    PackedFolder::WriteFile(folder / "data" / "BundleCache", "not a folder");
    DownloadManager& manager = Start();
    EXPECT_EQ(Fetch(manager, "Bad.kxobj"), nullptr);
    // Stops the test here if there is no error text, because the next line dereferences it.
    ASSERT_TRUE(manager.GetError("Bad.kxobj").has_value());
    EXPECT_TRUE(manager.GetError("Bad.kxobj")->starts_with("Refused")) << *manager.GetError("Bad.kxobj");

    std::shared_ptr<BundleTransfer> good = Fetch(manager, "Good.kxobj");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->assetBundle()->Find("Good"), "fine");
    // The bundle was served from the transfer alone, so it must not be reported as cached.
    EXPECT_FALSE(manager.IsBundleCached("Good.kxobj"));
}

TEST_F(BundleCacheTest, IndexEntriesAndFoldersWithNamesThatAreNotPlainAreLeftOut)
{
    packed.Put("A", {{"A", "one"}});
    // Pushed straight into the index lists. The second entry has a plain name, B, and has to be
    // dropped for its parent alone.
    packed.bundles.push_back({{"name", "../../outside"}, {"parent", ""}});
    packed.bundles.push_back({{"name", "B"}, {"parent", "../A"}});
    packed.states.push_back({{"bundleName", "/etc/x"}, {"version", 1}});
    packed.WriteIndex();
    DownloadManager& manager = Start();
    ASSERT_TRUE(manager.ConfigLoaded());
    // Only A is left in both tables; one bad entry does not make the whole index fail.
    EXPECT_EQ(manager.bundleDict.size(), 1u);
    EXPECT_EQ(manager.buildStatesDict.size(), 1u);

    EXPECT_FALSE(DownloadManager::SetEventDataRootFolder("../Config"));
    EXPECT_FALSE(DownloadManager::SetEventDataRootFolder("a/b"));
    // A refused folder leaves the one from Urls.json in force.
    EXPECT_EQ(DownloadManager::dynamicEventDataRootFolder, "EventData_v07");
    BundleCache cache(folder / "cache");
    std::string error;
    EXPECT_FALSE(cache.Write("../escape", 1, "x", error));
    // From folder/cache, "../escape" would land exactly here.
    EXPECT_FALSE(fs::exists(folder / "escape"));
}
