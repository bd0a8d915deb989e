#pragma once

#include "engine/kvstore/MemoryKeyValueStore.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The stored settings in one SQLite file, table `settings` (key TEXT PRIMARY KEY, type, value).
//
// Every saved value is read into memory when the file is opened; reads and writes then work on
// memory, and `Save` writes what changed since the last save in ONE transaction. A crash or a
// kill before the commit leaves the file as it was after the previous save, never a mix. A key
// set again to the value it holds is written as well, but updated in place: its page is not
// rewritten, so a save of the whole profile costs the pages of the values that really changed.
//
// The file uses SQLite's rollback journal (journal_mode=DELETE) with synchronous=FULL rather
// than write-ahead logging: there is one writer and one connection, saves are rare (scene
// loads, leaving the game), and the settings stay one self-contained file on disk between runs
// (no -wal and -shm files to keep with it, no checkpoints). A committed save survives a power
// cut; an interrupted one is rolled back from the journal the next time the file is opened.
//
// Keys and values are always bound as statement parameters, never pasted into SQL text.
class SqliteKeyValueStore final : public MemoryKeyValueStore
{
public:
    struct Options
    {
        // How long a save waits for another process holding the file locked before it fails.
        int busyTimeoutMs = 1000;
    };

    // Opens (creating when missing) the settings file. Null when it cannot be opened or is not
    // a settings file; `error` (when given) then says why.
    static std::unique_ptr<SqliteKeyValueStore> Open(const std::filesystem::path& file, std::string* error = nullptr);
    static std::unique_ptr<SqliteKeyValueStore> Open(const std::filesystem::path& file, const Options& options,
                                                     std::string* error = nullptr);

    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    bool Save() override;

    // True while there are changes that `Save` has not written yet.
    bool HasPendingChanges() const { return clearAll_ || !changed_.empty(); }
    const std::filesystem::path& path() const { return path_; }
    // Rows found in the file that could not be read (unknown type, value out of range); they
    // are left in the file untouched unless their key is written or everything is deleted.
    std::size_t skippedRows() const { return skippedRows_; }

    // Tests only: called inside the save transaction after each row written or deleted, with
    // the number of rows done so far; a test raises SIGKILL here to interrupt a save.
    void SetSaveHookForTesting(std::function<void(std::size_t rowsDone)> hook) { saveHook_ = std::move(hook); }

protected:
    void OnChanged(std::string_view key) override;
    void OnDeletedAll() override;

private:
    SqliteKeyValueStore() = default;

    bool Initialise(const std::filesystem::path& file, const Options& options, std::string& error);
    bool LoadAll(std::string& error);
    bool Exec(const char* sql, std::string& error);
    std::string ErrorText(std::string_view what) const;
    bool WriteChanges(std::string& error);

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* removeAll_ = nullptr;

    std::set<std::string, std::less<>> changed_;
    bool clearAll_ = false;
    std::size_t skippedRows_ = 0;
    std::function<void(std::size_t)> saveHook_;
};

} // namespace engine
