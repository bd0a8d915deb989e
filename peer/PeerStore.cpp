/*
 * Keeps the peer's state in a single SQLite connection. Open has to succeed first: it makes the
 * connection and the base tables the other methods work on. From then on a method takes the mutex,
 * prepares a short-lived Statement, binds its values, steps it and reads the outcome, and the
 * Statement's destructor finalises it. The two transaction tables come later, from
 * ClaimTransaction, so ConsumeTransaction counts on a claim having been made before it. SQLite
 * errors reach callers as return values, not exceptions.
 */
#include "peer/PeerStore.h"

#include <sqlite3.h>

#include <algorithm>

namespace peer {

namespace {

// One prepared statement, finalised when it goes.
class Statement
{
public:
    // With a null connection, or SQL that does not prepare, statement_ stays null. Callers test
    // this through operator bool before they bind anything.
    Statement(sqlite3* db, const char* sql)
    {
        if (db)
            sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr);
    }
    // Finalising a null statement does nothing, so a failed prepare needs no case of its own.
    ~Statement() { sqlite3_finalize(statement_); }
    // A copy would finalise the same handle twice.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    explicit operator bool() const { return statement_ != nullptr; }
    // Parameter indexes count from 1, while the column readers below count from 0.
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the view need not outlive the call,
    // and the explicit length means it needs no terminating zero.
    Statement& Text(int index, std::string_view text)
    {
        sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // An empty vector may hand over a null pointer, which SQLite binds as NULL. The profiles table
    // declares its blob NOT NULL, so such a save fails.
    Statement& Blob(int index, const std::vector<uint8_t>& bytes)
    {
        sqlite3_bind_blob(statement_, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Int(int index, int64_t value)
    {
        sqlite3_bind_int64(statement_, index, value);
        return *this;
    }
    // SQLITE_ROW or SQLITE_DONE on success.
    int Step() { return statement_ ? sqlite3_step(statement_) : SQLITE_ERROR; }
    int64_t ColumnInt(int index) const { return sqlite3_column_int64(statement_, index); }
    // SQLite owns the returned pointer only until the next step or finalise, hence the copy. The
    // length is asked for after the text, so that it counts the bytes of the UTF-8 form. NULL
    // reads as an empty string.
    std::string ColumnText(int index) const
    {
        const auto* text = sqlite3_column_text(statement_, index);
        return text ? std::string(reinterpret_cast<const char*>(text),
                                  static_cast<std::size_t>(sqlite3_column_bytes(statement_, index)))
                    : std::string();
    }
    // SQLite gives a null pointer for a blob of no bytes as well as for NULL; both become an empty
    // vector.
    std::vector<uint8_t> ColumnBlob(int index) const
    {
        const auto* data = static_cast<const uint8_t*>(sqlite3_column_blob(statement_, index));
        return data ? std::vector<uint8_t>(data, data + sqlite3_column_bytes(statement_, index))
                    : std::vector<uint8_t>();
    }

private:
    sqlite3_stmt* statement_ = nullptr;
};

// SQLite integers have 64 bits, so a stored value may exceed the field it is read into: 3000000000
// becomes 2147483647 instead of wrapping to a negative number.
int32_t Clamp32(int64_t value)
{
    return static_cast<int32_t>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, value)));
}

} // namespace

// SQLite usually sets the handle even when opening fails, so this also releases the connection of
// a failed Open. No statement is left by then, since each lives inside one method call.
PeerStore::~PeerStore()
{
    if (db_)
        sqlite3_close(db_);
}

// Runs several statements separated by semicolons and stops at the first error. It takes no lock:
// its callers already hold mutex_, which is not recursive.
bool PeerStore::Exec(const char* sql)
{
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool PeerStore::Open(const std::string& file, std::string& error)
{
    std::lock_guard lock(mutex_);
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // The handle is null only when SQLite could not allocate it, and then there is no
        // connection to ask for a message.
        error = "cannot open the peer's store " + file + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory");
        return false;
    }
    // When another connection has the file locked, a statement retries for up to two seconds
    // before it fails as busy.
    sqlite3_busy_timeout(db_, 2000);
    // The profiles table is made without a revision column, so a new file goes through the ALTER
    // TABLE below just as an old one does.
    const bool ok =
        Exec("CREATE TABLE IF NOT EXISTS profiles (account TEXT PRIMARY KEY, blob BLOB NOT NULL, "
             "level INTEGER, gold INTEGER, cash INTEGER);"
             "CREATE TABLE IF NOT EXISTS invites (inviter TEXT PRIMARY KEY, pending INTEGER NOT NULL, "
             "total INTEGER NOT NULL);"
             "CREATE TABLE IF NOT EXISTS redeemed (code TEXT PRIMARY KEY);"
             "CREATE TABLE IF NOT EXISTS mails (id INTEGER PRIMARY KEY AUTOINCREMENT, body TEXT NOT NULL);");
    if (!ok) {
        error = std::string("cannot set up the peer's store: ") + sqlite3_errmsg(db_);
        return false;
    }
    // A store from before copies had revisions gets the column, its copies at revision 0.
    bool hasRevision = false;
    {
        // The inner block finalises this query before the table it describes is altered.
        Statement columns(db_, "SELECT 1 FROM pragma_table_info('profiles') WHERE name = 'revision'");
        hasRevision = columns && columns.Step() == SQLITE_ROW;
    }
    if (!hasRevision && !Exec("ALTER TABLE profiles ADD COLUMN revision INTEGER NOT NULL DEFAULT 0")) {
        error = std::string("cannot set up the peer's store: ") + sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

// An account without a copy and a failed query look the same to the caller: no profile.
std::optional<PeerStore::Profile> PeerStore::LoadProfile(std::string_view account)
{
    std::lock_guard lock(mutex_);
    Statement select(db_, "SELECT blob, level, gold, cash, revision FROM profiles WHERE account = ?1");
    if (!select || select.Text(1, account).Step() != SQLITE_ROW)
        return std::nullopt;
    return Profile{select.ColumnBlob(0), Clamp32(select.ColumnInt(1)), Clamp32(select.ColumnInt(2)),
                   Clamp32(select.ColumnInt(3)), Clamp32(select.ColumnInt(4))};
}

bool PeerStore::SaveProfile(std::string_view account, const Profile& profile)
{
    std::lock_guard lock(mutex_);
    // Replaces whatever copy is stored, whatever its revision. Comparing revisions is up to the
    // caller, and SaveUserData does it under a mutex of its own.
    Statement upsert(db_, "INSERT INTO profiles (account, blob, level, gold, cash, revision) "
                          "VALUES (?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT(account) DO UPDATE SET "
                          "blob = ?2, level = ?3, gold = ?4, cash = ?5, revision = ?6");
    return upsert && upsert.Text(1, account)
                             .Blob(2, profile.blob)
                             .Int(3, profile.level)
                             .Int(4, profile.gold)
                             .Int(5, profile.cash)
                             .Int(6, profile.revision)
                             .Step() == SQLITE_DONE;
}

bool PeerStore::DeleteProfile(std::string_view account)
{
    std::lock_guard lock(mutex_);
    Statement remove(db_, "DELETE FROM profiles WHERE account = ?1");
    // A DELETE that matches nothing still ends in SQLITE_DONE, so the change count tells whether
    // there was a copy. The lock keeps another thread's write from altering that count in between.
    return remove && remove.Text(1, account).Step() == SQLITE_DONE && sqlite3_changes(db_) > 0;
}

bool PeerStore::AddInvite(std::string_view inviter)
{
    std::lock_guard lock(mutex_);
    // Three invitations leave pending 3 and total 3; once TakeNewFriends has run, pending is 0 and
    // total still 3.
    Statement upsert(db_, "INSERT INTO invites (inviter, pending, total) VALUES (?1, 1, 1) "
                          "ON CONFLICT(inviter) DO UPDATE SET pending = pending + 1, total = total + 1");
    return upsert && upsert.Text(1, inviter).Step() == SQLITE_DONE;
}

int32_t PeerStore::TakeNewFriends(std::string_view inviter)
{
    std::lock_guard lock(mutex_);
    Statement select(db_, "SELECT pending FROM invites WHERE inviter = ?1");
    if (!select || select.Text(1, inviter).Step() != SQLITE_ROW)
        return 0;
    const int32_t pending = Clamp32(select.ColumnInt(0));
    Statement reset(db_, "UPDATE invites SET pending = 0 WHERE inviter = ?1");
    // When the reset fails the answer is 0, so the friends still pending are reported by a later
    // ask and not counted twice.
    if (!reset || reset.Text(1, inviter).Step() != SQLITE_DONE)
        return 0;
    return pending;
}

bool PeerStore::Redeem(std::string_view code)
{
    std::lock_guard lock(mutex_);
    // A code already in the table is ignored without an error and changes no row; only the first
    // insert gives a change count of 1.
    Statement insert(db_, "INSERT OR IGNORE INTO redeemed (code) VALUES (?1)");
    return insert && insert.Text(1, code).Step() == SQLITE_DONE && sqlite3_changes(db_) == 1;
}

bool PeerStore::AddMail(std::string_view body)
{
    std::lock_guard lock(mutex_);
    Statement insert(db_, "INSERT INTO mails (body) VALUES (?1)");
    return insert && insert.Text(1, body).Step() == SQLITE_DONE;
}

std::vector<std::string> PeerStore::Mails()
{
    std::lock_guard lock(mutex_);
    std::vector<std::string> mails;
    // Ids only grow, so the mails come oldest first. An error ends the loop like the last row
    // does, with the mails read so far.
    Statement select(db_, "SELECT body FROM mails ORDER BY id");
    while (select && select.Step() == SQLITE_ROW)
        mails.push_back(select.ColumnText(0));
    return mails;
}

PeerStore::TransactionClaim PeerStore::ClaimTransaction(std::string_view transactionId, std::string_view account,
                                                        std::string_view productId)
{
    std::lock_guard lock(mutex_);
    if (transactionsFailing_)
        return TransactionClaim::Failed;
    if (!Exec("CREATE TABLE IF NOT EXISTS transactions (id TEXT PRIMARY KEY, account TEXT NOT NULL, "
              "product TEXT NOT NULL);"
              "CREATE TABLE IF NOT EXISTS consumed (id TEXT PRIMARY KEY)"))
        return TransactionClaim::Failed;
    {
        // The primary key decides between two claims of one id: the insert that changes a row is
        // the first, and its account and product stay on record for later claims to be compared
        // with.
        Statement insert(db_, "INSERT OR IGNORE INTO transactions (id, account, product) VALUES (?1, ?2, ?3)");
        if (!insert || insert.Text(1, transactionId).Text(2, account).Text(3, productId).Step() != SQLITE_DONE)
            return TransactionClaim::Failed;
        if (sqlite3_changes(db_) == 1)
            return TransactionClaim::New;
    }
    // The LEFT JOIN keeps the transaction's row when nothing was consumed, so the third column is
    // 0 then and 1 once the id is in consumed.
    Statement select(db_, "SELECT t.account, t.product, c.id IS NOT NULL FROM transactions t "
                          "LEFT JOIN consumed c ON c.id = t.id WHERE t.id = ?1");
    if (!select || select.Text(1, transactionId).Step() != SQLITE_ROW)
        return TransactionClaim::Failed;
    // The same account naming another product also gets OtherAccount.
    if (select.ColumnText(0) != account || select.ColumnText(1) != productId)
        return TransactionClaim::OtherAccount;
    return select.ColumnInt(2) != 0 ? TransactionClaim::Consumed : TransactionClaim::SameAccount;
}

bool PeerStore::ConsumeTransaction(std::string_view transactionId, std::string_view account,
                                   std::string_view productId)
{
    std::lock_guard lock(mutex_);
    if (transactionsFailing_)
        return false;
    // The id is copied over only from a claim with the same account and product. No match, or an
    // id already marked, changes nothing and still ends in SQLITE_DONE, so true means that the
    // database worked, not that a row was added.
    Statement mark(db_, "INSERT OR IGNORE INTO consumed (id) SELECT id FROM transactions "
                        "WHERE id = ?1 AND account = ?2 AND product = ?3");
    return mark && mark.Text(1, transactionId).Text(2, account).Text(3, productId).Step() == SQLITE_DONE;
}

} // namespace peer
