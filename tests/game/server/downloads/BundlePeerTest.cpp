// The bundle downloads over real HTTPS against the local server peer, which serves the packed
// content (content/CDN): the start-up downloads with their progress, a cut transfer retried, a
// tampered file refused and fetched once more, skins and the event bundle through the manager,
// and the event bundle's assets routed before the built-in ones.
#include "game/profile/Unlocks.h"
#include "tests/game/server/LivePeer.h"

#include <algorithm>

#include "engine/render/Texture2D.h"
#include "engine/resources/Atlas.h"
#include "engine/resources/Resources.h"
#include "game/core/KSystem.h"
#include "game/server/downloads/BundleUtil.h"
#include "game/server/downloads/DownloadManager.h"
#include "game/server/downloads/Downloads.h"

namespace {

constexpr const char* kRoot = "/StaticCDN/EventData_v07/";

class BundlePeerTest : public LivePeer
{
protected:
    void SetUp() override
    {
        LivePeer::SetUp();
        BundleUtil::Clear();
        DownloadManager::IsInitFailed = false;
    }
    void TearDown() override
    {
        BundleUtil::Clear();
        LivePeer::TearDown();
    }
};

} // namespace

TEST_F(BundlePeerTest, StartUpDownloadsBringTheFirstBundleAndTheMasterConfigsWithProgress)
{
    system->dataControlVersion = "1.0.0";
    system->StartRoutine(DownloadBinaryData(*system));
    std::vector<float> progress;
    ASSERT_TRUE(RunUntil([&] {
        progress.push_back(DownloadManager::Instance().ProgressOfBundles({"FirstBundle.kxobj"}, false));
        return BundleUtil::firstBundle && BundleUtil::masterConfigs;
    }));
    // The game-constants bundle brings the event definition, then the chain goes on.
    ASSERT_NE(BundleUtil::binaryController, nullptr);
    EXPECT_TRUE(BundleUtil::binaryController->Find("eventConfigs").has_value());
    EXPECT_EQ(Seen("/StaticCDN/1.0.0/gameConst_v2.kxobj"), 1);
    EXPECT_TRUE(BundleUtil::firstBundle->Find("BundleInfo").has_value());
    EXPECT_EQ(Seen(std::string(kRoot) + "BM.data"), 1);
    EXPECT_EQ(Seen(std::string(kRoot) + "FirstBundle.kxobj"), 1);
    EXPECT_EQ(engine::KeyValueStore::Current().GetInt("BMDataVersion"), 1);
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.front(), 0.0f);
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_TRUE(DownloadManager::Instance().GetDownloadBundleDetail().ends_with("MB"));
    // Kept for the next start.
    EXPECT_TRUE(DownloadManager::Instance().IsBundleCached("FirstBundle"));
}

TEST_F(BundlePeerTest, ACutTransferIsTriedAgainAndTheSkinArrives)
{
    const std::string route = std::string(kRoot) + "Glove_Frost.kxobj";
    UseScenario(R"({"routes": {")" + route + R"(": {"fault": {"kind": "cut", "times": 1}}}})");
    int successes = 0;
    RequestDownloadSkinFromCDN(
        *system, "Glove_Frost", [&] { ++successes; }, nullptr, true);
    ASSERT_TRUE(RunUntil([&] { return successes == 1; }));
    ASSERT_TRUE(IsSkinInCache("Glove_Frost"));
    EXPECT_EQ(Seen(route), 2);
    // The glove's picture came in the bundle with its atlas: the atlas draws from it.
    const std::shared_ptr<const engine::Atlas> atlas = GetAtlasFromCDN("Glove_Frost");
    ASSERT_TRUE(engine::Texture2D::IsRuntimePath(atlas->texture())) << atlas->texture();
    const std::shared_ptr<const engine::Image> picture = engine::Texture2D::Find(atlas->texture());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, atlas->width());
    EXPECT_EQ(picture->height, atlas->height());
    EXPECT_EQ(picture->at(128, 150)[3], 255) << "the palm";
    EXPECT_EQ(picture->at(2, 2)[3], 0) << "around the glove";
}

TEST_F(BundlePeerTest, ATamperedFileIsRefusedAndFetchedOnceMore)
{
    const std::string route = std::string(kRoot) + "Glove_Tactical.kxobj";
    UseScenario(R"({"files": {")" + route + R"(": "SPBNDL01 not what the index says"}})");
    std::vector<int32_t> failures;
    RequestDownloadSkinFromCDN(
        *system, "Glove_Tactical", nullptr, [&](int32_t code) { failures.push_back(code); }, true);
    ASSERT_TRUE(RunUntil([&] { return !failures.empty(); }));
    EXPECT_EQ(failures, std::vector<int32_t>{-1});
    EXPECT_EQ(Seen(route), 2);
    EXPECT_FALSE(IsSkinInCache("Glove_Tactical"));
    const std::optional<std::string> error = DownloadManager::Instance().GetError("Glove_Tactical.kxobj");
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->starts_with("Refused")) << *error;
}

TEST_F(BundlePeerTest, TheEventBundleFromTheMapRoutesEventAssetsBeforeTheBuiltInOnes)
{
    const std::optional<std::string> builtIn = engine::Resources::LoadText("Config/Map/ConfigPosition");
    EXPECT_FALSE(engine::Resources::LoadText("DataEvents/BundleInfo").has_value());
    DownloadEventInWorldMap(*system);
    ASSERT_TRUE(RunUntil([] { return BundleUtil::IsLoadFromBundle(); }));
    EXPECT_EQ(system->eventBundle, BundleUtil::abBundles);
    // An event path comes from the bundle, any other path still from the built-in content.
    const std::optional<std::string> routed = engine::Resources::LoadText("DataEvents/BundleInfo");
    ASSERT_TRUE(routed.has_value());
    EXPECT_TRUE(routed->starts_with("EventBundles\t"));
    EXPECT_EQ(engine::Resources::LoadText("Config/Map/ConfigPosition"), builtIn);
    EXPECT_FALSE(BundleUtil::LoadTexture("DataEvents/NoSuchPicture").has_value());
}
