#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace peer {

// What the peer keeps between requests and runs, in SQLite: the server copies of profiles by
// account, invitations, redeemed codes and the feedback mails. Every value is bound as a
// statement parameter. Safe to use from the server's threads.
class PeerStore
{
public:
    PeerStore() = default;
    ~PeerStore();
    PeerStore(const PeerStore&) = delete;
    PeerStore& operator=(const PeerStore&) = delete;

    // A file, or ":memory:"; false with `error` when it cannot be opened.
    bool Open(const std::string& file, std::string& error);

    struct Profile
    {
        std::vector<uint8_t> blob;
        int32_t level = 0;
        int32_t gold = 0;
        int32_t cash = 0;
        // Counts the copies stored for the account; a copy kept before revisions were counted
        // reads as 0.
        int32_t revision = 0;
    };
    std::optional<Profile> LoadProfile(std::string_view account);
    bool SaveProfile(std::string_view account, const Profile& profile);
    // True when there was one.
    bool DeleteProfile(std::string_view account);

    // One more friend came through `inviter`'s invitation.
    bool AddInvite(std::string_view inviter);
    // The friends counted since the last ask (and the count starts again).
    int32_t TakeNewFriends(std::string_view inviter);

    // True the first time a code is redeemed.
    bool Redeem(std::string_view code);

    // A store transaction the game asks to have verified: the first claim of an id is new; the
    // same id again from the same account for the same product was seen before (the game may have
    // stopped before it granted); from anyone else it is a replay.
    // Once the game has the grant on disk it says the transaction is consumed; the same account
    // asking again then hears so, and the game grants nothing, however old its profile is.
    enum class TransactionClaim
    {
        New,
        SameAccount,
        Consumed,
        OtherAccount,
        Failed,
    };
    TransactionClaim ClaimTransaction(std::string_view transactionId, std::string_view account,
                                      std::string_view productId);
    // Marks a claimed transaction of `account` and `productId` consumed (nothing for one that is
    // not theirs); false when the database fails.
    bool ConsumeTransaction(std::string_view transactionId, std::string_view account, std::string_view productId);

    // Tests only: every transaction claim fails as a broken database's would.
    void SetTransactionsFailingForTesting(bool failing) { transactionsFailing_ = failing; }

    bool AddMail(std::string_view body);
    std::vector<std::string> Mails();

private:
    bool Exec(const char* sql);
    sqlite3* db_ = nullptr;
    std::mutex mutex_;
    std::atomic<bool> transactionsFailing_{false};
};

} // namespace peer
