// The splash screen's content-download group, from its generated template: the bar follows the
// event bundle's bytes and the state ends once the download has ended.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/core/KSystem.h"
#include "game/server/downloads/BundleUtil.h"
#include "game/server/downloads/DownloadCDNProgress.h"
#include "game/server/downloads/DownloadManager.h"
#include "game/server/downloads/Downloads.h"

// The screen is built from its template and watches the shared manager, so the test steers it only
// through the game state and the queued download.
TEST(DownloadScreenTest, TheBarFillsWithTheEventBundleAndTheStateEndsWhenItArrives)
{
    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    engine::World world;
    BundleUtil::Clear();
    KSystem* system = world.CreateObject("KSystem")->AddComponent<KSystem>();
    system->enabled(false);
    DownloadManager& manager = DownloadManager::Instance();
    manager.Init({"EventBundles.kxobj"}, [](std::string_view) {
        return std::make_shared<MemoryBundle>("EventBundles", std::map<std::string, std::string, std::less<>>{});
    });
    // Init lists only names, so the size is set by hand; 2,500,000 bytes give the "2.50MB" of the
    // caption.
    manager.buildStatesDict["EventBundles"].size = 2'500'000;

    std::shared_ptr<const engine::Template> layout = engine::Template::Load("Prefab/UI/Splash/DownloadCDN");
    ASSERT_NE(layout, nullptr);
    engine::GameObject* group = engine::Instantiate(layout);
    ASSERT_NE(group, nullptr);
    auto* screen = group->GetComponent<DownloadCDNProgress>();
    ASSERT_NE(screen, nullptr);
    // The bar is a reference set up by the template; the later checks read through it.
    ASSERT_NE(screen->bar.Get(), nullptr);

    // Not in the content-download state: the group does nothing.
    world.Step(0.1);
    EXPECT_FALSE(screen->completed);

    system->gameCurState(GameState::GAME_STATE_DOWNLOAD_CDN);
    manager.StartDownload("EventBundles.kxobj");
    world.Step(0.1);
    // One frame after the request the screen must not have finished yet.
    EXPECT_FALSE(screen->completed);
    // Up to four more frames are allowed, and the loop stops at the first one that completes the
    // screen.
    for (int i = 0; i < 4 && !screen->completed; ++i)
        world.Step(0.1);
    EXPECT_TRUE(screen->completed);
    EXPECT_FLOAT_EQ(screen->bar->value(), 1.0f);
    EXPECT_EQ(screen->lbDetail->text(), "2.50MB/2.50MB");
    manager.Reset();
}

// The text counts only when ';' cuts it into exactly two parts: countries separated by commas,
// then the switch, which is on for "enable".
TEST(StartupDownloadsTest, TheLogConfigurationIsReadOnlyInItsTwoPartForm)
{
    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    engine::World world;
    KSystem* system = world.CreateObject("KSystem")->AddComponent<KSystem>();
    system->enabled(false);
    struct Case
    {
        const char* text;
        std::vector<std::string> countries;
        bool enabled;
    };
    // "VN,US" has one part and "VN;US;enable" three, so both leave TH and the switch alone.
    // "JP;off" has two, so its country is taken while the switch stays off.
    for (const Case& c : {Case{"VN,US;enable", {"VN", "US"}, true}, Case{"VN,US", {"TH"}, false},
                          Case{"VN;US;enable", {"TH"}, false}, Case{"JP;off", {"JP"}, false}}) {
        // Set again for each case, so a refused text shows as TH left in place and not as a
        // leftover of the case before.
        system->deltaDNATrackingCountries = {"TH"};
        system->enableDNALogTrackingCtrl = false;
        ReadLogConfig(*system, c.text);
        EXPECT_EQ(system->deltaDNATrackingCountries, c.countries) << c.text;
        EXPECT_EQ(system->enableDNALogTrackingCtrl, c.enabled) << c.text;
    }
}
