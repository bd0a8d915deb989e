// Settings files as players leave them: damaged, empty, from a newer version, in a folder that
// cannot be written, on a full disk, or locked by another process during a save.
#include "engine/kvstore/SqliteKeyValueStore.h"
#include "tests/engine/kvstore/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <csignal>
#include <functional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>

namespace engine {
namespace {

using store_test::RawExec;
using store_test::RawQuery;
using store_test::ReadBytes;
using store_test::RunInChild;
using store_test::TempFolder;
using store_test::WriteBytes;

constexpr int kProfileRows = 600;

std::string ProfileText(int i)
{
    return fmt::format("value {:04} {}", i, std::string(80, static_cast<char>('a' + i % 26)));
}

// A file as the game leaves it: many rows (dozens of pages), saved and closed.
void WriteProfile(const std::filesystem::path& file)
{
    auto store = SqliteKeyValueStore::Open(file);
    ASSERT_NE(store, nullptr);
    for (int i = 0; i < kProfileRows; ++i)
        store->SetString(fmt::format("key{:04}", i), ProfileText(i));
    store->SetInt("gold", 100000);
    ASSERT_TRUE(store->Save());
}

struct DamagedCase
{
    const char* name;
    std::function<void(const std::filesystem::path&)> prepare;
    StoreOpenStatus status;
    StoreFailure cause;
};

class DamagedStore : public ::testing::TestWithParam<DamagedCase>
{
protected:
    TempFolder folder;
    std::filesystem::path file = folder.path() / "settings.db";
};

// For each kind of file: how the open ends, what the caller is told, and that a save afterwards
// leaves every value it did not change as it was.
TEST_P(DamagedStore, OpensAsFarAsItCanAndTellsTheCaller)
{
    const DamagedCase& c = GetParam();
    c.prepare(file);
    const std::string before = ReadBytes(file);

    StoreOpenResult opened = SqliteKeyValueStore::OpenStore(file, {});
    ASSERT_EQ(opened.status, c.status) << opened.error;
    EXPECT_EQ(opened.cause, c.cause) << opened.error;
    ASSERT_NE(opened.store, nullptr);
    SqliteKeyValueStore& store = *opened.store;
    if (c.cause != StoreFailure::None) {
        EXPECT_NE(opened.error.find(file.string()), std::string::npos) << opened.error;
    }

    switch (c.status) {
    case StoreOpenStatus::Opened: {
        // An unknown row type: the row is skipped, and stays in the file through saves.
        EXPECT_EQ(store.skippedRows(), 1u);
        EXPECT_FALSE(store.HasKey("future"));
        EXPECT_EQ(store.GetInt("gold"), 100000);
        store.SetInt("gold", 5);
        ASSERT_TRUE(store.Save()) << store.LastError();
        EXPECT_EQ(RawQuery(file, "SELECT quote(value) || '/' || type FROM settings WHERE key = 'future'"), "X'00FF'/9");
        EXPECT_EQ(RawQuery(file, "PRAGMA user_version"), std::to_string(SqliteKeyValueStore::kFormatVersion));
        break;
    }
    case StoreOpenStatus::NewerVersionOnly: {
        EXPECT_TRUE(store.IsReadOnly());
        EXPECT_EQ(opened.fileVersion, SqliteKeyValueStore::kFormatVersion + 1);
        EXPECT_EQ(store.GetString("key0007"), ProfileText(7));
        EXPECT_EQ(store.GetInt("gold"), 100000);
        store.SetInt("gold", 12500);
        EXPECT_FALSE(store.Save());
        const std::optional<SaveResult> refused = store.PollSave();
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->cause, StoreFailure::NewerVersion);
        EXPECT_EQ(store.GetInt("gold"), 12500); // the run goes on with its own values
        opened.store.reset();
        EXPECT_EQ(ReadBytes(file), before); // never written
        break;
    }
    case StoreOpenStatus::Recovered: {
        // The damaged file is beside the new one under a dated name, byte for byte as it was.
        EXPECT_EQ(opened.movedAside.parent_path(), folder.path());
        EXPECT_NE(opened.movedAside.filename().string().find("settings-damaged-"), std::string::npos);
        EXPECT_EQ(opened.movedAside.extension(), ".db");
        EXPECT_EQ(ReadBytes(opened.movedAside), before);
        EXPECT_NE(opened.error.find(opened.movedAside.string()), std::string::npos) << opened.error;
        // Whatever was carried is what was stored: no row comes back with another's value.
        EXPECT_EQ(opened.rowsCarried, store.size());
        std::size_t carriedProfile = 0;
        for (int i = 0; i < kProfileRows; ++i) {
            const std::string key = fmt::format("key{:04}", i);
            if (store.HasKey(key)) {
                ++carriedProfile;
                EXPECT_EQ(store.GetString(key), ProfileText(i)) << key;
            }
        }
        if (before.size() > 4096) {
            // The malformed file: rows on both sides of the damage are carried, not all.
            EXPECT_GT(carriedProfile, 0u);
            EXPECT_LT(carriedProfile, static_cast<std::size_t>(kProfileRows));
        } else {
            EXPECT_EQ(opened.rowsCarried, 0u);
        }
        // The new file is a working store holding the carried rows.
        store.SetInt("after", 1);
        ASSERT_TRUE(store.Save()) << store.LastError();
        const std::size_t size = store.size();
        opened.store.reset();
        auto reopened = SqliteKeyValueStore::Open(file);
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(reopened->size(), size);
        EXPECT_EQ(reopened->GetInt("after"), 1);
        break;
    }
    case StoreOpenStatus::Failed:
        FAIL();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStore,
    ::testing::Values(DamagedCase{"UnknownRowType",
                                  [](const std::filesystem::path& file) {
                                      WriteProfile(file);
                                      ASSERT_TRUE(RawExec(file, "INSERT INTO settings VALUES ('future', 9, x'00ff');"
                                                                "PRAGMA user_version = 0"));
                                  },
                                  StoreOpenStatus::Opened, StoreFailure::None},
                      DamagedCase{"NewerVersion",
                                  [](const std::filesystem::path& file) {
                                      WriteProfile(file);
                                      ASSERT_TRUE(RawExec(file, fmt::format("PRAGMA user_version = {}",
                                                                            SqliteKeyValueStore::kFormatVersion + 1)));
                                  },
                                  StoreOpenStatus::NewerVersionOnly, StoreFailure::NewerVersion},
                      DamagedCase{"NotADatabase",
                                  [](const std::filesystem::path& file) {
                                      std::string text;
                                      for (int i = 0; i < 100; ++i)
                                          text += "this is not a database ";
                                      WriteBytes(file, text);
                                  },
                                  StoreOpenStatus::Recovered, StoreFailure::Damaged},
                      DamagedCase{"Malformed",
                                  [](const std::filesystem::path& file) {
                                      WriteProfile(file);
                                      // Pages in the middle of the file overwritten, as a failing disk or a
                                      // stray writer leaves them.
                                      std::string bytes = ReadBytes(file);
                                      ASSERT_GT(bytes.size(), 16u * 4096u);
                                      const std::size_t from = bytes.size() / 3 / 4096 * 4096;
                                      for (std::size_t i = from; i < from + 4 * 4096; ++i)
                                          bytes[i] = static_cast<char>(0xA5 ^ (i * 7));
                                      WriteBytes(file, bytes);
                                  },
                                  StoreOpenStatus::Recovered, StoreFailure::Damaged},
                      DamagedCase{"ZeroLength", [](const std::filesystem::path& file) { WriteBytes(file, ""); },
                                  StoreOpenStatus::Recovered, StoreFailure::Damaged}),
    [](const auto& info) { return std::string(info.param.name); });

// A damaged file's salvage reads every page: the rows on pages outside the damage come back,
// however the table above them broke, and none comes back with another value.
struct SalvageCase
{
    const char* name;
    std::function<void(std::string& bytes)> damage;
    // Rows of the profile that must come back at least (the damage takes at most this many).
    int atLeast;
    bool goldKept;
};

class SalvagedStore : public ::testing::TestWithParam<SalvageCase>
{
protected:
    TempFolder folder;
    std::filesystem::path file = folder.path() / "settings.db";
};

constexpr std::size_t kPage = 4096;

TEST_P(SalvagedStore, KeepsTheRowsOutsideTheDamageAndSaysSo)
{
    const SalvageCase& c = GetParam();
    WriteProfile(file);
    std::string bytes = ReadBytes(file);
    ASSERT_GT(bytes.size(), 16 * kPage);
    c.damage(bytes);
    WriteBytes(file, bytes);

    StoreOpenResult opened = SqliteKeyValueStore::OpenStore(file, {});
    ASSERT_EQ(opened.status, StoreOpenStatus::Recovered) << opened.error;
    EXPECT_EQ(opened.cause, StoreFailure::Damaged);
    ASSERT_NE(opened.store, nullptr);
    EXPECT_EQ(ReadBytes(opened.movedAside), bytes);
    EXPECT_NE(opened.error.find("is lost"), std::string::npos) << opened.error;
    int kept = 0;
    for (int i = 0; i < kProfileRows; ++i) {
        const std::string key = fmt::format("key{:04}", i);
        if (opened.store->HasKey(key)) {
            ++kept;
            EXPECT_EQ(opened.store->GetString(key), ProfileText(i)) << key;
        }
    }
    EXPECT_GE(kept, c.atLeast);
    EXPECT_EQ(opened.rowsCarried, opened.store->size());
    if (c.goldKept)
        EXPECT_EQ(opened.store->GetInt("gold"), 100000);
    else
        EXPECT_FALSE(opened.store->HasKey("gold") && opened.store->GetInt("gold") != 100000);
}

// About 40 profile rows fit on a page: each case loses at most the rows of the pages it breaks.
INSTANTIATE_TEST_SUITE_P(
    Files, SalvagedStore,
    ::testing::Values(
        SalvageCase{"TruncatedInItsLastPage",
                    [](std::string& bytes) { bytes.resize(bytes.size() - kPage + 100); }, kProfileRows - 40, false},
        SalvageCase{"TruncatedInTheMiddle",
                    [](std::string& bytes) { bytes.resize(bytes.size() / 2 / kPage * kPage + 1000); },
                    kProfileRows / 2 - 80, false},
        SalvageCase{"APageOfRandomBytes",
                    [](std::string& bytes) {
                        const std::size_t from = bytes.size() / 2 / kPage * kPage;
                        uint32_t noise = 12345;
                        for (std::size_t i = from; i < from + kPage; ++i) {
                            noise = noise * 1103515245u + 12345u;
                            bytes[i] = static_cast<char>(noise >> 16);
                        }
                    },
                    kProfileRows - 40, true},
        SalvageCase{"TheFirstPageOfRandomBytes",
                    [](std::string& bytes) {
                        // The header and the table's entry gone: every row is still on its page.
                        uint32_t noise = 777;
                        for (std::size_t i = 0; i < kPage; ++i) {
                            noise = noise * 1103515245u + 12345u;
                            bytes[i] = static_cast<char>(noise >> 16);
                        }
                    },
                    kProfileRows, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A file without its table is a damaged file, not a new player's: it is moved aside and the
// caller told, never silently opened empty.
TEST(SalvagedStoreTable, AMissingTableIsADamagedFile)
{
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "settings.db";
    WriteProfile(file);
    ASSERT_TRUE(RawExec(file, "DROP TABLE settings"));
    const std::string bytes = ReadBytes(file);

    StoreOpenResult opened = SqliteKeyValueStore::OpenStore(file, {});
    ASSERT_EQ(opened.status, StoreOpenStatus::Recovered) << opened.error;
    EXPECT_EQ(opened.cause, StoreFailure::Damaged);
    EXPECT_NE(opened.error.find("settings table is missing"), std::string::npos) << opened.error;
    EXPECT_EQ(ReadBytes(opened.movedAside), bytes);
    ASSERT_NE(opened.store, nullptr);
    opened.store->SetInt("after", 1);
    EXPECT_TRUE(opened.store->Save());
}

TEST(DamagedStoreOldOpen, FailsAndMovesNothingWhenRecoveryIsNotAsked)
{
    TempFolder folder;
    const auto file = folder.path() / "settings.db";
    WriteBytes(file, "");
    std::string error;
    EXPECT_EQ(SqliteKeyValueStore::Open(file, &error), nullptr);
    EXPECT_NE(error.find("empty"), std::string::npos) << error;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// A folder on a read-only file system: a distinct open error, nothing created or moved. Run in
// a child with a mount namespace of its own, where the folder is bound read-only.
TEST(UnwritableStore, AReadOnlyFolderIsItsOwnOpenError)
{
    TempFolder folder;
    const auto inside = folder.path() / "data";
    std::filesystem::create_directories(inside);
    WriteProfile(inside / "settings.db");
    const std::string message = RunInChild([&]() -> std::string {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(inside.c_str(), inside.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
            ::mount(nullptr, inside.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            return "SKIP";
        for (const char* name : {"settings.db", "new.db"}) {
            StoreOpenResult opened = SqliteKeyValueStore::OpenStore(inside / name, {});
            if (opened.store || opened.status != StoreOpenStatus::Failed ||
                opened.cause != StoreFailure::ReadOnlyFolder || opened.error.find(name) == std::string::npos)
                return fmt::format("{}: status {} cause {}: {}", name, static_cast<int>(opened.status),
                                   StoreFailureName(opened.cause), opened.error);
        }
        return {};
    });
    if (message == "SKIP")
        GTEST_SKIP() << "no private mount namespace here: a read-only folder cannot be made";
    EXPECT_EQ(message, "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(inside), {}), 1);
}

// A file the player may not write. Root ignores permission bits, so as root the check runs in a
// child that has given up root.
TEST(UnwritableStore, AFileWithoutPermissionIsItsOwnOpenError)
{
    TempFolder folder;
    const auto file = folder.path() / "settings.db";
    WriteProfile(file);
    std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const std::string message = RunInChild([&]() -> std::string {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            return "SKIP";
        if (::access(file.c_str(), W_OK) == 0)
            return "SKIP";
        StoreOpenResult opened = SqliteKeyValueStore::OpenStore(file, {});
        if (opened.store || opened.cause != StoreFailure::NoPermission)
            return fmt::format("cause {}: {}", StoreFailureName(opened.cause), opened.error);
        return {};
    });
    if (message == "SKIP")
        GTEST_SKIP() << "permissions are not enforced for this user";
    EXPECT_EQ(message, "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// A folder where the file should be, and a file another program holds locked: the open fails,
// and the message says which of the two it is and names the file.
TEST(UnusableStore, AFolderInPlaceOrALockedFileIsToldAsSuch)
{
    TempFolder folder;
    const auto inPlace = folder.path() / "settings.db";
    std::filesystem::create_directories(inPlace / "inside");
    StoreOpenResult opened = SqliteKeyValueStore::OpenStore(inPlace, {});
    EXPECT_EQ(opened.store, nullptr);
    EXPECT_EQ(opened.status, StoreOpenStatus::Failed);
    EXPECT_NE(opened.error.find("a folder stands where the settings file should be"), std::string::npos)
        << opened.error;
    EXPECT_NE(opened.error.find(inPlace.string()), std::string::npos) << opened.error;
    EXPECT_TRUE(std::filesystem::is_directory(inPlace / "inside")); // nothing of it was touched

    const auto locked = folder.path() / "locked.db";
    WriteProfile(locked);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(locked.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    SqliteKeyValueStore::Options options;
    options.busyTimeoutMs = 0;
    opened = SqliteKeyValueStore::OpenStore(locked, options);
    EXPECT_EQ(opened.store, nullptr);
    EXPECT_EQ(opened.cause, StoreFailure::Busy);
    EXPECT_NE(opened.error.find("is locked by another program"), std::string::npos) << opened.error;
    EXPECT_NE(opened.error.find(locked.string()), std::string::npos) << opened.error;
    EXPECT_STREQ(StoreFailureName(StoreFailure::Busy), "locked by another program");
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Once the other program lets go, the file opens with everything in it.
    opened = SqliteKeyValueStore::OpenStore(locked, options);
    ASSERT_NE(opened.store, nullptr) << opened.error;
    EXPECT_EQ(opened.store->GetInt("gold"), 100000);
}

// A full disk (a small file-size limit stands for it): the save fails with its cause, nothing
// of it reaches the file, the changes stay pending, and the next save once there is room
// writes them all.
TEST(FullDisk, AFailedSaveReportsNoSpaceAndTheNextSaveWritesEverything)
{
    TempFolder folder;
    const auto file = folder.path() / "settings.db";
    WriteProfile(file);
    const auto fileBytes = std::filesystem::file_size(file);
    const std::string message = RunInChild([&]() -> std::string {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit wide = limit;
        limit.rlim_cur = fileBytes + 8192;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return "no limit";
        auto store = SqliteKeyValueStore::Open(file);
        if (!store)
            return "no store";
        const std::string big(200000, 'g');
        store->SetString("big", big);
        store->SetInt("gold", 7);
        if (store->Save())
            return "the save passed the size limit";
        const std::optional<SaveResult> result = store->PollSave();
        if (!result || result->cause != StoreFailure::NoSpace)
            return fmt::format("cause {}: {}", result ? StoreFailureName(result->cause) : "none", store->LastError());
        if (!store->HasPendingChanges() || RawQuery(file, "SELECT value FROM settings WHERE key = 'gold'") != "100000")
            return "the failed save left something in the file";
        ::setrlimit(RLIMIT_FSIZE, &wide);
        if (!store->Save())
            return "the retry failed: " + store->LastError();
        if (RawQuery(file, "SELECT length(value) FROM settings WHERE key = 'big'") != std::to_string(big.size()) ||
            RawQuery(file, "SELECT value FROM settings WHERE key = 'gold'") != "7")
            return "the retry did not write every change";
        return {};
    });
    EXPECT_EQ(message, "");
}

// A save whose transaction has begun and written its rows, but whose COMMIT finds another
// connection reading: rolled back, reported as busy, and the next save writes every value.
TEST(BusyCommit, IsRolledBackReportedAndTheNextSaveWritesEveryValue)
{
    TempFolder folder;
    const auto file = folder.path() / "settings.db";
    WriteProfile(file);
    SqliteKeyValueStore::Options options;
    options.busyTimeoutMs = 0;
    auto store = SqliteKeyValueStore::Open(file, options);
    ASSERT_NE(store, nullptr);

    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &reader), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM settings", nullptr, nullptr, nullptr), SQLITE_OK);

    for (int i = 0; i < kProfileRows; i += 3)
        store->SetString(fmt::format("key{:04}", i), fmt::format("changed {}", i));
    store->SetInt("gold", 250);
    store->DeleteKey("key0001");
    std::size_t rowsWritten = 0;
    store->SetSaveHookForTesting([&](std::size_t rowsDone) { rowsWritten = rowsDone; });
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(rowsWritten, static_cast<std::size_t>(kProfileRows / 3 + 2)); // it failed at the commit
    const std::optional<SaveResult> busy = store->PollSave();
    ASSERT_TRUE(busy);
    EXPECT_EQ(busy->cause, StoreFailure::Busy);
    EXPECT_TRUE(store->HasPendingChanges());
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(reader);
    // Rolled back: the file still holds the previous save.
    EXPECT_EQ(RawQuery(file, "SELECT value FROM settings WHERE key = 'gold'"), "100000");
    EXPECT_EQ(RawQuery(file, "SELECT value FROM settings WHERE key = 'key0003'"), ProfileText(3));

    ASSERT_TRUE(store->Save()) << store->LastError();
    EXPECT_FALSE(store->HasPendingChanges());
    for (int i = 0; i < kProfileRows; ++i) {
        const std::string expected = i == 1 ? "" : i % 3 == 0 ? fmt::format("changed {}", i) : ProfileText(i);
        EXPECT_EQ(RawQuery(file, fmt::format("SELECT value FROM settings WHERE key = 'key{:04}'", i)), expected) << i;
    }
    EXPECT_EQ(RawQuery(file, "SELECT value FROM settings WHERE key = 'gold'"), "250");
}

// The one-time copy before a save that overwrites what could not be read: made by the first
// save that writes, holding the file as it was before that save, and made once.
TEST(Backup, TheFirstSaveThatWritesCopiesTheFileAsideOnce)
{
    TempFolder folder;
    const auto file = folder.path() / "settings.db";
    WriteProfile(file);
    const std::string before = ReadBytes(file);
    auto store = SqliteKeyValueStore::Open(file);
    ASSERT_NE(store, nullptr);

    const std::optional<std::string> copy = store->BackUpBeforeNextSave();
    ASSERT_TRUE(copy);
    EXPECT_EQ(std::filesystem::path(*copy).parent_path(), folder.path());
    EXPECT_NE(copy->find("settings-backup-"), std::string::npos) << *copy;
    ASSERT_TRUE(store->Save()); // nothing to write: no copy yet
    EXPECT_FALSE(std::filesystem::exists(*copy));

    store->SetInt("gold", 1);
    ASSERT_TRUE(store->Save()) << store->LastError();
    EXPECT_EQ(ReadBytes(*copy), before);
    EXPECT_EQ(store->BackUpBeforeNextSave(), copy);
    store->SetInt("gold", 2);
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(ReadBytes(*copy), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}

// When the copy cannot be made, the save writes nothing: the values it would overwrite are
// still only in the file.
TEST(Backup, ASaveWhoseCopyFailsWritesNothing)
{
    TempFolder folder;
    const auto file = folder.path() / "settings.db";
    WriteProfile(file);
    auto store = SqliteKeyValueStore::Open(file);
    ASSERT_NE(store, nullptr);
    const std::optional<std::string> copy = store->BackUpBeforeNextSave();
    ASSERT_TRUE(copy);
    std::filesystem::create_directory(*copy); // the name is taken after it was chosen

    store->SetInt("gold", 1);
    EXPECT_FALSE(store->Save());
    EXPECT_NE(store->LastError().find(*copy), std::string::npos) << store->LastError();
    EXPECT_EQ(RawQuery(file, "SELECT value FROM settings WHERE key = 'gold'"), "100000");
    EXPECT_TRUE(store->HasPendingChanges());
    EXPECT_TRUE(std::filesystem::is_directory(*copy)); // not the store's to remove

    std::filesystem::remove(*copy);
    ASSERT_TRUE(store->Save()) << store->LastError();
    EXPECT_EQ(RawQuery(*copy, "SELECT value FROM settings WHERE key = 'gold'"), "100000");
    EXPECT_EQ(RawQuery(file, "SELECT value FROM settings WHERE key = 'gold'"), "1");
}

} // namespace
} // namespace engine
