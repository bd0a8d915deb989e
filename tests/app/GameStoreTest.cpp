// The game's profile over a settings file as players leave it: values stored as another type,
// numbers and collections that do not read, a row of a type the store does not know, a newer
// version's file, a full disk. For each: what the player is told, and that after a save every
// stored value the game did not change is byte for byte what it was.
#include "engine/core/World.h"
#include "engine/kvstore/KeyValueStore.h"
#include "engine/kvstore/SqliteKeyValueStore.h"
#include "engine/log/Log.h"
#include "game/core/KSystem.h"
#include "game/profile/EventStatics.h"
#include "game/profile/KSystemSaveKeys.h"
#include "game/profile/PlayerDefaults.h"
#include "tests/engine/kvstore/StoreTestSupport.h"
#include "tests/game/profile/ProfileFixture.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <ostream>
#include <sys/resource.h>

namespace {

using engine::store_test::RawExec;
using engine::store_test::ReadBytes;
using engine::store_test::RunInChild;
using engine::store_test::TempFolder;

constexpr const char* kUnreadBox = "message box: ERROR: Some of your saved data could not be read.";
constexpr const char* kSaveFailedBox = "message box: ERROR: Your progress could not be saved (no space).";

// Every row of the file: key -> its type and value exactly as stored.
std::map<std::string, std::string> Rows(const std::filesystem::path& file)
{
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, quote(type) || ' ' || quote(value) FROM settings", -1, &select,
                               nullptr) == SQLITE_OK)
            while (sqlite3_step(select) == SQLITE_ROW)
                rows[reinterpret_cast<const char*>(sqlite3_column_text(select, 0))] =
                    reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return rows;
}

// The keys whose rows differ between two snapshots (changed, added or gone).
std::vector<std::string> Changed(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after)
{
    std::vector<std::string> keys;
    for (const auto& [key, row] : before)
        if (auto it = after.find(key); it == after.end() || it->second != row)
            keys.push_back(key);
    for (const auto& [key, row] : after)
        if (!before.contains(key))
            keys.push_back(key);
    return keys;
}

std::size_t Count(const engine::ScopedLogCapture& log, std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(log.lines.begin(), log.lines.end(), [&](const auto& line) {
        return line.text.find(text) != std::string::npos;
    }));
}

class GameStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EventStatics::Form = 1;
        EventStatics::currentEventCodeName = "xmas";
        EventStatics::currentEventCodeNumer = 2;
        EventStatics::currentMonkeyEventCodeNumer = 3;
        LazyEventController::ReInitAllStaticVariables();
        // A player's saved profile, every field away from its default.
        auto store = engine::SqliteKeyValueStore::Open(file);
        ASSERT_NE(store, nullptr);
        engine::ScopedKeyValueStoreOverride use(*store);
        KSystem* k = nullptr;
        auto world = MakeWorld(k);
        profile_fixture::Fill(*k);
        ASSERT_TRUE(k->SaveGameLocal());
    }
    std::unique_ptr<engine::World> MakeWorld(KSystem*& out)
    {
        auto world = std::make_unique<engine::World>();
        out = world->CreateObject("KSystem")->AddComponent<KSystem>();
        InitDataPlayerDefaultProfile(*out);
        out->isDataLoadOK = true;
        out->gameCurState(GameState::GAME_STATE_SPLASH);
        return world;
    }

    TempFolder folder;
    std::filesystem::path file = folder.path() / "settings.db";
};

struct Damage
{
    const char* name;
    const char* sql; // what the damage does to the saved file
    const char* key; // the row that no longer reads
    bool toldUnread; // the load's message box
};

void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.name;
}

class DamagedProfile : public GameStore, public ::testing::WithParamInterface<Damage>
{};

// The load plays the damaged field with its default and tells the player once; a save of a
// change elsewhere writes that change and leaves every other row, the damaged one included,
// byte for byte as it was.
TEST_P(DamagedProfile, TheUnreadValueStaysStoredAsItWas)
{
    const Damage& d = GetParam();
    ASSERT_TRUE(RawExec(file, d.sql));
    const auto before = Rows(file);
    engine::StoreOpenResult opened = engine::SqliteKeyValueStore::OpenStore(file, {});
    ASSERT_EQ(opened.status, engine::StoreOpenStatus::Opened) << opened.error;
    engine::ScopedKeyValueStoreOverride use(*opened.store);
    KSystem* k = nullptr;
    auto world = MakeWorld(k);
    engine::ScopedLogCapture log;
    ASSERT_TRUE(k->LoadGameLocal());
    EXPECT_EQ(Count(log, kUnreadBox), 0u); // the screens are not there yet while the load runs
    ShowProfileLoadNotice(*k);             // what the central object's first frame shows
    ShowProfileLoadNotice(*k);             // once
    k->gameCurState(GameState::GAME_STATE_MAP);
    EXPECT_EQ(Count(log, kUnreadBox), d.toldUnread ? 1u : 0u);
    k->userData.diamond = 4321; // the player's game goes on
    ASSERT_TRUE(k->SaveGameLocal());
    ASSERT_TRUE(k->SaveGameLocal());
    EXPECT_EQ(Changed(before, Rows(file)), std::vector<std::string>{"diamond"});
    EXPECT_EQ(Rows(file).at(d.key), before.at(d.key));
    EXPECT_EQ(Count(log, kUnreadBox), d.toldUnread ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedProfile,
    ::testing::Values(
        Damage{"intact", "SELECT 1", "equipedItems", false},
        Damage{"unknown_row_type", "UPDATE settings SET type = 7 WHERE key = 'inventory'", "inventory", true},
        Damage{"number_holding_text", "UPDATE settings SET value = 'x1' WHERE key = 'gameMoney'", "gameMoney", true},
        Damage{"int_stored_as_text", "UPDATE settings SET type = 2, value = '6' WHERE key = 'aidKitCount'",
               "aidKitCount", true},
        Damage{"text_stored_as_float", "UPDATE settings SET type = 1, value = 2.5 WHERE key = 'ammoInventory'",
               "ammoInventory", true},
        Damage{"collection_in_another_form", "UPDATE settings SET value = '0=7;1=2' WHERE key = 'equipedItems'",
               "equipedItems", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Once the game changes a field whose stored value it could not read, the save writes the new
// value, after copying the file aside once (the copy holds the old value).
TEST_F(GameStore, AChangedUnreadFieldIsWrittenAfterTheFileIsCopiedAside)
{
    ASSERT_TRUE(RawExec(file, "UPDATE settings SET value = '0=7;1=2' WHERE key = 'equipedItems'"));
    auto store = engine::SqliteKeyValueStore::Open(file);
    ASSERT_NE(store, nullptr);
    engine::ScopedKeyValueStoreOverride use(*store);
    KSystem* k = nullptr;
    auto world = MakeWorld(k);
    ASSERT_TRUE(k->LoadGameLocal());
    k->gameCurState(GameState::GAME_STATE_MAP);
    EXPECT_TRUE(k->userData.equipedItems.empty() || k->userData.equipedItems != (std::map<int32_t, int32_t>{{0, 7}}));
    k->userData.equipedItems = {{0, 3}};
    ASSERT_TRUE(k->SaveGameLocal());
    EXPECT_EQ(Rows(file).at("equipedItems"), "2 '0|3|'");
    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        if (entry.path() != file && entry.path().extension() == ".db")
            copies.push_back(entry.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(Rows(copies[0]).at("equipedItems"), "2 '0=7;1=2'");
    // A second change is written without a second copy.
    k->userData.equipedItems = {{0, 4}};
    ASSERT_TRUE(k->SaveGameLocal());
    EXPECT_EQ(Rows(file).at("equipedItems"), "2 '0|4|'");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}

// A newer version's file: the profile loads from it, the saves never write it.
TEST_F(GameStore, ANewerVersionsFileIsPlayedOnAndNeverWritten)
{
    ASSERT_TRUE(RawExec(file, "PRAGMA user_version = 99"));
    const std::string bytes = ReadBytes(file);
    engine::StoreOpenResult opened = engine::SqliteKeyValueStore::OpenStore(file, {});
    ASSERT_EQ(opened.status, engine::StoreOpenStatus::NewerVersionOnly);
    engine::ScopedKeyValueStoreOverride use(*opened.store);
    KSystem* k = nullptr;
    auto world = MakeWorld(k);
    engine::ScopedLogCapture log;
    ASSERT_TRUE(k->LoadGameLocal());
    k->gameCurState(GameState::GAME_STATE_MAP);
    EXPECT_EQ(k->userData.gameMoney, 123456);
    k->userData.diamond = 4321;
    EXPECT_FALSE(k->SaveGameLocal());
    EXPECT_EQ(ReadBytes(file), bytes);
    EXPECT_FALSE(log.Contains("message box"));
}

// A full disk (a small file-size limit stands for it): the save fails, the player is told once
// with the cause, and the next save once there is room writes every change.
TEST_F(GameStore, AFailedSaveIsToldOnceWithItsCauseAndTheNextSaveWritesEverything)
{
    const auto before = Rows(file);
    const auto size = std::filesystem::file_size(file);
    const std::string message = RunInChild([&]() -> std::string {
        std::signal(SIGXFSZ, SIG_IGN);
        auto store = engine::SqliteKeyValueStore::Open(file);
        if (!store)
            return "no store";
        engine::ScopedKeyValueStoreOverride use(*store);
        KSystem* k = nullptr;
        auto world = MakeWorld(k);
        if (!k->LoadGameLocal())
            return "no load";
        k->gameCurState(GameState::GAME_STATE_MAP);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit wide = limit;
        limit.rlim_cur = size + 4096;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return "no limit";
        engine::ScopedLogCapture log;
        k->userData.diamond = 4321;
        k->userData.usedGiftCode.assign(5000, std::string(40, 'c'));
        if (k->SaveGameLocal() || k->SaveGameLocal())
            return "a save passed the size limit";
        if (Count(log, kSaveFailedBox) != 1)
            return fmt::format("told {} times", Count(log, kSaveFailedBox));
        if (Changed(before, Rows(file)) != std::vector<std::string>{})
            return "a failed save changed the file";
        ::setrlimit(RLIMIT_FSIZE, &wide);
        if (!k->SaveGameLocal())
            return "the retry failed";
        const auto after = Rows(file);
        if (Changed(before, after) != std::vector<std::string>{"diamond", "usedGiftCode"})
            return fmt::format("changed: {}", fmt::join(Changed(before, after), ", "));
        return {};
    });
    EXPECT_EQ(message, "");
}

} // namespace
