// Saves written by the store's thread: what a frame asks for is one write, values read back at
// once, a write sees the values of its save and not later ones, failures come back through
// PollSave, and a process killed during such a write leaves one whole profile.
#include "engine/kvstore/SqliteKeyValueStore.h"
#include "tests/engine/kvstore/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <atomic>
#include <csignal>
#include <future>

namespace engine {
namespace {

using store_test::RawQuery;
using store_test::TempFolder;

constexpr int kProfileKeys = 215;

// The profile of one generation: every key holds a value that names the generation.
void WriteGeneration(KeyValueStore& store, int generation)
{
    for (int i = 0; i < kProfileKeys; ++i) {
        const std::string key = fmt::format("key{:03}", i);
        if (i % 2 == 0)
            store.SetInt(key, generation * 1000 + i);
        else
            store.SetString(key, fmt::format("generation {} key {}", generation, i));
    }
}

// The generation every key of the profile holds, or -1 when they are of different ones.
int GenerationOf(const KeyValueStore& store)
{
    const int generation = store.GetInt("key000", -1000) / 1000;
    for (int i = 0; i < kProfileKeys; ++i) {
        const std::string key = fmt::format("key{:03}", i);
        const bool same = i % 2 == 0 ? store.GetInt(key, -1) == generation * 1000 + i
                                     : store.GetString(key) == fmt::format("generation {} key {}", generation, i);
        if (!same)
            return -1;
    }
    return generation;
}

class BackgroundStore : public ::testing::Test
{
protected:
    std::unique_ptr<SqliteKeyValueStore> Open(int busyTimeoutMs = 1000)
    {
        SqliteKeyValueStore::Options options;
        options.writeInBackground = true;
        options.busyTimeoutMs = busyTimeoutMs;
        std::string error;
        auto store = SqliteKeyValueStore::Open(file, options, &error);
        EXPECT_NE(store, nullptr) << error;
        return store;
    }
    TempFolder folder;
    std::filesystem::path file = folder.path() / "settings.db";
};

TEST_F(BackgroundStore, SavesAskedForInOneFrameWriteOnce)
{
    auto store = Open();
    ASSERT_NE(store, nullptr);
    // The frame: the whole profile saved on pause, then one value changed and saved again on
    // leaving. Nothing is written while the frame runs, and reads see the values at once.
    WriteGeneration(*store, 1);
    EXPECT_TRUE(store->Save());
    store->SetInt("key000", 5);
    EXPECT_TRUE(store->Save());
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(store->GetInt("key000"), 5);
    EXPECT_EQ(store->writesCommitted(), 0u);
    EXPECT_TRUE(store->HasPendingChanges());

    store->PollSave(); // the end of the frame
    const SaveResult result = store->WaitForSaves();
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(store->writesCommitted(), 1u);
    EXPECT_FALSE(store->HasPendingChanges());
    const std::optional<SaveResult> polled = store->PollSave();
    ASSERT_TRUE(polled);
    EXPECT_TRUE(polled->ok);
    EXPECT_FALSE(store->PollSave());

    // A frame with no save asked for writes nothing, even with changes.
    store->SetInt("key000", 6);
    store->PollSave();
    store->WaitForSaves();
    EXPECT_EQ(store->writesCommitted(), 1u);
    EXPECT_EQ(RawQuery(file, "SELECT value FROM settings WHERE key = 'key000'"), "5");
    EXPECT_EQ(RawQuery(file, "SELECT value FROM settings WHERE key = 'key215'"), "");
    EXPECT_EQ(RawQuery(file, "SELECT value FROM settings WHERE key = 'key213'"), "generation 1 key 213");
}

// While one write runs, the saves of later frames join into one queued write; each write holds
// the values of the moment its saves were asked for.
TEST_F(BackgroundStore, LaterSavesJoinThePendingOneAndEachWriteHoldsItsOwnValues)
{
    auto store = Open();
    ASSERT_NE(store, nullptr);
    std::promise<void> reached, release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> writes{0};
    std::string goldInFileAtSecondWrite;
    store->SetSaveHookForTesting([&](std::size_t rowsDone) {
        if (rowsDone != 1)
            return;
        const int write = ++writes;
        if (write == 1) {
            reached.set_value();
            released.wait();
        } else if (write == 2) {
            goldInFileAtSecondWrite = RawQuery(file, "SELECT value FROM settings WHERE key = 'gold'");
        }
    });

    store->SetInt("gold", 1);
    store->SetString("name", "first");
    store->Save();
    store->PollSave();
    reached.get_future().wait(); // the first write is inside its transaction

    store->SetInt("gold", 2);
    store->Save();
    EXPECT_FALSE(store->PollSave()); // nothing has ended yet
    store->SetInt("gold", 3);
    store->DeleteKey("name");
    store->SetString("title", "later");
    store->Save();
    store->PollSave();
    EXPECT_EQ(store->GetInt("gold"), 3);
    EXPECT_FALSE(store->HasKey("name"));
    release.set_value();

    EXPECT_TRUE(store->WaitForSaves().ok);
    EXPECT_EQ(store->writesCommitted(), 2u);
    EXPECT_EQ(writes.load(), 2);
    EXPECT_EQ(goldInFileAtSecondWrite, "1");
    EXPECT_EQ(RawQuery(file, "SELECT value FROM settings WHERE key = 'gold'"), "3");
    EXPECT_EQ(RawQuery(file, "SELECT count(*) FROM settings WHERE key = 'name'"), "0");
    EXPECT_EQ(RawQuery(file, "SELECT value FROM settings WHERE key = 'title'"), "later");
}

// A write that fails is reported once through PollSave; its changes wait for the next save
// (a frame without one does not retry), which writes them.
TEST_F(BackgroundStore, AFailedWriteIsPolledOnceAndTheNextSaveRetriesIt)
{
    auto store = Open(0);
    ASSERT_NE(store, nullptr);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    store->SetInt("gold", 40);
    EXPECT_TRUE(store->Save());
    // The poll starts the write; a write that fails at once may already have ended by the time
    // that same poll looks, which then tells it.
    std::optional<SaveResult> polled = store->PollSave();
    const SaveResult failed = store->WaitForSaves();
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.cause, StoreFailure::Busy);
    if (!polled)
        polled = store->PollSave();
    ASSERT_TRUE(polled);
    EXPECT_EQ(polled->cause, StoreFailure::Busy);
    EXPECT_NE(polled->error.find(file.string()), std::string::npos) << polled->error;
    EXPECT_EQ(store->LastError(), polled->error);
    EXPECT_FALSE(store->PollSave());
    EXPECT_TRUE(store->HasPendingChanges());

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store->PollSave();
    store->WaitForSaves();
    EXPECT_EQ(store->writesCommitted(), 0u);

    store->SetInt("silver", 2);
    store->Save();
    store->PollSave();
    EXPECT_TRUE(store->WaitForSaves().ok);
    EXPECT_TRUE(store->LastError().empty());
    EXPECT_EQ(RawQuery(file, "SELECT value FROM settings WHERE key = 'gold'"), "40");
    EXPECT_EQ(RawQuery(file, "SELECT value FROM settings WHERE key = 'silver'"), "2");
}

// A save counts as committed only once a commit holds it: not when Save returns, not while its
// write runs, not when that write fails; the next save's commit holds the failed one too. A save
// with nothing new while a write runs is committed with that write.
TEST_F(BackgroundStore, EachSaveIsReportedCommittedOnlyByTheCommitThatHoldsIt)
{
    auto store = Open(0);
    ASSERT_NE(store, nullptr);
    std::promise<void> reached, release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> writes{0};
    store->SetSaveHookForTesting([&](std::size_t rowsDone) {
        if (rowsDone == 1 && ++writes == 1) {
            reached.set_value();
            released.wait();
        }
    });

    store->SetInt("gold", 1);
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(store->SavesAsked(), 1u);
    EXPECT_EQ(store->SavesCommitted(), 0u); // taken, not written
    store->PollSave();
    reached.get_future().wait();
    EXPECT_TRUE(store->Save()); // nothing new: it waits for the running write
    store->PollSave();
    EXPECT_EQ(store->SavesCommitted(), 0u); // inside the transaction, not committed
    release.set_value();
    SaveResult ended = store->WaitForSaves();
    ASSERT_TRUE(ended.ok);
    EXPECT_EQ(ended.save, 2u);
    EXPECT_EQ(store->SavesCommitted(), 2u);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    store->SetInt("gold", 2);
    store->Save();
    store->PollSave();
    ended = store->WaitForSaves();
    EXPECT_FALSE(ended.ok);
    EXPECT_EQ(ended.save, 3u);
    EXPECT_EQ(store->LastSaveEnded().save, 3u);
    EXPECT_FALSE(store->LastSaveEnded().ok);
    EXPECT_EQ(store->SavesCommitted(), 2u);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    store->SetInt("silver", 5);
    store->Save();
    store->PollSave();
    ASSERT_TRUE(store->WaitForSaves().ok);
    EXPECT_EQ(store->SavesCommitted(), 4u);
    EXPECT_EQ(RawQuery(file, "SELECT value FROM settings WHERE key = 'gold'"), "2");
}

TEST_F(BackgroundStore, ClosingWaitsForTheLastSave)
{
    {
        auto store = Open();
        ASSERT_NE(store, nullptr);
        WriteGeneration(*store, 3);
        store->Save(); // asked for, never polled: closing writes it
    }
    std::string error;
    auto store = SqliteKeyValueStore::Open(file, &error);
    ASSERT_NE(store, nullptr) << error;
    EXPECT_EQ(GenerationOf(*store), 3);
}

// Kill -9 during writes on the store's thread, while the main thread goes on writing new
// generations of the profile: whatever the moment, the file holds one whole generation.
TEST_F(BackgroundStore, AProcessKilledDuringItsWritesLeavesOneWholeProfile)
{
    {
        auto store = Open();
        ASSERT_NE(store, nullptr);
        WriteGeneration(*store, 1);
        store->Save();
    }
    struct Trial
    {
        int write;
        std::size_t row;
    };
    const Trial trials[] = {{1, 1}, {1, 107}, {1, 215}, {2, 2}, {2, 150}, {3, 60}, {3, 214}, {4, 1}, {5, 100}};
    int lastGeneration = 1;
    for (const Trial& trial : trials) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SqliteKeyValueStore::Options options;
            options.writeInBackground = true;
            auto store = SqliteKeyValueStore::Open(file, options);
            if (!store)
                ::_exit(2);
            const int start = GenerationOf(*store);
            int writes = 0; // the writing thread's
            store->SetSaveHookForTesting([&writes, trial](std::size_t rowsDone) {
                if (rowsDone == 1)
                    ++writes;
                if (writes == trial.write && rowsDone == trial.row)
                    ::raise(SIGKILL);
            });
            for (int generation = start + 1; generation < start + 100000; ++generation) {
                WriteGeneration(*store, generation);
                store->Save();
                store->PollSave();
            }
            ::_exit(3); // never killed: the trial is broken
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "trial " << trial.write << "/" << trial.row << ": child status " << status;

        std::string error;
        auto store = SqliteKeyValueStore::Open(file, &error);
        ASSERT_NE(store, nullptr) << error;
        const int generation = GenerationOf(*store);
        EXPECT_GE(generation, lastGeneration) << "trial " << trial.write << "/" << trial.row;
        EXPECT_EQ(store->size(), static_cast<std::size_t>(kProfileKeys));
        EXPECT_EQ(RawQuery(file, "PRAGMA integrity_check"), "ok");
        lastGeneration = std::max(lastGeneration, generation);
    }
    // Writes before the kill committed: the trials moved the profile on.
    EXPECT_GT(lastGeneration, 1);
}

} // namespace
} // namespace engine
