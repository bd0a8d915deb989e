// The settings store as players leave it, seen from the program: what the run prints (and so
// what the player is told), its exit status, and what is left of the file.
#include "app/CommandLine.h"
#include "app/Program.h"

#include "engine/kvstore/KeyValueStore.h"
#include "engine/kvstore/SqliteKeyValueStore.h"
#include "tests/engine/kvstore/StoreTestSupport.h"
#include "tests/app/ProgramOutput.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <ostream>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>

namespace app {
namespace {

using engine::store_test::RawExec;
using engine::store_test::RawQuery;
using engine::store_test::ReadBytes;
using engine::store_test::RunInChild;
using engine::store_test::TempFolder;
using engine::store_test::WriteBytes;

// Runs the program on `folder` over an empty world for a few frames; `boot` may change the
// settings (null: the game boots). What it printed, its status in `status`.
std::string RunOn(
    const std::filesystem::path& folder, int& status, std::function<void(EngineContext&)> boot = [](EngineContext&) {},
    int64_t frames = 3)
{
    ProgramOptions options;
    options.frames = frames;
    options.seed = 1;
    options.dataDir = folder.string();
    options.logLevel = engine::LogLevel::Off;
    std::FILE* out = std::tmpfile();
    Program program(std::move(options), out, out);
    if (boot)
        program.SetBoot(std::move(boot));
    status = program.Run();
    std::string text = TakeOutput(out);
    return text;
}

void WriteSettings(const std::filesystem::path& file)
{
    auto store = engine::SqliteKeyValueStore::Open(file);
    ASSERT_NE(store, nullptr);
    store->SetInt("gold", 100000);
    store->SetString("equipedItems", "0|7|1|2|");
    ASSERT_TRUE(store->Save());
}

std::size_t FilesIn(const std::filesystem::path& folder, std::string_view prefix)
{
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        count += entry.path().filename().string().starts_with(prefix) ? 1 : 0;
    return count;
}

struct StoreCase
{
    const char* name;
    std::function<void(const std::filesystem::path& file)> prepare;
    int status;
    const char* told;       // printed by the run (the notice the player gets, or the error)
    bool fileUnchanged;     // the file is byte for byte what it was
    std::size_t movedAside; // damaged copies left beside it
};

void PrintTo(const StoreCase& c, std::ostream* out)
{
    *out << c.name;
}

class ProgramStore : public ::testing::TestWithParam<StoreCase>
{
protected:
    TempFolder folder;
    std::filesystem::path file = folder.path() / "settings.db";
};

TEST_P(ProgramStore, TellsThePlayerEndsWithItsStatusAndKeepsTheFile)
{
    const StoreCase& c = GetParam();
    c.prepare(file);
    const std::string before = ReadBytes(file);
    int status = -1;
    const std::string printed = RunOn(folder.path(), status);
    EXPECT_EQ(status, c.status) << printed;
    EXPECT_NE(printed.find(c.told), std::string::npos) << printed;
    if (c.fileUnchanged) {
        EXPECT_EQ(ReadBytes(file), before);
    }
    EXPECT_EQ(FilesIn(folder.path(), "settings-damaged-"), c.movedAside);
    // Whatever came before, the folder holds a store that opens afterwards.
    EXPECT_NE(engine::SqliteKeyValueStore::Open(file), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramStore,
    ::testing::Values(StoreCase{"intact", WriteSettings, 0, "frames 3", true, 0},
                      StoreCase{"damaged",
                                [](const std::filesystem::path& f) { WriteBytes(f, std::string(4096, 'x')); }, 0,
                                "Your saved data was damaged", false, 1},
                      StoreCase{"zero_length", [](const std::filesystem::path& f) { WriteBytes(f, ""); }, 0,
                                "Your saved data was damaged", false, 1},
                      StoreCase{"newer_version",
                                [](const std::filesystem::path& f) {
                                    WriteSettings(f);
                                    ASSERT_TRUE(RawExec(f, "PRAGMA user_version = 99"));
                                },
                                0, "comes from a newer version", true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// With the game booted, the player reads the notice in a message box once the game is up, and
// plays on: the start-up goes on past the splash.
TEST(ProgramStoreNotice, TheGameShowsTheNoticeInAMessageBoxOnce)
{
    TempFolder folder;
    WriteBytes(folder.path() / "settings.db", std::string(4096, 'x'));
    int status = -1;
    const std::string printed = RunOn(folder.path(), status, nullptr, 300);
    EXPECT_EQ(status, 0) << printed;
    const std::string box = "message box: SAVED DATA: Your saved data was damaged.";
    const auto first = printed.find(box);
    ASSERT_NE(first, std::string::npos) << printed;
    EXPECT_EQ(printed.find(box, first + 1), std::string::npos) << printed;
    EXPECT_NE(printed.find("state GAME_STATE_CHECK_REQUIREMENT"), std::string::npos) << printed;
}

// A data folder on a read-only file system: status 3 with the cause named, the file untouched.
// Run in a child with a mount namespace of its own, where the folder is bound read-only.
TEST(ProgramStoreUnwritable, AReadOnlyFolderEndsWithStatus3)
{
    TempFolder folder;
    const auto inside = folder.path() / "data";
    std::filesystem::create_directories(inside);
    WriteSettings(inside / "settings.db");
    const std::string before = ReadBytes(inside / "settings.db");
    const std::string message = RunInChild([&]() -> std::string {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(inside.c_str(), inside.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
            ::mount(nullptr, inside.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            return "SKIP";
        int status = -1;
        const std::string printed = RunOn(inside, status);
        if (status != kExitSettingsUnusable || printed.find("Read-only file system") == std::string::npos)
            return fmt::format("status {}: {}", status, printed);
        return {};
    });
    if (message == "SKIP")
        GTEST_SKIP() << "no private mount namespace here: a read-only folder cannot be made";
    EXPECT_EQ(message, "");
    EXPECT_EQ(ReadBytes(inside / "settings.db"), before);
}

// A folder where the settings file should be, and a file another program holds locked: status
// 3, and the message says which and names the file. Nothing of either is changed.
TEST(ProgramStoreUnusable, AFolderInPlaceOrALockedFileEndsWithStatus3AndSaysWhich)
{
    TempFolder folder;
    const auto file = folder.path() / "settings.db";
    std::filesystem::create_directories(file / "photos");
    int status = -1;
    std::string printed = RunOn(folder.path(), status);
    EXPECT_EQ(status, kExitSettingsUnusable) << printed;
    EXPECT_NE(printed.find("a folder stands where the settings file should be"), std::string::npos) << printed;
    EXPECT_NE(printed.find(file.string()), std::string::npos) << printed;
    EXPECT_TRUE(std::filesystem::is_directory(file / "photos"));

    std::filesystem::remove_all(file);
    WriteSettings(file);
    const std::string before = ReadBytes(file);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    printed = RunOn(folder.path(), status);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(status, kExitSettingsUnusable) << printed;
    EXPECT_NE(printed.find("is locked by another program"), std::string::npos) << printed;
    EXPECT_NE(printed.find(file.string()), std::string::npos) << printed;
    EXPECT_EQ(ReadBytes(file), before);
}

// A full disk (a small file-size limit stands for it) at the last save: status 1 naming the
// cause, and the file keeps every value it had.
TEST(ProgramStoreUnwritable, AFullDiskAtTheLastSaveEndsWithStatus1)
{
    TempFolder folder;
    const auto file = folder.path() / "settings.db";
    WriteSettings(file);
    const std::string before = ReadBytes(file);
    const std::string message = RunInChild([&]() -> std::string {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = before.size() + 8192;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return "no limit";
        int status = -1;
        const std::string printed = RunOn(folder.path(), status, [](EngineContext& context) {
            context.settings.SetString("big", std::string(200000, 'g'));
            context.settings.SetInt("gold", 7);
        });
        if (status != kExitSaveFailed || printed.find("no space") == std::string::npos)
            return fmt::format("status {}: {}", status, printed);
        return {};
    });
    EXPECT_EQ(message, "");
    EXPECT_EQ(RawQuery(file, "SELECT value FROM settings WHERE key = 'gold'"), "100000");
    EXPECT_EQ(RawQuery(file, "SELECT value FROM settings WHERE key = 'equipedItems'"), "0|7|1|2|");
}

} // namespace
} // namespace app
