/*
 * Runs skin requests from the call to their callbacks, with a scripted source in place of the
 * network. A request goes through the shared DownloadManager, whose source looks the file up in
 * the fixture's `bundles`; on success the atlases and materials land in the static maps of
 * BundleUtil, where the cache checks find them. The outcome comes back as a success call or a
 * failure code: 0 while the same skin is already on its way, 1 when nothing is started, -1 when
 * the download fails. Transfers advance only with world frames, so a test fills `bundles`, makes
 * its requests and then steps. The manager and the static maps outlive a test and are cleared
 * around each one.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/resources/Atlas.h"
#include "game/analytics/AnalyticsLog.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/server/downloads/BundleUtil.h"
#include "game/server/downloads/DownloadManager.h"
#include "game/profile/Unlocks.h"

namespace {

// A bundle of fixed assets.
class MapBundle : public ContentBundle
{
public:
    explicit MapBundle(std::map<std::string, std::string> assets) : assets_(std::move(assets)) {}
    std::optional<std::string> Find(std::string_view fileName) override
    {
        // The map compares plain strings, so the view has to become a string for the lookup.
        auto it = assets_.find(std::string(fileName));
        // The second branch names the optional type because nullopt and a string have no common
        // type of their own. The asset is handed out as a copy.
        return it == assets_.end() ? std::nullopt : std::optional<std::string>(it->second);
    }

private:
    std::map<std::string, std::string> assets_;
};

// The smallest atlas text the tests need: one sprite, named like the skin, so that HasSprite can
// find it.
constexpr const char* kAtlas = R"({"sprites": [{"name": "AK47_Gold", "width": 64, "height": 32}]})";

class SkinDownloadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        system = world.CreateObject("KSystem")->AddComponent<KSystem>();
        BundleUtil::allSkinFromCDN.clear();
        BundleUtil::allSkinEffectFromCDN.clear();
        AnalyticsLog::Clear();
        // The index holds this one file. The source looks into `bundles` when it is called, so a
        // test can add its bundle after SetUp, and a file that was not added counts as missing.
        DownloadManager::Instance().Init({"AK47_Gold.kxobj"}, [this](std::string_view name) {
            asked.emplace_back(name);
            auto it = bundles.find(std::string(name));
            return it == bundles.end() ? nullptr : it->second;
        });
    }
    void TearDown() override
    {
        // The source holds a pointer to this fixture, so it is dropped before the members go.
        DownloadManager::Instance().Reset();
        BundleUtil::allSkinFromCDN.clear();
        BundleUtil::allSkinEffectFromCDN.clear();
        BundleUtil::allMaterialFromCDN.clear();
    }
    void Request(const std::string& sprite, bool silent)
    {
        // A success carries no code and is only counted; failure codes are kept in order, so a
        // test can tell which request got which answer.
        RequestDownloadSkinFromCDN(
            *system, sprite, [this] { ++successes; }, [this](int32_t code) { failures.push_back(code); }, silent);
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            world.Step(1.0 / 30.0);
    }

    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    engine::World world;
    KSystem* system = nullptr;
    // Keyed by file name with its suffix, while the assets inside a bundle go by names without
    // one.
    std::map<std::string, std::shared_ptr<ContentBundle>> bundles;
    std::vector<std::string> asked;
    int successes = 0;
    std::vector<int32_t> failures;
};

} // namespace

TEST_F(SkinDownloadTest, ADownloadKeepsTheAtlasAndASecondRequestWhileItRunsGetsCodeZero)
{
    bundles["AK47_Gold.kxobj"] = std::make_shared<MapBundle>(std::map<std::string, std::string>{
        {"AK47_Gold", kAtlas}, {"AK47_effect_Gold", kAtlas}, {"AK47_Diff_Gold", "{}"}});
    Request("AK47_Gold", true);
    Request("AK47_Gold", true);
    // The answer is there before any frame has run, and it goes to the second request alone; the
    // first keeps running and is listed once.
    EXPECT_EQ(failures, std::vector<int32_t>{0});
    EXPECT_EQ(system->skinOnDownloadProcess, std::vector<std::string>{"AK47_Gold"});
    EXPECT_FALSE(IsSkinInCache("AK47_Gold"));

    Frames(3);
    // Of the two requests only the first reports success, since the second was already answered
    // with 0.
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(system->skinOnDownloadProcess.empty());
    ASSERT_TRUE(IsSkinInCache("AK47_Gold"));
    EXPECT_TRUE(GetAtlasFromCDN("AK47_Gold")->HasSprite("AK47_Gold"));
    // The effect atlas is kept under the skin's name, not under its asset name "AK47_effect_Gold".
    EXPECT_TRUE(BundleUtil::allSkinEffectFromCDN.contains("AK47_Gold"));
    // The gun's one material (BundleUtil::gunMaterialDefine), with the skin's suffix.
    EXPECT_EQ(BundleUtil::allMaterialFromCDN.size(), 1u);
    EXPECT_TRUE(BundleUtil::allMaterialFromCDN.contains("AK47_Diff_Gold"));
    EXPECT_EQ(asked, std::vector<std::string>{"AK47_Gold.kxobj"});
    EXPECT_TRUE(DownloadManager::Instance().IsBundleCached("AK47_Gold.kxobj"));
    // The refused second request must not report a start, so one begin stands against one end.
    EXPECT_EQ(AnalyticsLog::Count("Begin Download CDN"), 1);
    ASSERT_EQ(AnalyticsLog::Count("End Download CDN"), 1);
    EXPECT_EQ(AnalyticsLog::Last("End Download CDN")->Param("IsError"), "Success");

    // Cached now: nothing starts, the answer is 1.
    Request("AK47_Gold", false);
    EXPECT_EQ(failures, (std::vector<int32_t>{0, 1}));
}

TEST_F(SkinDownloadTest, OfflineWithoutAHeldBundleNothingStarts)
{
    // Not silent, a skin that is not held is answered with 1 at once. The next test asks silently
    // and gets -1 instead.
    Request("M1911 Red", false);
    EXPECT_EQ(failures, std::vector<int32_t>{1});
    EXPECT_TRUE(system->skinOnDownloadProcess.empty());
    // The frames give a transfer the chance to start late; the source must still have been asked
    // for nothing.
    Frames(2);
    EXPECT_TRUE(asked.empty());
}

TEST_F(SkinDownloadTest, ABundleThatIsMissingOrHasNoAtlasFailsWithMinusOne)
{
    bundles["P90Ice.kxobj"] = std::make_shared<MapBundle>(std::map<std::string, std::string>{{"P90Ice", "not json"}});
    Request("P90 Ice", true);
    Request("Laser Blue", true);
    Frames(3);
    EXPECT_EQ(failures, (std::vector<int32_t>{-1, -1}));
    EXPECT_EQ(successes, 0);
    // A failure has to take the name off this list, or each later request for the skin would be
    // answered with 0 as if it were still running.
    EXPECT_TRUE(system->skinOnDownloadProcess.empty());
    EXPECT_FALSE(IsSkinInCache("P90 Ice"));
    // Each failed request reports its own end.
    ASSERT_EQ(AnalyticsLog::Count("End Download CDN"), 2);
    EXPECT_EQ(AnalyticsLog::Last("End Download CDN")->Param("IsError"), "Error");
    EXPECT_EQ(AnalyticsLog::Last("End Download CDN")->Param("ErrorMsg"), "Cannot download");
    // A failed skin may be asked for again (a name outside the bundle index fails at once).
    Request("Laser Blue", true);
    Frames(3);
    // The third code is -1 and not 0, which shows that the retry was a new attempt.
    EXPECT_EQ(failures, (std::vector<int32_t>{-1, -1, -1}));
    EXPECT_TRUE(system->skinOnDownloadProcess.empty());
}

TEST_F(SkinDownloadTest, TheBundleStoreAnswersOnlyListedHeldBundlesAndPlainNames)
{
    DownloadManager& manager = DownloadManager::Instance();
    // Without an index no bundle counts as held. The name check below is static and does not
    // depend on one.
    manager.Reset();
    EXPECT_FALSE(manager.IsBundleCached("AK47_Gold.kxobj"));
    // One name for each kind of refusal: a step to the parent folder, a separator, dots alone, an
    // empty name, a drive with a backslash, and a line break.
    for (const char* name : {"../secret.kxobj", "a/b.kxobj", "..", "", "c:\\x.kxobj", "x\n.kxobj"})
        EXPECT_FALSE(DownloadManager::IsAcceptedBundleName(name)) << name;
    EXPECT_TRUE(DownloadManager::IsAcceptedBundleName("AK47_Gold.kxobj"));
    // The default source: no such folder under the content root, no bundle; no way out of it.
    EXPECT_EQ(DownloadManager::FromContentFolder("NoSuchSkin.kxobj"), nullptr);
    EXPECT_EQ(DownloadManager::FromContentFolder("../Config.kxobj"), nullptr);
}
