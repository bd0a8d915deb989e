#pragma once

#include "engine/kvstore/MemoryKeyValueStore.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteKeyValueStore;

// How opening a settings file went.
enum class StoreOpenStatus
{
    Opened,           // the file was read (or created)
    Recovered,        // the file was damaged: moved aside, its readable rows carried into a new one
    NewerVersionOnly, // a newer version's file: opened read-only, never written
    Failed,           // no store; `cause` says why
};

struct StoreOpenResult
{
    std::unique_ptr<SqliteKeyValueStore> store;
    StoreOpenStatus status = StoreOpenStatus::Failed;
    // Failed: NoPermission, ReadOnlyFolder, Damaged (recovery was not asked for or failed),
    // Other. Recovered: Damaged. NewerVersionOnly: NewerVersion.
    StoreFailure cause = StoreFailure::None;
    // What went wrong, naming the file (empty when the file opened cleanly).
    std::string error;
    // Recovered: where the damaged file now is, and how many of its rows the new file holds.
    std::filesystem::path movedAside;
    std::size_t rowsCarried = 0;
    // Of those, the rows read straight from pages the damaged table no longer led to.
    std::size_t rowsFromPages = 0;
    // The format version found in the file (0 for a new file or one written before versions).
    int32_t fileVersion = 0;
};

// The stored settings in one SQLite file, table `settings` (key TEXT PRIMARY KEY, type, value).
//
// Every saved value is read into memory when the file is opened; reads and writes then work on
// memory, and a save writes what changed since the last one in ONE transaction, from a copy of
// the changed values taken when the save is asked for. A crash or a kill before the commit
// leaves the file as it was after the previous save, never a mix. A key set to the value it
// holds is no change and is not written.
//
// Writes run on the store's own thread. By default `Save` waits for its write and returns its
// outcome, for callers that take its result as the write's (a last save before quitting). With
// `Options::writeInBackground`, `Save` only takes the copy (microseconds) and the write starts at the next `PollSave`
// (the game calls it once per frame): saves asked for while one waits to start or is being written join into one write,
// so several saves in a frame write once. `WaitForSaves` and the destructor wait for the last write.
//
// A save that fails is rolled back; its changes stay pending and the next save retries them
// (there is no retry on its own: a full disk would only fail again).
//
// The file uses SQLite's rollback journal (journal_mode=DELETE) with synchronous=FULL rather
// than write-ahead logging: there is one writer and one connection, and the settings stay one
// self-contained file on disk between runs (no -wal and -shm files to keep with it, no
// checkpoints). A committed save survives a power cut; an interrupted one is rolled back from
// the journal the next time the file is opened.
//
// The file carries its format version in SQLite's user_version. A file of a newer version is
// opened read-only: its values can be read, but nothing is ever written to it.
//
// Keys and values are always bound as statement parameters, never pasted into SQL text.
class SqliteKeyValueStore final : public MemoryKeyValueStore
{
public:
    // The format this code writes. Files of version 0 were written before versions were kept
    // and read the same.
    static constexpr int32_t kFormatVersion = 1;

    struct Options
    {
        // How long a save waits for another process holding the file locked before it fails.
        int busyTimeoutMs = 1000;
        // Save returns at once and the write starts at the next PollSave (see above).
        bool writeInBackground = false;
        // A damaged file (not a database, malformed, or empty) is moved aside to a dated name
        // and its readable rows carried into a new file, rather than failing the open.
        bool recoverDamaged = true;
    };

    // Opens (creating when missing) the settings file, as `Options` say.
    static StoreOpenResult OpenStore(const std::filesystem::path& file, const Options& options);

    // Opens the file, or null when it cannot be opened or is damaged (nothing is moved aside);
    // `error` (when given) then says why.
    static std::unique_ptr<SqliteKeyValueStore> Open(const std::filesystem::path& file, std::string* error = nullptr);
    // The same with options; null when `OpenStore` gives no store.
    static std::unique_ptr<SqliteKeyValueStore> Open(const std::filesystem::path& file, const Options& options,
                                                     std::string* error = nullptr);

    // Waits for the last write, then closes the file.
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    // Waiting: true when the changes were written. In the background: true when the changes
    // were taken (the outcome comes from PollSave). False at once for a read-only store.
    // `LastError` is the newest failure that Save, PollSave or WaitForSaves has seen.
    bool Save() override;
    std::optional<SaveResult> PollSave() override;
    SaveResult WaitForSaves() override;
    uint64_t SavesAsked() const override { return savesAsked_; }
    uint64_t SavesCommitted() const override;
    SaveResult LastSaveEnded() const override;
    bool IsReadOnly() const override { return readOnly_; }
    std::optional<std::string> BackUpBeforeNextSave() override;
    // Also KeyValueType::Unreadable for a row skipped at open that is still in the file.
    std::optional<KeyValueType> TypeOf(std::string_view key) const override;

    // True while there are changes not yet in the file (asked for or not, written or failed).
    bool HasPendingChanges() const;
    const std::filesystem::path& path() const { return path_; }
    int32_t fileVersion() const { return fileVersion_; }
    // Rows found in the file that could not be read (unknown type, value out of range); they
    // are left in the file untouched unless their key is written or everything is deleted.
    std::size_t skippedRows() const { return skippedRows_; }
    // Transactions committed since the store opened.
    uint64_t writesCommitted() const;

    // Tests only: called on the writing thread inside the save transaction after each row
    // written or deleted, with the number of rows done so far in this write; a test raises
    // SIGKILL here to interrupt a save.
    void SetSaveHookForTesting(std::function<void(std::size_t rowsDone)> hook);

protected:
    void OnChanged(std::string_view key) override;
    void OnDeletedAll() override;

private:
    // The changes of one or more saves, by key in order: a deletion is a row without a value.
    // Sorted vectors rather than maps: a save copies and joins them on the main thread, and
    // that must cost the frame no more than a pass over the changed keys.
    struct Row
    {
        std::string key;
        std::optional<Value> value;
    };
    struct Batch
    {
        bool clearAll = false;
        std::vector<Row> rows;
        bool backUpFirst = false;
        // The newest save whose changes are in the batch.
        uint64_t through = 0;
        bool Empty() const { return !clearAll && rows.empty() && !backUpFirst; }
        // Puts `later` over this batch (a later clear-all drops everything before it).
        void Absorb(Batch&& later);
    };

    SqliteKeyValueStore() = default;

    struct SalvagedRows;

    StoreOpenStatus Initialise(const std::filesystem::path& file, const Options& options, StoreOpenResult& result);
    bool QuickCheck(StoreOpenResult& result);
    bool LoadAll(StoreOpenResult& result);
    bool Carry(const SalvagedRows& rows, StoreOpenResult& result);
    bool HasSettingsTable(StoreOpenResult& result);
    int Exec(const char* sql, std::string& error);
    std::string ErrorText(std::string_view what) const;
    StoreFailure FailureOfLastCall() const;
    void StartWriter();

    void TakeChanges();
    void Dispatch();
    SaveResult WaitIdle();
    void Writer();
    SaveResult Write(const Batch& batch, const std::function<void(std::size_t)>& hook);
    void Note(const SaveResult& result);

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* removeAll_ = nullptr;
    bool readOnly_ = false;
    bool background_ = false;
    int32_t fileVersion_ = 0;
    std::size_t skippedRows_ = 0;
    // The keys of the skipped rows not written or deleted since.
    std::set<std::string, std::less<>> unreadable_;

    // The main thread's changes since the last save, and its saves not yet handed over.
    std::set<std::string, std::less<>> changed_;
    bool clearAll_ = false;
    Batch asked_;
    bool saveAsked_ = false;
    uint64_t savesAsked_ = 0;
    bool backUpAsked_ = false;
    std::string backupPath_;
    bool backedUp_ = false; // the writing thread's

    // Shared with the writing thread, under `mutex_`.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<Batch> queued_;     // handed over, not started
    bool writing_ = false;            // a write is running
    std::optional<Batch> failed_;     // the changes of the last failed write, for the next save
    std::optional<SaveResult> ended_; // the newest outcome not polled yet
    SaveResult lastEnded_;
    uint64_t commits_ = 0;
    uint64_t writingThrough_ = 0;   // the newest save the running write holds
    uint64_t committedThrough_ = 0; // the newest save on disk
    bool stop_ = false;
    std::function<void(std::size_t)> saveHook_;
    std::thread thread_;
};

} // namespace engine
