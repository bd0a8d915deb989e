#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "game/core/KSystem.h"
#include "game/profile/EventStatics.h"
#include "game/profile/PlayerDefaults.h"

namespace {

// Counters no new player has, each different, so a swapped key shows.
const VideoAdsInfo kCounted{6, 5, 4, 3, 2, 9, 21};

struct KeptCounter
{
    const char* key;
    int32_t VideoAdsInfo::*field;
    int32_t counted; // its value in kCounted
};

const KeptCounter kKept[] = {
    {"AI_adsWorldMap", &VideoAdsInfo::adsWorldMap, 6},    {"AI_adsSpin", &VideoAdsInfo::adsSpin, 5},
    {"AI_adsReSpawn", &VideoAdsInfo::adsReSpawn, 4},      {"AI_adsDoubReward", &VideoAdsInfo::adsDoubReward, 3},
    {"AI_viewAdsCount", &VideoAdsInfo::viewAdsCount, 21}, {"AI_adsFailedBattle", &VideoAdsInfo::adsFailedBattle, 2},
};

class VideoAdsInfoTest : public ::testing::Test
{
protected:
    void SetUp() override { EventStatics::Form = 1; }

    // A central object in a world of its own, past the start, allowed to save.
    std::unique_ptr<engine::World> MakeWorld(KSystem*& out)
    {
        auto world = std::make_unique<engine::World>();
        out = world->CreateObject("KSystem")->AddComponent<KSystem>();
        InitDataPlayerDefaultProfile(*out);
        out->isDataLoadOK = true;
        out->gameCurState(GameState::GAME_STATE_MAP);
        return world;
    }

    // Saves a profile holding kCounted into the store.
    void SaveCounted()
    {
        KSystem* k = nullptr;
        auto world = MakeWorld(k);
        k->userData.dicVideoAdsInfo = kCounted;
        ASSERT_TRUE(k->SaveGameLocal());
    }

    // The counters a fresh central object loads from the store.
    VideoAdsInfo Load()
    {
        KSystem* k = nullptr;
        auto world = MakeWorld(k);
        EXPECT_TRUE(k->LoadGameLocal());
        return k->userData.dicVideoAdsInfo;
    }

    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
};

} // namespace

TEST_F(VideoAdsInfoTest, TheSixKeptCountersGoThroughTheLocalSaveAndLoadUnderTheirOwnKeys)
{
    SaveCounted();
    for (const KeptCounter& c : kKept)
        EXPECT_EQ(store.GetInt(c.key, -1), c.counted) << c.key;
    // The battles since the world-map offer count for this run only.
    EXPECT_FALSE(store.HasKey("AI_viewAdsWorldMapCount"));

    VideoAdsInfo expected = kCounted;
    expected.viewAdsWorldMapCount = 0;
    EXPECT_EQ(Load(), expected);
}

TEST_F(VideoAdsInfoTest, AKeyTheStoreDoesNotHoldGivesItsCounterTheNewPlayersZero)
{
    for (const KeptCounter& missing : kKept) {
        SCOPED_TRACE(missing.key);
        store.DeleteAll();
        SaveCounted();
        store.DeleteKey(missing.key);
        const VideoAdsInfo loaded = Load();
        for (const KeptCounter& c : kKept)
            EXPECT_EQ(loaded.*c.field, c.key == missing.key ? 0 : c.counted) << c.key;
    }
}

TEST_F(VideoAdsInfoTest, TheServerCopyOfTheProfileLeavesTheCountersOnTheDevice)
{
    KSystem* k = nullptr;
    auto world = MakeWorld(k);
    UserData counted = k->userData;
    counted.dicVideoAdsInfo = kCounted;
    const std::vector<uint8_t> blob = counted.ToBinayData();
    EXPECT_EQ(blob, k->userData.ToBinayData()); // the blob does not carry them

    const VideoAdsInfo onDevice{1, 1, 1, 1, 1, 1, 1};
    k->userData.dicVideoAdsInfo = onDevice;
    ASSERT_TRUE(k->userData.ToThisByBinaryData(blob));
    EXPECT_EQ(k->userData.dicVideoAdsInfo, onDevice);
}
