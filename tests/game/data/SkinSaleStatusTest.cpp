// The sale state of a skin-sale row, worked out from its group, its dates, the skin table and the
// player's pieces (skin tables of the small fixture content folder).

#include <gtest/gtest.h>

#include "SourcePaths.h"
#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/resources/Resources.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigSkinForSale.h"
#include "game/server/ServerConfigManager.h"
#include "game/shop/SkinData.h"

namespace {

using Status = GunSkinManager::SkinSaleStatus;

class SkinSaleStatus : public ::testing::Test
{
protected:
    SkinSaleStatus() : root_(SP_FIXTURES_DIR "/data/skin")
    {
        ConfigManager::instance().UnloadAllSlots();
        system = world.CreateObject("KSystem")->AddComponent<KSystem>();
    }
    ~SkinSaleStatus() override { ConfigManager::instance().UnloadAllSlots(); }

    engine::ScopedContentRoot root_;
    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    engine::World world;
    KSystem* system = nullptr;
};

TEST_F(SkinSaleStatus, GroupsDatesAndOwnedSkins)
{
    // The fixture's AK47 (gun 10) has skins 1 (3 pieces), 2 and 3.
    const engine::DateTime now = engine::DateTime::FromCivil(2026, 6, 1, 12, 0, 0, 0, engine::DateTimeKind::Local);
    struct Row
    {
        int skin;
        const char* group;
        const char* start;
        const char* end;
        const char* available;
        Status expected;
    };
    const Row rows[] = {
        {9, "A", "", "", "", Status::None}, // no such skin
        {2, "A", "", "", "", Status::Available},
        {2, "A", "", "", "1/7/2026 00:00", Status::WaitingForAvailable},
        {2, "A", "", "", "1/6/2026 12:00", Status::Available}, // from that minute on
        {2, "A", "", "", "not a date", Status::Available},     // unset: the earliest date
        {2, "C", "", "", "", Status::Comingsoon},
        {2, "E", "1/7/2026 00:00", "1/8/2026 00:00", "", Status::NextEvent},
        {2, "E", "1/5/2026 00:00", "1/7/2026 00:00", "", Status::InEvent},
        {2, "E", "1/6/2026 12:00", "1/6/2026 12:00", "", Status::InEvent}, // the end minute itself
        {2, "E", "1/4/2026 00:00", "1/5/2026 00:00", "", Status::Available},
        {2, "E", "1/4/2026 00:00", "1/5/2026 00:00", "1/9/2026 00:00", Status::WaitingForAvailable},
        {2, "E", "", "", "", Status::Available}, // no event window: over
        {2, "B", "", "", "", Status::NA},        // an unknown group keeps the state
        {1, "C", "", "", "", Status::UserOwned}, // the player holds skin 1's three pieces
        {3, "C", "", "", "", Status::Comingsoon},
    };
    SkinData ak(10);
    ak.AddPart(1, 3);
    ak.AddPart(3, 0);
    system->userData.gunSkinData.insert_or_assign("AK47", ak); // over the new player's default entry

    for (const Row& row : rows) {
        SkinForSaleRecord sale;
        sale.picName = "AK47";
        sale.skinIndex = row.skin;
        sale.group = row.group;
        sale.strtimestart = row.start;
        sale.strtimeend = row.end;
        sale.strtimeforavailable = row.available;
        sale.ParseData();
        sale.InitStatus(now);
        EXPECT_EQ(sale.status, row.expected)
            << row.skin << " " << row.group << " [" << row.start << "|" << row.end << "|" << row.available << "]";
    }
}

TEST_F(SkinSaleStatus, AStoredStateChangesOnlyWhenWorkedOutAgain)
{
    SkinForSaleRecord sale;
    sale.picName = "AK47";
    sale.skinIndex = 2;
    sale.group = "E";
    sale.strtimestart = "1/7/2026 00:00";
    sale.strtimeend = "1/8/2026 00:00";
    sale.ParseData();
    EXPECT_EQ(sale.status, Status::NA);
    const auto day = [](int month) {
        return engine::DateTime::FromCivil(2026, month, 15, 0, 0, 0, 0, engine::DateTimeKind::Local);
    };
    sale.InitStatus(day(6));
    EXPECT_EQ(sale.status, Status::NextEvent);
    sale.InitStatus(day(7));
    EXPECT_EQ(sale.status, Status::InEvent);
    sale.InitStatus(day(9));
    EXPECT_EQ(sale.status, Status::Available);
    sale.group = "X";
    sale.InitStatus(day(6));
    EXPECT_EQ(sale.status, Status::Available);
}

// Read by the shop and the bank: the state is worked out on first read and again once the moment
// it waits for has passed; a skin the player can use reads UserOwned whatever was stored.
TEST_F(SkinSaleStatus, ReadsFollowTheServerClockAndThePlayersPieces)
{
    // The server answers 10:00 UTC of a day of March 2024 (its texts are its own wall clock, UTC+7).
    const auto serverSays = [](int day) {
        const std::string text = "2024/03/" + std::string(day < 10 ? "0" : "") + std::to_string(day) + " 17:00:00";
        ASSERT_TRUE(ServerConfigManager::GetServerTimeOnly(text, "yyyy/MM/dd HH:mm:ss"));
    };
    SkinForSaleRecord sale;
    sale.picName = "AK47";
    sale.skinIndex = 2;
    sale.group = "E";
    sale.strtimestart = "1/3/2024 10:00";
    sale.strtimeend = "15/3/2024 10:00";
    sale.ParseData();
    system->userData.gunSkinData.insert_or_assign("AK47", SkinData(10));

    serverSays(8);
    EXPECT_EQ(sale.SellStatus(), Status::InEvent);
    const double daysLeft = sale.GetRemainTime().TotalDays();
    EXPECT_GT(daysLeft, 6.0); // to the event's end, whatever the device's zone
    EXPECT_LT(daysLeft, 8.0);

    // The end has passed: the state stands until a caller of the remaining time finds it passed.
    serverSays(20);
    EXPECT_EQ(sale.SellStatus(), Status::InEvent);
    EXPECT_LT(sale.GetRemainTime().Ticks(), 0);
    EXPECT_EQ(sale.SellStatus(), Status::Available);
    EXPECT_EQ(sale.GetRemainTime().Ticks(), 0);

    system->userData.gunSkinData.at("AK47").AddPart(2, 100);
    EXPECT_EQ(sale.SellStatus(), Status::UserOwned);
    ServerConfigManager::ResetServerTime();
}

} // namespace
