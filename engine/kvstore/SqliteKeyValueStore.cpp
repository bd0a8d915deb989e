#include "engine/kvstore/SqliteKeyValueStore.h"

#include "engine/log/Log.h"
#include "engine/time/Clock.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <limits>
#include <unistd.h>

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
// save binds keys and values of the batch it writes, and resets after each row).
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

// The cause behind an operating-system error number, when it is one a player can act on.
StoreFailure FailureOfErrno(int error)
{
    switch (error) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return StoreFailure::NoSpace;
    case EROFS:
        return StoreFailure::ReadOnlyFolder;
    case EACCES:
    case EPERM:
        return StoreFailure::NoPermission;
    default:
        return StoreFailure::Other;
    }
}

// "settings.db" becomes "settings-damaged-20261227-204012.db" beside it (a number is added when
// that name is taken), so the copies sort by date and still open as databases.
std::filesystem::path DatedPath(const std::filesystem::path& file, std::string_view kind)
{
    const DateTime now = Clock::UtcNow();
    const std::string stamp = fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.Year(), now.Month(), now.Day(),
                                          now.Hour(), now.Minute(), now.Second());
    const std::string stem = file.stem().string();
    const std::string extension = file.extension().string();
    for (int n = 1;; ++n) {
        std::string name = n == 1 ? fmt::format("{}-{}-{}{}", stem, kind, stamp, extension)
                                  : fmt::format("{}-{}-{}-{}{}", stem, kind, stamp, n, extension);
        std::filesystem::path candidate = file.parent_path() / name;
        std::error_code ignored;
        if (!std::filesystem::exists(candidate, ignored))
            return candidate;
    }
}

} // namespace

namespace {

// ---- reading rows straight from the file's pages ----------------------------------------------
//
// A damaged file's table can no longer be walked past a broken page: the rows on the leaf pages
// beyond it are cut off from the tree, yet still there. The file is read page by page here, and
// every cell of a table leaf page that reads whole as a settings row (a text key, an integer
// type and a value) is taken, its overflow pages followed. The store deletes securely, so a
// freed page holds no old row to bring back.

uint32_t Be16(const uint8_t* p)
{
    return (uint32_t{p[0]} << 8) | p[1];
}

uint32_t Be32(const uint8_t* p)
{
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// SQLite's variable-length integer at `at`, within `size`; false when it runs past the end.
bool Varint(const uint8_t* data, std::size_t size, std::size_t& at, uint64_t& out)
{
    out = 0;
    for (int i = 0; i < 9; ++i) {
        if (at >= size)
            return false;
        const uint8_t byte = data[at++];
        if (i == 8) {
            out = (out << 8) | byte;
            return true;
        }
        out = (out << 7) | (byte & 0x7F);
        if (!(byte & 0x80))
            return true;
    }
    return true;
}

struct PageRow
{
    std::string key;
    int64_t type = 0;
    int storage = SQLITE_NULL;
    int64_t integer = 0;
    double real = 0.0;
    std::string bytes; // text or blob
};

class PageReader
{
public:
    explicit PageReader(const std::string& file) : data_(reinterpret_cast<const uint8_t*>(file.data())), size_(file.size())
    {
        static constexpr char kMagic[] = "SQLite format 3";
        pageSize_ = 4096; // the default, when the first page is gone too
        if (size_ >= 100 && std::memcmp(data_, kMagic, sizeof(kMagic)) == 0) {
            const uint32_t written = Be16(data_ + 16) == 1 ? 65536u : Be16(data_ + 16);
            if (written >= 512 && written <= 65536 && (written & (written - 1)) == 0) {
                pageSize_ = written;
                reserved_ = data_[20];
            }
        }
        usable_ = pageSize_ > reserved_ + 480 ? pageSize_ - reserved_ : pageSize_;
        pages_ = size_ / pageSize_;
    }

    template <typename Found> void ReadAll(Found&& found) const
    {
        for (std::size_t page = 0; page < pages_; ++page)
            ReadLeaf(page, found);
    }

private:
    const uint8_t* Page(std::size_t index) const { return data_ + index * pageSize_; }

    template <typename Found> void ReadLeaf(std::size_t index, Found& found) const
    {
        const uint8_t* page = Page(index);
        const std::size_t header = index == 0 ? 100 : 0;
        if (page[header] != 0x0D)
            return;
        const uint32_t cells = Be16(page + header + 3);
        const std::size_t pointers = header + 8;
        if (pointers + 2 * std::size_t{cells} > usable_)
            return;
        for (uint32_t cell = 0; cell < cells; ++cell) {
            const std::size_t at = Be16(page + pointers + 2 * cell);
            if (at < pointers + 2 * std::size_t{cells} || at >= usable_)
                continue;
            std::string payload;
            PageRow row;
            if (ReadCell(page, at, payload) && ReadRecord(payload, row))
                found(std::move(row));
        }
    }

    // A table leaf cell's whole payload, its overflow pages followed.
    bool ReadCell(const uint8_t* page, std::size_t at, std::string& payload) const
    {
        uint64_t length = 0, rowid = 0;
        if (!Varint(page, usable_, at, length) || !Varint(page, usable_, at, rowid) || length > size_)
            return false;
        const std::size_t maxLocal = usable_ - 35;
        const std::size_t minLocal = (usable_ - 12) * 32 / 255 - 23;
        std::size_t local = length;
        if (length > maxLocal) {
            const std::size_t k = minLocal + (length - minLocal) % (usable_ - 4);
            local = k <= maxLocal ? k : minLocal;
        }
        if (at + local > usable_ || (local < length && at + local + 4 > usable_))
            return false;
        payload.assign(reinterpret_cast<const char*>(page + at), local);
        if (local == length)
            return true;
        uint32_t next = Be32(page + at + local);
        for (std::size_t hops = 0; payload.size() < length; ++hops) {
            if (next == 0 || next > pages_ || hops > pages_)
                return false;
            const uint8_t* overflow = Page(next - 1);
            const std::size_t take = std::min<std::size_t>(usable_ - 4, length - payload.size());
            payload.append(reinterpret_cast<const char*>(overflow + 4), take);
            next = Be32(overflow);
        }
        return true;
    }

    // A record of exactly a text key, an integer type and a value.
    static bool ReadRecord(const std::string& payload, PageRow& row)
    {
        const auto* data = reinterpret_cast<const uint8_t*>(payload.data());
        const std::size_t size = payload.size();
        std::size_t at = 0;
        uint64_t headerSize = 0;
        if (!Varint(data, size, at, headerSize) || headerSize > size || headerSize < 2)
            return false;
        uint64_t types[3] = {};
        for (uint64_t& type : types)
            if (at >= headerSize || !Varint(data, headerSize, at, type))
                return false;
        if (at != headerSize)
            return false; // more columns than a settings row has
        std::size_t body = headerSize;
        const auto take = [&](uint64_t type, int& storage, int64_t& integer, double& real, std::string& bytes) {
            static constexpr int kIntBytes[] = {0, 1, 2, 3, 4, 6, 8};
            if (type == 0) {
                storage = SQLITE_NULL;
                return true;
            }
            if (type == 8 || type == 9) {
                storage = SQLITE_INTEGER;
                integer = type == 9 ? 1 : 0;
                return true;
            }
            if (type <= 7) {
                const std::size_t n = type == 7 ? 8 : kIntBytes[type];
                if (body + n > size)
                    return false;
                uint64_t bits = 0;
                for (std::size_t i = 0; i < n; ++i)
                    bits = (bits << 8) | data[body + i];
                body += n;
                if (type == 7) {
                    storage = SQLITE_FLOAT;
                    std::memcpy(&real, &bits, sizeof(real));
                } else {
                    storage = SQLITE_INTEGER;
                    const int shift = 64 - static_cast<int>(n) * 8;
                    integer = shift > 0 ? static_cast<int64_t>(bits << shift) >> shift : static_cast<int64_t>(bits);
                }
                return true;
            }
            if (type < 12)
                return false; // reserved
            const std::size_t n = static_cast<std::size_t>((type - 12) / 2);
            if (body + n > size)
                return false;
            storage = type % 2 ? SQLITE_TEXT : SQLITE_BLOB;
            bytes.assign(payload, body, n);
            body += n;
            return true;
        };
        int keyStorage = 0, typeStorage = 0;
        int64_t unusedInteger = 0;
        double unusedReal = 0.0;
        std::string unusedBytes;
        if (!take(types[0], keyStorage, unusedInteger, unusedReal, row.key) || keyStorage != SQLITE_TEXT ||
            row.key.empty())
            return false;
        if (!take(types[1], typeStorage, row.type, unusedReal, unusedBytes) || typeStorage != SQLITE_INTEGER)
            return false;
        if (!take(types[2], row.storage, row.integer, row.real, row.bytes))
            return false;
        return body == size;
    }

    const uint8_t* data_;
    std::size_t size_;
    uint32_t pageSize_ = 4096;
    uint32_t reserved_ = 0;
    std::size_t usable_ = 4096;
    std::size_t pages_ = 0;
};

} // namespace

// The rows still readable in a damaged file, copied out of it.
struct SqliteKeyValueStore::SalvagedRows
{
    struct Row
    {
        int64_t type;
        sqlite3_value* value;
    };
    std::map<std::string, Row, std::less<>> rows;

    SalvagedRows() = default;
    SalvagedRows(const SalvagedRows&) = delete;
    SalvagedRows& operator=(const SalvagedRows&) = delete;
    ~SalvagedRows()
    {
        for (auto& [key, row] : rows)
            sqlite3_value_free(row.value);
    }

    // Reads the settings table front to back, then back to front, so that the rows on both
    // sides of a damaged page are found (reading stops at the first error in each direction);
    // then the rows the table no longer leads to, page by page.
    void ReadFrom(const std::filesystem::path& file)
    {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            for (const char* sql : {"SELECT key, type, value FROM settings ORDER BY rowid",
                                    "SELECT key, type, value FROM settings ORDER BY rowid DESC"}) {
                sqlite3_stmt* select = nullptr;
                if (sqlite3_prepare_v2(db, sql, -1, &select, nullptr) != SQLITE_OK)
                    break;
                while (sqlite3_step(select) == SQLITE_ROW) {
                    if (sqlite3_column_type(select, 0) != SQLITE_TEXT)
                        continue;
                    std::string key(ColumnText(select, 0));
                    if (rows.find(key) != rows.end())
                        continue;
                    sqlite3_value* value = sqlite3_value_dup(sqlite3_column_value(select, 2));
                    if (value)
                        rows.emplace(std::move(key), Row{sqlite3_column_int64(select, 1), value});
                }
                sqlite3_finalize(select);
            }
        }
        sqlite3_close_v2(db);
        ReadPages(file);
    }

    void ReadPages(const std::filesystem::path& file)
    {
        std::string bytes;
        {
            std::ifstream in(file, std::ios::binary);
            if (!in)
                return;
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        // Values are made into SQLite's own by a statement that hands each one back.
        sqlite3* scratch = nullptr;
        sqlite3_stmt* echo = nullptr;
        if (sqlite3_open_v2(":memory:", &scratch, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(scratch, "SELECT ?1", -1, &echo, nullptr) != SQLITE_OK) {
            sqlite3_close_v2(scratch);
            return;
        }
        // A key found on two pages with two values (a page the tree let go of, say) is not
        // guessed at: neither is taken.
        std::map<std::string, PageRow, std::less<>> found;
        std::set<std::string, std::less<>> ambiguous;
        PageReader(bytes).ReadAll([&](PageRow&& row) {
            if (rows.find(row.key) != rows.end() || ambiguous.count(row.key))
                return;
            auto [it, added] = found.try_emplace(row.key, row);
            const PageRow& first = it->second;
            if (!added && (first.type != row.type || first.storage != row.storage || first.integer != row.integer ||
                           std::memcmp(&first.real, &row.real, sizeof(row.real)) != 0 || first.bytes != row.bytes)) {
                ambiguous.insert(row.key);
                found.erase(it);
            }
        });
        for (auto& [key, row] : found) {
            switch (row.storage) {
            case SQLITE_INTEGER: sqlite3_bind_int64(echo, 1, row.integer); break;
            case SQLITE_FLOAT: sqlite3_bind_double(echo, 1, row.real); break;
            case SQLITE_TEXT:
                sqlite3_bind_text64(echo, 1, row.bytes.data(), row.bytes.size(), SQLITE_STATIC, SQLITE_UTF8);
                break;
            case SQLITE_BLOB: sqlite3_bind_blob64(echo, 1, row.bytes.data(), row.bytes.size(), SQLITE_STATIC); break;
            default: sqlite3_bind_null(echo, 1); break;
            }
            if (sqlite3_step(echo) == SQLITE_ROW)
                if (sqlite3_value* value = sqlite3_value_dup(sqlite3_column_value(echo, 0))) {
                    rows.emplace(key, Row{row.type, value});
                    ++fromPages;
                }
            sqlite3_reset(echo);
            sqlite3_clear_bindings(echo);
        }
        sqlite3_finalize(echo);
        sqlite3_close_v2(scratch);
        if (!ambiguous.empty())
            Log::Warning("settings store {}: {} rows found twice with two values are left out", file.string(),
                         ambiguous.size());
    }

    // Rows the table no longer led to, read from their pages.
    std::size_t fromPages = 0;
};

void SqliteKeyValueStore::Batch::Absorb(Batch&& later)
{
    backUpFirst = backUpFirst || later.backUpFirst;
    through = std::max(through, later.through);
    if (later.clearAll || rows.empty()) {
        clearAll = clearAll || later.clearAll;
        rows = std::move(later.rows);
        return;
    }
    if (later.rows.empty())
        return;
    // Both are in key order: one pass, the later row winning for a key in both.
    std::vector<Row> joined;
    joined.reserve(rows.size() + later.rows.size());
    auto a = rows.begin();
    auto b = later.rows.begin();
    while (a != rows.end() || b != later.rows.end()) {
        if (b == later.rows.end() || (a != rows.end() && a->key < b->key)) {
            joined.push_back(std::move(*a++));
        } else {
            if (a != rows.end() && a->key == b->key)
                ++a;
            joined.push_back(std::move(*b++));
        }
    }
    rows = std::move(joined);
}

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Open(const std::filesystem::path& file, std::string* error)
{
    Options options;
    options.recoverDamaged = false;
    return Open(file, options, error);
}

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Open(const std::filesystem::path& file,
                                                               const Options& options, std::string* error)
{
    StoreOpenResult result = OpenStore(file, options);
    if (error)
        *error = result.store ? std::string() : result.error;
    return std::move(result.store);
}

StoreOpenResult SqliteKeyValueStore::OpenStore(const std::filesystem::path& file, const Options& options)
{
    StoreOpenResult result;
    result.store.reset(new SqliteKeyValueStore());
    result.status = result.store->Initialise(file, options, result);
    if (result.status == StoreOpenStatus::Failed && result.cause == StoreFailure::Damaged && options.recoverDamaged) {
        // Read what can still be read, move the file (and a journal beside it, which belongs
        // to it and must not be played into the new file) aside, and start a new file.
        result.store.reset();
        SalvagedRows salvaged;
        salvaged.ReadFrom(file);
        const std::string damage = result.error;
        const std::filesystem::path aside = DatedPath(file, "damaged");
        std::error_code failed;
        std::filesystem::rename(file, aside, failed);
        if (failed) {
            result.cause = FailureOfErrno(failed.value());
            result.error =
                fmt::format("{}; it cannot be moved aside to {}: {}", damage, aside.string(), failed.message());
            return result;
        }
        std::error_code ignored;
        const std::filesystem::path journal = file.string() + "-journal";
        if (std::filesystem::exists(journal, ignored))
            std::filesystem::rename(journal, aside.string() + "-journal", ignored);
        Log::Warning("{}: moved aside to {}", damage, aside.string());

        StoreOpenResult fresh;
        fresh.store.reset(new SqliteKeyValueStore());
        Options again = options;
        again.recoverDamaged = false;
        fresh.status = fresh.store->Initialise(file, again, fresh);
        if (fresh.status != StoreOpenStatus::Opened || !fresh.store->Carry(salvaged, fresh)) {
            fresh.store.reset();
            fresh.status = StoreOpenStatus::Failed;
            fresh.movedAside = aside;
            return fresh;
        }
        fresh.status = StoreOpenStatus::Recovered;
        fresh.cause = StoreFailure::Damaged;
        fresh.movedAside = aside;
        fresh.rowsCarried = salvaged.rows.size();
        fresh.rowsFromPages = salvaged.fromPages;
        fresh.error = fmt::format("{}; moved aside to {}, {} readable rows carried into a new file ({} of them read "
                                  "from pages the table no longer reached); what could not be read is lost",
                                  damage, aside.string(), fresh.rowsCarried, fresh.rowsFromPages);
        result = std::move(fresh);
    }
    if (result.status == StoreOpenStatus::Failed)
        result.store.reset();
    else
        result.store->StartWriter();
    return result;
}

SqliteKeyValueStore::~SqliteKeyValueStore()
{
    if (thread_.joinable()) {
        WaitForSaves();
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    Finalize(upsert_);
    Finalize(remove_);
    Finalize(removeAll_);
    sqlite3_close_v2(db_);
}

std::string SqliteKeyValueStore::ErrorText(std::string_view what) const
{
    return fmt::format("{} ({}): {}", what, path_.string(), db_ ? sqlite3_errmsg(db_) : "out of memory");
}

StoreFailure SqliteKeyValueStore::FailureOfLastCall() const
{
    if (!db_)
        return StoreFailure::Other;
    const int code = sqlite3_extended_errcode(db_);
    switch (code & 0xff) {
    case SQLITE_FULL:
        return StoreFailure::NoSpace;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return StoreFailure::Busy;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return StoreFailure::Damaged;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR: {
        StoreFailure cause = FailureOfErrno(sqlite3_system_errno(db_));
        // The connection's errno is often gone by the time the error comes back; the database
        // file and its journal each keep the last one of their own.
        if (cause == StoreFailure::Other) {
            int fileErrno = 0;
            sqlite3_file_control(db_, "main", SQLITE_FCNTL_LAST_ERRNO, &fileErrno);
            cause = FailureOfErrno(fileErrno);
        }
        if (cause == StoreFailure::Other) {
            sqlite3_file* journal = nullptr;
            int fileErrno = 0;
            if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal) == SQLITE_OK && journal &&
                journal->pMethods)
                journal->pMethods->xFileControl(journal, SQLITE_FCNTL_LAST_ERRNO, &fileErrno);
            cause = FailureOfErrno(fileErrno);
        }
        if (cause != StoreFailure::Other)
            return cause;
        const int primary = code & 0xff;
        return primary == SQLITE_READONLY || primary == SQLITE_PERM ? StoreFailure::NoPermission : StoreFailure::Other;
    }
    default:
        return StoreFailure::Other;
    }
}

int SqliteKeyValueStore::Exec(const char* sql, std::string& error)
{
    // Only fixed statements of this file go through here; nothing from outside is part of them.
    const int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
        error = ErrorText("settings store");
    return code;
}

StoreOpenStatus SqliteKeyValueStore::Initialise(const std::filesystem::path& file, const Options& options,
                                                StoreOpenResult& result)
{
    path_ = file;
    background_ = options.writeInBackground;
    const auto fail = [&](StoreFailure cause, std::string error) {
        result.cause = cause;
        // SQLite says only "database is locked"; which program holds it cannot be known.
        result.error = cause == StoreFailure::Busy
                           ? fmt::format("the settings store ({}) is locked by another program (another copy of the "
                                         "game?): close it and start again",
                                         file.string())
                           : std::move(error);
        return StoreOpenStatus::Failed;
    };

    // The folder must take new files (the journal of every save is one), and the file must be
    // writable: SQLite would otherwise open it read-only without a word, and the first save
    // would fail after the player has played.
    std::error_code ignored;
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const bool exists = std::filesystem::exists(file, ignored);
    if (exists && std::filesystem::is_directory(file, ignored))
        return fail(StoreFailure::Other,
                    fmt::format("cannot open the settings store ({}): a folder stands where the settings file should "
                                "be; move it out of the way",
                                file.string()));
    if (std::filesystem::is_directory(folder, ignored) && ::access(folder.c_str(), W_OK) != 0) {
        const int error = errno;
        return fail(error == EROFS ? StoreFailure::ReadOnlyFolder : StoreFailure::NoPermission,
                    fmt::format("cannot open the settings store ({}): its folder cannot be written ({})", file.string(),
                                std::strerror(error)));
    }
    if (exists && ::access(file.c_str(), R_OK | W_OK) != 0) {
        const int error = errno;
        return fail(error == EROFS ? StoreFailure::ReadOnlyFolder : StoreFailure::NoPermission,
                    fmt::format("cannot open the settings store ({}): {}", file.string(), std::strerror(error)));
    }
    // SQLite takes an empty file for a new database; the store never leaves one (a new file
    // gets its table at once), so an empty file is a settings file that lost its contents.
    if (exists && std::filesystem::is_regular_file(file, ignored) && std::filesystem::file_size(file, ignored) == 0)
        return fail(StoreFailure::Damaged, fmt::format("the settings store ({}) is an empty file", file.string()));

    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        const StoreFailure cause = FailureOfLastCall();
        return fail(cause, ErrorText("cannot open the settings store"));
    }
    if (sqlite3_db_readonly(db_, "main") == 1)
        return fail(StoreFailure::NoPermission,
                    fmt::format("cannot open the settings store ({}): it can only be read", file.string()));
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, options.busyTimeoutMs);

    // The first statement that reads the file is the one that finds out it is not a database.
    {
        sqlite3_stmt* version = nullptr;
        int code = sqlite3_prepare_v2(db_, "PRAGMA user_version", -1, &version, nullptr);
        if (code == SQLITE_OK) {
            code = sqlite3_step(version);
            if (code == SQLITE_ROW) {
                fileVersion_ = static_cast<int32_t>(sqlite3_column_int(version, 0));
                code = SQLITE_OK;
            }
        }
        sqlite3_finalize(version);
        if (code != SQLITE_OK)
            return fail(FailureOfLastCall(), ErrorText("cannot read the settings store"));
    }
    result.fileVersion = fileVersion_;

    if (fileVersion_ > kFormatVersion) {
        // Reopened read-only, so that nothing of this version can ever reach the file.
        sqlite3_close_v2(db_);
        db_ = nullptr;
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            return fail(FailureOfLastCall(), ErrorText("cannot open the settings store"));
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, options.busyTimeoutMs);
        readOnly_ = true;
        if (!LoadAll(result))
            return StoreOpenStatus::Failed;
        result.cause = StoreFailure::NewerVersion;
        result.error = fmt::format("the settings store ({}) comes from a newer version of the game (format {}, this "
                                   "one writes {}): it is read and never written",
                                   file.string(), fileVersion_, kFormatVersion);
        Log::Warning("{}", result.error);
        return StoreOpenStatus::NewerVersionOnly;
    }

    // A settings file that has lost its table is a damaged one, not a new player's.
    if (exists && !HasSettingsTable(result))
        return StoreOpenStatus::Failed;

    std::string error;
    // Freed pages are cleared, so that a damaged file's salvage, which reads pages the table no
    // longer leads to, never finds an old value on one.
    if (Exec("PRAGMA secure_delete=ON", error) != SQLITE_OK)
        return fail(FailureOfLastCall(), error);
    if (Exec("PRAGMA journal_mode=DELETE", error) != SQLITE_OK || Exec("PRAGMA synchronous=FULL", error) != SQLITE_OK ||
        Exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)",
             error) != SQLITE_OK)
        return fail(FailureOfLastCall(), error);
    if (fileVersion_ < kFormatVersion) {
        static_assert(kFormatVersion == 1, "the statement below writes the format version");
        if (Exec("PRAGMA user_version = 1", error) != SQLITE_OK)
            return fail(FailureOfLastCall(), error);
    }

    const auto prepare = [&](const char* sql, sqlite3_stmt*& statement) {
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) == SQLITE_OK;
    };
    // An upsert rather than INSERT OR REPLACE: a replace deletes and re-inserts every row it
    // touches, rewriting the pages of the table and of its key index. Updating in place leaves
    // the pages of the rows around it alone.
    if (!prepare("INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
                 "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                 upsert_) ||
        !prepare("DELETE FROM settings WHERE key = ?1", remove_) || !prepare("DELETE FROM settings", removeAll_))
        return fail(FailureOfLastCall(), ErrorText("settings store"));
    if (!QuickCheck(result) || !LoadAll(result))
        return StoreOpenStatus::Failed;
    return StoreOpenStatus::Opened;
}

bool SqliteKeyValueStore::HasSettingsTable(StoreOpenResult& result)
{
    sqlite3_stmt* find = nullptr;
    int code = sqlite3_prepare_v2(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'settings'", -1,
                                  &find, nullptr);
    if (code == SQLITE_OK)
        code = sqlite3_step(find);
    const StoreFailure cause = FailureOfLastCall();
    const std::string error = ErrorText("cannot read the settings store");
    sqlite3_finalize(find);
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE) {
        result.cause = StoreFailure::Damaged;
        result.error = fmt::format("the settings store ({}) is damaged: its settings table is missing", path_.string());
    } else {
        result.cause = cause;
        result.error = error;
    }
    return false;
}

bool SqliteKeyValueStore::QuickCheck(StoreOpenResult& result)
{
    // A damaged page that the table scan does not reach (the key index, the free list) would
    // otherwise show only at a later save. The settings are a few pages: the check is cheap.
    sqlite3_stmt* check = nullptr;
    std::string verdict;
    int code = sqlite3_prepare_v2(db_, "PRAGMA quick_check(1)", -1, &check, nullptr);
    if (code == SQLITE_OK && (code = sqlite3_step(check)) == SQLITE_ROW)
        verdict = ColumnText(check, 0);
    const StoreFailure cause = FailureOfLastCall();
    const std::string error = ErrorText("cannot read the settings store");
    sqlite3_finalize(check);
    if (code != SQLITE_ROW) {
        result.cause = cause;
        result.error = error;
        return false;
    }
    if (verdict != "ok") {
        result.cause = StoreFailure::Damaged;
        result.error = fmt::format("the settings store ({}) is damaged: {}", path_.string(), verdict);
        return false;
    }
    return true;
}

bool SqliteKeyValueStore::LoadAll(StoreOpenResult& result)
{
    sqlite3_stmt* select = nullptr;
    int code = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM settings", -1, &select, nullptr);
    while (code == SQLITE_OK && (code = sqlite3_step(select)) == SQLITE_ROW) {
        code = SQLITE_OK;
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
        if (!loaded) {
            ++skippedRows_;
            unreadable_.insert(std::move(key));
        }
    }
    if (code != SQLITE_DONE) {
        result.cause = FailureOfLastCall();
        result.error = ErrorText("cannot read the settings store");
    }
    sqlite3_finalize(select);
    if (code != SQLITE_DONE)
        return false;
    if (skippedRows_ > 0)
        Log::Warning("settings store {}: {} unreadable rows skipped", path_.string(), skippedRows_);
    return true;
}

bool SqliteKeyValueStore::Carry(const SalvagedRows& salvaged, StoreOpenResult& result)
{
    std::string error;
    sqlite3_stmt* insert = nullptr;
    bool ok = Exec("BEGIN IMMEDIATE", error) == SQLITE_OK &&
              sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, ?3)", -1,
                                 &insert, nullptr) == SQLITE_OK;
    for (auto it = salvaged.rows.begin(); ok && it != salvaged.rows.end(); ++it) {
        ok = BindText(insert, 1, it->first) && sqlite3_bind_int64(insert, 2, it->second.type) == SQLITE_OK &&
             sqlite3_bind_value(insert, 3, it->second.value) == SQLITE_OK && sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_reset(insert);
        sqlite3_clear_bindings(insert);
    }
    sqlite3_finalize(insert);
    ok = ok && Exec("COMMIT", error) == SQLITE_OK;
    if (!ok) {
        result.cause = FailureOfLastCall();
        result.error = ErrorText("cannot write the recovered settings");
        if (!sqlite3_get_autocommit(db_))
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    return LoadAll(result);
}

void SqliteKeyValueStore::StartWriter()
{
    thread_ = std::thread([this] { Writer(); });
}

std::optional<KeyValueType> SqliteKeyValueStore::TypeOf(std::string_view key) const
{
    if (std::optional<KeyValueType> type = MemoryKeyValueStore::TypeOf(key))
        return type;
    if (unreadable_.find(key) != unreadable_.end())
        return KeyValueType::Unreadable;
    return std::nullopt;
}

void SqliteKeyValueStore::OnChanged(std::string_view key)
{
    if (auto it = unreadable_.find(key); it != unreadable_.end())
        unreadable_.erase(it);
    if (changed_.find(key) == changed_.end())
        changed_.emplace(key);
}

void SqliteKeyValueStore::OnDeletedAll()
{
    unreadable_.clear();
    clearAll_ = true;
    changed_.clear();
}

bool SqliteKeyValueStore::HasPendingChanges() const
{
    if (clearAll_ || !changed_.empty() || !asked_.Empty())
        return true;
    std::lock_guard lock(mutex_);
    return queued_ || writing_ || failed_;
}

uint64_t SqliteKeyValueStore::writesCommitted() const
{
    std::lock_guard lock(mutex_);
    return commits_;
}

uint64_t SqliteKeyValueStore::SavesCommitted() const
{
    std::lock_guard lock(mutex_);
    return committedThrough_;
}

SaveResult SqliteKeyValueStore::LastSaveEnded() const
{
    std::lock_guard lock(mutex_);
    return lastEnded_;
}

void SqliteKeyValueStore::SetSaveHookForTesting(std::function<void(std::size_t rowsDone)> hook)
{
    std::lock_guard lock(mutex_);
    saveHook_ = std::move(hook);
}

std::optional<std::string> SqliteKeyValueStore::BackUpBeforeNextSave()
{
    if (backupPath_.empty()) {
        backupPath_ = DatedPath(path_, "backup").string();
        backUpAsked_ = true;
    }
    return backupPath_;
}

void SqliteKeyValueStore::TakeChanges()
{
    Batch batch;
    batch.clearAll = clearAll_;
    batch.rows.reserve(changed_.size());
    // The changed keys and the values are both in key order: when many keys changed (the
    // game's save of its profile), one walk along the values finds them all.
    const auto& all = values();
    const bool walk = changed_.size() * 16 >= all.size();
    auto value = all.begin();
    while (!changed_.empty()) {
        auto node = changed_.extract(changed_.begin());
        std::string& key = node.value();
        const Value* found = nullptr;
        if (walk) {
            while (value != all.end() && value->first < key)
                ++value;
            if (value != all.end() && value->first == key)
                found = &value->second;
        } else {
            found = Find(key);
        }
        batch.rows.push_back(Row{std::move(key), found ? std::optional<Value>(*found) : std::nullopt});
    }
    clearAll_ = false;
    if (backUpAsked_ && !batch.Empty()) {
        batch.backUpFirst = true;
        backUpAsked_ = false;
    }
    asked_.Absorb(std::move(batch));
    saveAsked_ = true;
}

void SqliteKeyValueStore::Dispatch()
{
    if (!saveAsked_)
        return;
    saveAsked_ = false;
    {
        std::lock_guard lock(mutex_);
        // A failed write and a queued one never stand side by side: a write that fails while
        // another is queued goes in under it.
        if (queued_) {
            queued_->Absorb(std::move(asked_));
        } else {
            Batch batch = failed_ ? std::move(*failed_) : Batch();
            failed_.reset();
            batch.Absorb(std::move(asked_));
            asked_ = Batch();
            if (batch.Empty()) {
                // Nothing the file lacks: these saves are on disk once the running write is.
                if (writing_)
                    writingThrough_ = std::max(writingThrough_, batch.through);
                else
                    committedThrough_ = std::max(committedThrough_, batch.through);
                return;
            }
            queued_ = std::move(batch);
        }
    }
    asked_ = Batch();
    wake_.notify_one();
}

SaveResult SqliteKeyValueStore::WaitIdle()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return !queued_ && !writing_; });
    return lastEnded_;
}

void SqliteKeyValueStore::Note(const SaveResult& result)
{
    if (result.ok) {
        lastError_.clear();
    } else {
        if (result.error != lastError_)
            Log::Error("{}", result.error);
        lastError_ = result.error;
    }
}

bool SqliteKeyValueStore::Save()
{
    static_assert(std::variant_size_v<Value> == 3 && std::is_same_v<std::variant_alternative_t<0, Value>, int32_t> &&
                      std::is_same_v<std::variant_alternative_t<1, Value>, float> &&
                      std::is_same_v<std::variant_alternative_t<2, Value>, std::string>,
                  "the stored type numbers are the variant's indices");
    ++savesAsked_;
    if (readOnly_) {
        // The values stay in memory for the rest of the run; the file is the newer version's.
        SaveResult refused{
            false, StoreFailure::NewerVersion,
            fmt::format("the settings are not saved: {} comes from a newer version of the game", path_.string()),
            savesAsked_};
        Note(refused);
        std::lock_guard lock(mutex_);
        ended_ = refused;
        lastEnded_ = std::move(refused);
        return false;
    }
    TakeChanges();
    asked_.through = savesAsked_;
    if (background_)
        return true;
    {
        std::lock_guard lock(mutex_);
        if (asked_.Empty() && !failed_ && !queued_ && !writing_) {
            saveAsked_ = false;
            asked_ = Batch();
            committedThrough_ = savesAsked_;
            lastError_.clear();
            return true;
        }
    }
    Dispatch();
    const SaveResult result = WaitIdle();
    Note(result);
    return result.ok;
}

std::optional<SaveResult> SqliteKeyValueStore::PollSave()
{
    Dispatch();
    std::optional<SaveResult> result;
    {
        std::lock_guard lock(mutex_);
        result = std::move(ended_);
        ended_.reset();
    }
    if (result)
        Note(*result);
    return result;
}

SaveResult SqliteKeyValueStore::WaitForSaves()
{
    Dispatch();
    const SaveResult result = WaitIdle();
    Note(result);
    return result;
}

void SqliteKeyValueStore::Writer()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || queued_; });
        if (!queued_)
            return;
        Batch batch = std::move(*queued_);
        queued_.reset();
        writing_ = true;
        writingThrough_ = batch.through;
        const std::function<void(std::size_t)> hook = saveHook_;
        lock.unlock();

        SaveResult result = Write(batch, hook);

        lock.lock();
        writing_ = false;
        batch.through = std::max(batch.through, writingThrough_);
        result.save = batch.through;
        if (result.ok) {
            ++commits_;
            committedThrough_ = std::max(committedThrough_, batch.through);
        } else if (queued_) {
            batch.Absorb(std::move(*queued_));
            queued_ = std::move(batch);
        } else {
            failed_ = std::move(batch);
        }
        ended_ = result;
        lastEnded_ = std::move(result);
        if (!queued_)
            idle_.notify_all();
    }
}

SaveResult SqliteKeyValueStore::Write(const Batch& batch, const std::function<void(std::size_t)>& hook)
{
    const auto failure = [&](std::string_view what) {
        SaveResult result{false, FailureOfLastCall(), ErrorText(what)};
        // Nothing of this save reaches the file; its changes stay pending for the next one.
        if (!sqlite3_get_autocommit(db_))
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return result;
    };

    if (batch.backUpFirst && !backedUp_) {
        std::error_code failed;
        // Something that took the name since it was chosen is not ours to replace or remove.
        const bool taken = std::filesystem::exists(backupPath_, failed);
        if (taken)
            failed = std::make_error_code(std::errc::file_exists);
        if (!failed)
            std::filesystem::copy_file(path_, backupPath_, std::filesystem::copy_options::none, failed);
        if (failed) {
            std::error_code ignored;
            if (!taken)
                std::filesystem::remove(backupPath_, ignored); // a copy cut short
            return SaveResult{false, FailureOfErrno(failed.value()),
                              fmt::format("the settings are not saved: the copy of {} to {} failed: {}", path_.string(),
                                          backupPath_, failed.message())};
        }
        backedUp_ = true;
    }

    std::string error;
    if (Exec("BEGIN IMMEDIATE", error) != SQLITE_OK)
        return failure("cannot save the settings");
    std::size_t rowsDone = 0;
    const auto rowDone = [&] {
        ++rowsDone;
        if (hook)
            hook(rowsDone);
    };
    if (batch.clearAll) {
        StatementReset reset{removeAll_};
        if (sqlite3_step(removeAll_) != SQLITE_DONE)
            return failure("cannot save the settings");
        rowDone();
    }
    for (const auto& [key, value] : batch.rows) {
        sqlite3_stmt* statement = value ? upsert_ : remove_;
        StatementReset reset{statement};
        bool bound = BindText(statement, 1, key);
        if (value) {
            bound = bound && sqlite3_bind_int(statement, 2, static_cast<int>(value->index())) == SQLITE_OK;
            if (const int32_t* number = std::get_if<int32_t>(&*value))
                bound = bound && sqlite3_bind_int(statement, 3, *number) == SQLITE_OK;
            else if (const float* real = std::get_if<float>(&*value))
                bound = bound && sqlite3_bind_double(statement, 3, static_cast<double>(*real)) == SQLITE_OK;
            else
                bound = bound && BindText(statement, 3, std::get<std::string>(*value));
        }
        if (!bound || sqlite3_step(statement) != SQLITE_DONE)
            return failure("cannot save the settings");
        rowDone();
    }
    if (Exec("COMMIT", error) != SQLITE_OK)
        return failure("cannot save the settings");
    return SaveResult{};
}

} // namespace engine
