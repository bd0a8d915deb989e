#include "engine/kvstore/SqliteKeyValueStore.h"

#include "engine/log/Log.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

namespace engine {

namespace {

// Finalises a statement and clears the pointer; null is fine.
void Finalize(sqlite3_stmt*& statement)
{
    sqlite3_finalize(statement);
    statement = nullptr;
}

// Resets a statement after use, so it holds no lock and no bound text between saves.
struct StatementReset
{
    sqlite3_stmt* statement;
    ~StatementReset()
    {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

// The text is not copied: it must stay alive and unchanged until the statement is reset (the
// save binds keys and values that live in the store's own map, and resets after each row).
bool BindText(sqlite3_stmt* statement, int index, std::string_view text)
{
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
}

std::string_view ColumnText(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int bytes = sqlite3_column_bytes(statement, column);
    return text ? std::string_view(text, static_cast<std::size_t>(bytes)) : std::string_view();
}

} // namespace

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Open(const std::filesystem::path& file, std::string* error)
{
    return Open(file, Options{}, error);
}

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Open(const std::filesystem::path& file,
                                                               const Options& options, std::string* error)
{
    std::unique_ptr<SqliteKeyValueStore> store(new SqliteKeyValueStore());
    std::string reason;
    if (!store->Initialise(file, options, reason)) {
        if (error)
            *error = reason;
        return nullptr;
    }
    if (error)
        error->clear();
    return store;
}

SqliteKeyValueStore::~SqliteKeyValueStore()
{
    Finalize(upsert_);
    Finalize(remove_);
    Finalize(removeAll_);
    sqlite3_close_v2(db_);
}

std::string SqliteKeyValueStore::ErrorText(std::string_view what) const
{
    return fmt::format("{} ({}): {}", what, path_.string(), db_ ? sqlite3_errmsg(db_) : "out of memory");
}

bool SqliteKeyValueStore::Exec(const char* sql, std::string& error)
{
    // Only fixed statements of this file go through here; nothing from outside is part of them.
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = ErrorText("settings store");
        return false;
    }
    return true;
}

bool SqliteKeyValueStore::Initialise(const std::filesystem::path& file, const Options& options, std::string& error)
{
    path_ = file;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        error = ErrorText("cannot open the settings store");
        return false;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, options.busyTimeoutMs);

    // The first statement that reads the file is the one that finds out it is not a database.
    if (!Exec("PRAGMA journal_mode=DELETE", error) || !Exec("PRAGMA synchronous=FULL", error) ||
        !Exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)",
              error))
        return false;

    const auto prepare = [&](const char* sql, sqlite3_stmt*& statement) {
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
            error = ErrorText("settings store");
            return false;
        }
        return true;
    };
    // An upsert rather than INSERT OR REPLACE: a replace deletes and re-inserts every row it
    // touches, so a save of the whole profile rewrote every page of the table and its key index
    // (and journalled them) even when a single value had changed. Updating in place lets SQLite
    // leave a row whose value is the same untouched, and the pages that hold only such rows.
    if (!prepare("INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
                 "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                 upsert_) ||
        !prepare("DELETE FROM settings WHERE key = ?1", remove_) || !prepare("DELETE FROM settings", removeAll_))
        return false;
    return LoadAll(error);
}

bool SqliteKeyValueStore::LoadAll(std::string& error)
{
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM settings", -1, &select, nullptr) != SQLITE_OK) {
        error = ErrorText("cannot read the settings store");
        return false;
    }
    int result;
    while ((result = sqlite3_step(select)) == SQLITE_ROW) {
        std::string key(ColumnText(select, 0));
        const int64_t type = sqlite3_column_int64(select, 1);
        const int storage = sqlite3_column_type(select, 2);
        bool loaded = false;
        if (type == static_cast<int64_t>(KeyValueType::Int) && storage == SQLITE_INTEGER) {
            const int64_t value = sqlite3_column_int64(select, 2);
            if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max()) {
                Load(std::move(key), static_cast<int32_t>(value));
                loaded = true;
            }
        } else if (type == static_cast<int64_t>(KeyValueType::Float) &&
                   (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
            const double value = sqlite3_column_double(select, 2);
            if (!std::isfinite(value) || std::fabs(value) <= std::numeric_limits<float>::max()) {
                Load(std::move(key), static_cast<float>(value));
                loaded = true;
            }
        } else if (type == static_cast<int64_t>(KeyValueType::String) &&
                   (storage == SQLITE_TEXT || storage == SQLITE_BLOB)) {
            Load(std::move(key), std::string(ColumnText(select, 2)));
            loaded = true;
        } else if (type == static_cast<int64_t>(KeyValueType::Float) && storage == SQLITE_NULL) {
            // SQLite stores a NaN as NULL.
            Load(std::move(key), std::numeric_limits<float>::quiet_NaN());
            loaded = true;
        }
        if (!loaded)
            ++skippedRows_;
    }
    sqlite3_finalize(select);
    if (result != SQLITE_DONE) {
        error = ErrorText("cannot read the settings store");
        return false;
    }
    if (skippedRows_ > 0)
        Log::Warning("settings store {}: {} unreadable rows skipped", path_.string(), skippedRows_);
    return true;
}

void SqliteKeyValueStore::OnChanged(std::string_view key)
{
    if (changed_.find(key) == changed_.end())
        changed_.emplace(key);
}

void SqliteKeyValueStore::OnDeletedAll()
{
    clearAll_ = true;
    changed_.clear();
}

bool SqliteKeyValueStore::WriteChanges(std::string& error)
{
    std::size_t rowsDone = 0;
    const auto rowDone = [&] {
        ++rowsDone;
        if (saveHook_)
            saveHook_(rowsDone);
    };
    if (clearAll_) {
        StatementReset reset{removeAll_};
        if (sqlite3_step(removeAll_) != SQLITE_DONE) {
            error = ErrorText("cannot save the settings");
            return false;
        }
        rowDone();
    }
    for (const std::string& key : changed_) {
        const Value* value = Find(key);
        sqlite3_stmt* statement = value ? upsert_ : remove_;
        StatementReset reset{statement};
        bool bound = BindText(statement, 1, key);
        if (value) {
            bound = bound && sqlite3_bind_int(statement, 2, static_cast<int>(value->index())) == SQLITE_OK;
            if (const int32_t* number = std::get_if<int32_t>(value))
                bound = bound && sqlite3_bind_int(statement, 3, *number) == SQLITE_OK;
            else if (const float* real = std::get_if<float>(value))
                bound = bound && sqlite3_bind_double(statement, 3, static_cast<double>(*real)) == SQLITE_OK;
            else
                bound = bound && BindText(statement, 3, std::get<std::string>(*value));
        }
        if (!bound || sqlite3_step(statement) != SQLITE_DONE) {
            error = ErrorText("cannot save the settings");
            return false;
        }
        rowDone();
    }
    return true;
}

bool SqliteKeyValueStore::Save()
{
    static_assert(std::variant_size_v<Value> == 3 && std::is_same_v<std::variant_alternative_t<0, Value>, int32_t> &&
                      std::is_same_v<std::variant_alternative_t<1, Value>, float> &&
                      std::is_same_v<std::variant_alternative_t<2, Value>, std::string>,
                  "the stored type numbers are the variant's indices");
    if (!HasPendingChanges()) {
        lastError_.clear();
        return true;
    }
    std::string error;
    if (!Exec("BEGIN IMMEDIATE", error)) {
        lastError_ = std::move(error);
        Log::Error("{}", lastError_);
        return false;
    }
    if (!WriteChanges(error) || !Exec("COMMIT", error)) {
        // Nothing of this save reaches the file; the changes stay pending for the next one.
        if (!sqlite3_get_autocommit(db_))
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        lastError_ = std::move(error);
        Log::Error("{}", lastError_);
        return false;
    }
    changed_.clear();
    clearAll_ = false;
    lastError_.clear();
    return true;
}

} // namespace engine
