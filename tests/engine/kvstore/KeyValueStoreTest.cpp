/*
 * Checks the contract of the key-value stores and the file behaviour of the SQLite one when Save
 * writes before it returns. The shared tests run once per store through StoreMaker; the
 * SqliteStore tests close and reopen one file, because only a fresh store shows what was written
 * rather than what is held in memory. Values are set in memory, Save commits the changed rows in
 * one transaction, and a failed or killed save must leave the previous state whole. Some tests
 * open the file with plain SQLite as well, to lock it, check it or plant rows.
 */
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/kvstore/SqliteKeyValueStore.h"
#include "tests/engine/kvstore/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fmt/format.h>
#include <functional>
#include <memory>

#include <bit>
#include <cmath>
#include <csignal>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

using store_test::TempFolder;

// The behaviour every store shares, run on the in-memory and the SQLite store.
struct StoreMaker
{
    // Becomes the last part of the test's name, so it has to be unique and made of characters that
    // GoogleTest accepts there.
    const char* name;
    std::function<std::unique_ptr<KeyValueStore>(const std::filesystem::path&)> make;
};

class AnyStore : public ::testing::TestWithParam<StoreMaker>
{
protected:
    void SetUp() override
    {
        // Every test gets a new store in its own folder. A null store is a fatal failure here, so
        // the test body is not run on it.
        store = GetParam().make(folder.path() / "settings.db");
        ASSERT_NE(store, nullptr);
    }
    // Declared before the store, so it is destroyed after it: the store closes its file while the
    // folder object is still alive.
    TempFolder folder;
    std::unique_ptr<KeyValueStore> store;
};

TEST_P(AnyStore, TypedReadsGiveTheDefaultForMissingKeysAndOtherTypes)
{
    store->SetInt("gold", 250);
    store->SetFloat("sensitivity", 0.75f);
    store->SetString("name", "Ann");

    EXPECT_TRUE(store->HasKey("gold"));
    // Keys are case-sensitive.
    EXPECT_FALSE(store->HasKey("Gold"));
    EXPECT_EQ(store->GetInt("gold", -1), 250);
    EXPECT_FLOAT_EQ(store->GetFloat("sensitivity", -1.0f), 0.75f);
    EXPECT_EQ(store->GetString("name", "x"), "Ann");

    // Another type, or no key at all, reads as the caller's default.
    EXPECT_FLOAT_EQ(store->GetFloat("gold", 9.5f), 9.5f);
    EXPECT_EQ(store->GetString("gold", "none"), "none");
    EXPECT_EQ(store->GetInt("sensitivity", 7), 7);
    EXPECT_EQ(store->GetInt("name", 8), 8);
    EXPECT_EQ(store->GetInt("missing", 3), 3);
    // Without a default from the caller, a missing key reads as 0 or as an empty string.
    EXPECT_EQ(store->GetInt("missing"), 0);
    EXPECT_EQ(store->GetString("missing"), "");

    // Setting another type replaces the value and its type.
    store->SetString("gold", "lots");
    EXPECT_EQ(store->GetInt("gold", -1), -1);
    EXPECT_EQ(store->GetString("gold"), "lots");
}

TEST_P(AnyStore, DeleteKeyAndDeleteAll)
{
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->DeleteKey("a");
    // Deleting a key that was never set is allowed and is no error: LastError is still empty at
    // the end.
    store->DeleteKey("never-set");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("b"), 2);
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("b"));
    // DeleteAll empties the store but does not close it, so it goes on taking values.
    store->SetInt("c", 3);
    EXPECT_EQ(store->GetInt("c"), 3);
    EXPECT_TRUE(store->Save());
    EXPECT_TRUE(store->LastError().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Stores, AnyStore,
    ::testing::Values(StoreMaker{"Memory",
                                 [](const std::filesystem::path&) -> std::unique_ptr<KeyValueStore> {
                                     return std::make_unique<MemoryKeyValueStore>();
                                 }},
                      StoreMaker{"Sqlite",
                                 [](const std::filesystem::path& file) -> std::unique_ptr<KeyValueStore> {
                                     // Open returns null when it fails, which SetUp catches.
                                     return SqliteKeyValueStore::Open(file);
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyValueStoreCurrent, OverrideIsScopedAndNests)
{
    MemoryKeyValueStore outer;
    MemoryKeyValueStore inner;
    // Taken before any override, so that its address can be compared once both are gone.
    KeyValueStore& builtIn = KeyValueStore::Current();
    {
        ScopedKeyValueStoreOverride a(outer);
        {
            ScopedKeyValueStoreOverride b(inner);
            // The write goes to the innermost override only. The checks below find it in inner and
            // not in outer, so overrides do not pass writes on.
            KeyValueStore::Current().SetInt("k", 1);
        }
        EXPECT_EQ(&KeyValueStore::Current(), &outer);
    }
    EXPECT_EQ(&KeyValueStore::Current(), &builtIn);
    EXPECT_EQ(inner.GetInt("k"), 1);
    EXPECT_FALSE(outer.HasKey("k"));
}

class SqliteStore : public ::testing::Test
{
protected:
    // Opens the fixture's file, creating it the first time. Calling it again while another store
    // is open gives a second, independent view of what the file holds. ASSERT cannot be used in a
    // function that returns a value, so a failure is recorded with its text and null is returned.
    std::unique_ptr<SqliteKeyValueStore> Open()
    {
        std::string error;
        auto store = SqliteKeyValueStore::Open(file, &error);
        EXPECT_NE(store, nullptr) << error;
        return store;
    }
    TempFolder folder;
    // Initialised from folder, which therefore has to be declared above it.
    std::filesystem::path file = folder.path() / "settings.db";
};

TEST_F(SqliteStore, OnlySavedChangesSurviveReopening)
{
    {
        auto store = Open();
        store->SetInt("level", 12);
        store->SetInt("min", std::numeric_limits<int32_t>::min());
        store->SetFloat("volume", 0.1f);
        store->SetString("empty", "");
        store->SetString("gone", "soon");
        EXPECT_TRUE(store->HasPendingChanges());
        ASSERT_TRUE(store->Save()) << store->LastError();
        EXPECT_FALSE(store->HasPendingChanges());

        // Changed after the save and never saved again: lost when the store closes.
        store->SetInt("level", 13);
        store->SetInt("unsaved", 1);
    }
    {
        auto store = Open();
        EXPECT_EQ(store->GetInt("level"), 12);
        EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int32_t>::min());
        EXPECT_EQ(store->GetFloat("volume"), 0.1f); // a float comes back bit for bit
        EXPECT_TRUE(store->HasKey("empty"));
        // A stored empty string is a value: the default "x" would show that it had been lost or
        // taken for a missing key.
        EXPECT_EQ(store->GetString("empty", "x"), "");
        EXPECT_FALSE(store->HasKey("unsaved"));

        store->DeleteKey("gone");
        // The saved row held an integer, so this save has to replace its type together with its
        // value.
        store->SetString("level", "text now");
        ASSERT_TRUE(store->Save());
    }
    {
        auto store = Open();
        EXPECT_FALSE(store->HasKey("gone"));
        EXPECT_EQ(store->GetInt("level", -1), -1);
        EXPECT_EQ(store->GetString("level"), "text now");
        // Both changes go into one save and must be applied in this order: the old rows go and the
        // key set afterwards stays, which leaves a size of 1.
        store->DeleteAll();
        store->SetInt("after", 5);
        ASSERT_TRUE(store->Save());
    }
    auto store = Open();
    EXPECT_EQ(store->size(), 1u);
    EXPECT_EQ(store->GetInt("after"), 5);
}

TEST_F(SqliteStore, EveryFloatComesBackAsItWasSaved)
{
    // Edge cases for a text or double round trip: the sign of zero, the smallest denormal, a value
    // near the largest magnitude, the infinities and NaN.
    const float values[] = {0.0f,
                            -0.0f,
                            1e-45f,
                            -3.4e38f,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    {
        auto store = Open();
        for (std::size_t i = 0; i < std::size(values); ++i)
            store->SetFloat(fmt::format("f{}", i), values[i]);
        ASSERT_TRUE(store->Save()) << store->LastError();
    }
    auto store = Open();
    for (std::size_t i = 0; i < std::size(values); ++i) {
        // 42 is none of the saved values, so it marks a key that is missing or was read as another
        // type.
        const float read = store->GetFloat(fmt::format("f{}", i), 42.0f);
        // NaN is unequal even to itself, so only its being NaN is checked. The others are compared
        // by bits, because -0.0f == 0.0f would hide a lost sign.
        if (std::isnan(values[i]))
            EXPECT_TRUE(std::isnan(read));
        else
            EXPECT_EQ(std::bit_cast<uint32_t>(read), std::bit_cast<uint32_t>(values[i])) << values[i];
    }
}

TEST_F(SqliteStore, KeysAndValuesWithQuotesAndSqlAreStoredVerbatim)
{
    // The text with a nul needs its length given, 3 + 1 + 6 = 10, or the string would end at
    // "nul". Each text serves both as key and as part of its value, so both go through the same
    // quoting and length handling.
    const std::string texts[] = {
        "it's",
        "say \"hi\"",
        "'); DROP TABLE settings; --",
        "x' OR '1'='1",
        "%_\\*?",
        std::string("nul\0inside", 10),
        "\xE2\x82\xAC \xF0\x9F\xA7\x9F", // euro sign and a zombie
        "line\nbreak\ttab",
    };
    {
        auto store = Open();
        for (const std::string& text : texts)
            store->SetString(text, text + "|value");
        ASSERT_TRUE(store->Save()) << store->LastError();
    }
    auto store = Open();
    // An equal count shows that no two keys were merged and none was split.
    EXPECT_EQ(store->size(), std::size(texts));
    for (const std::string& text : texts)
        EXPECT_EQ(store->GetString(text), text + "|value");
    EXPECT_EQ(store->skippedRows(), 0u);
}

TEST_F(SqliteStore, OpenErrorsAreReportedNotThrown)
{
    std::string error;
    // Open creates the file but not its parent folder.
    EXPECT_EQ(SqliteKeyValueStore::Open(folder.path() / "no-such-folder" / "settings.db", &error), nullptr);
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;

    const auto garbage = folder.path() / "garbage.db";
    {
        std::FILE* out = std::fopen(garbage.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        // Writes 23 * 256 = 5888 bytes, well past the header by which SQLite recognises its files,
        // so the file is refused for its content and not for being short.
        for (int i = 0; i < 256; ++i)
            std::fputs("this is not a database ", out);
        std::fclose(out);
    }
    error.clear();
    EXPECT_EQ(SqliteKeyValueStore::Open(garbage, &error), nullptr);
    EXPECT_NE(error.find("not a database"), std::string::npos) << error;
}

// A save interrupted by the process dying before its commit leaves the file exactly as the
// previous save left it: whole, readable, and without any row of the lost save.
TEST_F(SqliteStore, SaveKilledBeforeCommitLeavesThePreviousSavedState)
{
    constexpr int kSaved = 200;
    {
        auto store = Open();
        for (int i = 0; i < kSaved; ++i)
            store->SetInt(fmt::format("old{}", i), i);
        store->SetString("profile", "saved");
        ASSERT_TRUE(store->Save());
    }

    // The first store is already closed here, since a SQLite connection must not be carried across
    // a fork. The child opens its own.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child changes every old key, deletes some, adds many big rows (more than the
        // page cache holds, so pages reach the file before the commit) and dies halfway.
        auto store = SqliteKeyValueStore::Open(file);
        // The child leaves by _exit, which skips destructors and the rest of the test run. A plain
        // return would let it carry on as a second copy of the test program in the same folder.
        if (!store)
            ::_exit(2);
        const std::string big(400, 'z');
        // Negating 0 changes nothing, so 199 of these rows differ. With the one deletion and the
        // 20000 new rows the save has 20200 rows to write, and row 15000 falls well before its
        // commit.
        for (int i = 0; i < kSaved; ++i)
            store->SetInt(fmt::format("old{}", i), -i);
        store->DeleteKey("profile");
        for (int i = 0; i < 20000; ++i)
            store->SetString(fmt::format("new{}", i), big);
        store->SetSaveHookForTesting([](std::size_t rowsDone) {
            if (rowsDone == 15000)
                ::raise(SIGKILL);
        });
        store->Save();
        ::_exit(3); // the hook did not fire: the test is broken
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A normal exit means that the trial did not happen: status 2 for a failed open, 3 for a save
    // that ran to its end.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    // The dead save left its rollback journal behind: opening the file must undo it.
    EXPECT_TRUE(std::filesystem::exists(file.string() + "-journal"));

    auto store = Open();
    ASSERT_NE(store, nullptr);
    // The 200 old keys and the profile, with none of the new rows.
    EXPECT_EQ(store->size(), static_cast<std::size_t>(kSaved + 1));
    // The default -1000 lies outside both the saved values 0 to 199 and the child's 0 to -199, so
    // a missing key cannot pass for either.
    for (int i = 0; i < kSaved; ++i)
        EXPECT_EQ(store->GetInt(fmt::format("old{}", i), -1000), i) << i;
    EXPECT_EQ(store->GetString("profile"), "saved");
    EXPECT_FALSE(store->HasKey("new0"));

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    std::string check;
    // SQLite answers with the single row "ok" for a sound file and with a row per problem
    // otherwise. The rows are joined, so any problem breaks the comparison and is printed.
    sqlite3_exec(
        db, "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) += values[0] ? values[0] : "";
            return 0;
        },
        &check, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(check, "ok");

    // And the store still saves normally afterwards.
    store->SetInt("old0", 42);
    ASSERT_TRUE(store->Save());
    // A second store reads the file while the first is still open, so the 42 comes from disk and
    // not from memory.
    EXPECT_EQ(Open()->GetInt("old0"), 42);
}

// The game saves its whole profile every time, though little of it changed. A value set again
// to what it holds is no change: the save writes only the rows that really changed, and the
// rest of the file is left alone.
TEST_F(SqliteStore, RewritingUnchangedValuesWritesOnlyTheChangedRows)
{
    constexpr int kRows = 2000;
    const std::string text(60, 'p');
    // Sets the whole profile again, with only the money differing between calls. The NaN is there
    // because a comparison with == would take it for a change every time.
    const auto writeAll = [&](SqliteKeyValueStore& store, int money) {
        for (int i = 0; i < kRows; ++i)
            store.SetString(fmt::format("key{:04}", i), text);
        store.SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
        store.SetInt("money", money);
    };
    {
        auto store = Open();
        writeAll(*store, 1);
        store->SetFloat("zero", -0.0f);
        ASSERT_TRUE(store->Save());
    }
    auto store = Open();
    writeAll(*store, 2);
    store->SetFloat("zero", 0.0f); // +0 is another value than -0
    std::size_t rows = 0;
    // The hook is told how many rows are done so far, so the last call leaves the total of this
    // save.
    store->SetSaveHookForTesting([&](std::size_t rowsDone) { rows = rowsDone; });
    ASSERT_TRUE(store->Save()) << store->LastError();
    // Only money, from 1 to 2, and zero, from -0 to +0, count. The 2000 texts and the NaN are
    // recognised as unchanged.
    EXPECT_EQ(rows, 2u);
    // The count belongs to this store object: the write made through the earlier one is not in it.
    EXPECT_EQ(store->writesCommitted(), 1u);

    // Nothing changed at all: no write.
    writeAll(*store, 2);
    // With nothing to write, Save still reports success.
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(store->writesCommitted(), 1u);

    auto again = Open();
    EXPECT_EQ(again->GetInt("money"), 2);
    // +0 is the float with all bits clear; the default 1.0f has other bits, so a missing key would
    // fail.
    EXPECT_EQ(std::bit_cast<uint32_t>(again->GetFloat("zero", 1.0f)), 0u);
    EXPECT_EQ(again->GetString("key1999"), text);
}

// A save that cannot write (another process holds the file) reports the failure and keeps the
// changes, so a later save still writes them.
TEST_F(SqliteStore, FailedSaveIsReportedAndKeepsTheChangesPending)
{
    SqliteKeyValueStore::Options options;
    // Makes the save fail at once on a locked file instead of waiting for the lock.
    options.busyTimeoutMs = 0;
    std::string error;
    auto store = SqliteKeyValueStore::Open(file, options, &error);
    ASSERT_NE(store, nullptr) << error;

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // Keeps every other connection from writing until the rollback. It comes after Open, which
    // needs the file itself.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    store->SetInt("coins", 10);
    EXPECT_FALSE(store->Save());
    EXPECT_NE(store->LastError().find("locked"), std::string::npos) << store->LastError();
    // The result of a save that ran inside Save is also kept for PollSave, which hands it out a
    // single time.
    const std::optional<SaveResult> result = store->PollSave();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->ok);
    EXPECT_EQ(result->cause, StoreFailure::Busy);
    EXPECT_EQ(result->error, store->LastError());
    EXPECT_FALSE(store->PollSave()); // once
    EXPECT_TRUE(store->HasPendingChanges());
    EXPECT_EQ(store->GetInt("coins"), 10);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Nothing is set again in between, so the 10 in the file comes from the change that the failed
    // save kept. Success also clears the last error.
    EXPECT_TRUE(store->Save()) << store->LastError();
    EXPECT_TRUE(store->LastError().empty());
    EXPECT_EQ(Open()->GetInt("coins"), 10);
}

// Rows this version cannot read are skipped, not turned into values, and stay in the file.
TEST_F(SqliteStore, UnreadableRowsAreSkippedAndKept)
{
    // Creates the file with its settings table; the temporary store closes at the end of this
    // statement, before SQLite opens the file directly.
    Open();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // 'fine' has the same type code as 'huge' and reads as an integer, so 'huge' is refused for
    // its size: 10000000000 is beyond the int32 maximum of 2147483647. 'future' has a type code
    // that the store does not know.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO settings VALUES ('future', 7, 1), ('huge', 0, 10000000000), "
                           "('fine', 0, 4)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    auto store = Open();
    EXPECT_EQ(store->skippedRows(), 2u);
    EXPECT_FALSE(store->HasKey("future"));
    EXPECT_FALSE(store->HasKey("huge"));
    EXPECT_EQ(store->GetInt("fine"), 4);
    store->SetInt("fine", 5);
    ASSERT_TRUE(store->Save());
    // Still two: the save wrote the row of the changed key and left the unreadable ones in place.
    EXPECT_EQ(Open()->skippedRows(), 2u);
}

} // namespace
} // namespace engine
