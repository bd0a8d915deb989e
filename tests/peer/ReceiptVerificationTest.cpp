#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "game/profile/FBDecode.h"
#include "game/profile/FBEncode.h"
#include "game/server/KXCmd.h"
#include "peer/PeerCommands.h"
#include "peer/PeerStore.h"
#include "peer/ReceiptVerification.h"
#include "peer/Scenario.h"
#include "platform/games/AccountToken.h"
#include "platform/store/ReceiptSigning.h"
#include "platform/store/Store.h"

namespace {

struct Request
{
    std::string account = "player-1";
    std::string product = "com.standpoint.zombieshooter.002gamemoney";
    std::string transaction = "GPA.1";
    std::string receipt;
    std::string signature;
    bool consumed = false; // the game reports the grant on disk
    std::string token;     // the games service's account token
};

// The key pair of a store this process's server takes receipts from.
const platform::ReceiptKeyPair& StoreKeys()
{
    static const platform::ReceiptKeyPair keys = [] {
        platform::ReceiptKeyPair made = platform::MakeReceiptKeyPair();
        platform::TrustReceiptKey(made.publicKey);
        return made;
    }();
    return keys;
}

std::string ReceiptOf(const std::string& transaction, const std::string& product)
{
    return "{\"orderId\":\"" + transaction + "\",\"productId\":\"" + product + "\",\"purchaseState\":0}";
}

Request Signed(std::string transaction, std::string product, std::string account = "player-1")
{
    Request r;
    r.account = std::move(account);
    r.product = std::move(product);
    r.transaction = std::move(transaction);
    r.receipt = ReceiptOf(r.transaction, r.product);
    r.signature = platform::SignReceipt(r.receipt, StoreKeys().privateKey);
    return r;
}

constexpr const char* kAccountKey = "games-service-key";

class ReceiptVerification : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(store.Open(":memory:", error)) << error;
    }
    // The reply's outcome (key 0) and reason (key 2).
    std::pair<int32_t, std::string> Ask(const Request& r)
    {
        const peer::CommandEntry* entry =
            peer::FindCommand(r.consumed ? KXCmd::KX_CMD_PURCHASE_CONSUMED : KXCmd::KX_CMD_VERIFY_PURCHASE);
        EXPECT_NE(entry, nullptr);
        if (!entry)
            return {-1, ""};
        FBEncode request;
        request.addString(1, r.account);
        request.addString(2, r.product);
        request.addString(3, r.transaction);
        request.addString(4, r.receipt);
        request.addString(5, r.signature);
        if (!r.token.empty())
            request.addString(7, r.token);
        FBDecode decoded;
        const std::vector<uint8_t> bytes = request.toByteArray();
        EXPECT_TRUE(decoded.decode(std::span<const uint8_t>(bytes)));
        FBEncode reply;
        peer::CommandContext context{scenario, store, "2026/12/29 07:00:00", kAccountKey, {}};
        EXPECT_TRUE(entry->handler(decoded, reply, context));
        FBDecode answer;
        const std::vector<uint8_t> out = reply.toByteArray();
        EXPECT_TRUE(answer.decode(std::span<const uint8_t>(out)));
        return {answer.getInt(0, -1), answer.getString(2, "")};
    }
    peer::Scenario scenario;
    peer::PeerStore store;
};

TEST_F(ReceiptVerification, AGoodReceiptOnceThenSeenForItsAccountAndRefusedForAnother)
{
    const Request good = Signed("GPA.1", "com.standpoint.zombieshooter.002gamemoney");
    EXPECT_EQ(Ask(good).first, 1);
    // The game stopped before it granted: the same account may have it verified again.
    EXPECT_EQ(Ask(good).first, 2);
    // The same receipt sent from another account is a replay.
    Request replay = good;
    replay.account = "player-2";
    EXPECT_EQ(Ask(replay), (std::pair<int32_t, std::string>{0, "transaction already used"}));
}

TEST_F(ReceiptVerification, RefusesForgedAndMismatchedReceipts)
{
    struct Case
    {
        const char* name;
        Request request;
        const char* reason;
    };
    Request forged = Signed("GPA.2", "com.standpoint.zombieshooter.100paymoney");
    // Signed by a store this server was never given the key of.
    forged.signature = platform::SignReceipt(forged.receipt, platform::MakeReceiptKeyPair().privateKey);
    // Whoever holds only the public key (the game, this server) cannot sign with it.
    Request byPublicKey = Signed("GPA.8", "com.standpoint.zombieshooter.100paymoney");
    byPublicKey.signature = platform::SignReceipt(byPublicKey.receipt, StoreKeys().publicKey);
    Request unsigned_ = Signed("GPA.3", "com.standpoint.zombieshooter.100paymoney");
    unsigned_.signature.clear();
    // A real receipt of a small product, sent as a large one.
    Request swapped = Signed("GPA.4", "com.standpoint.zombieshooter.001paymoney");
    swapped.product = "com.standpoint.zombieshooter.100paymoney";
    Request otherTransaction = Signed("GPA.5", "com.standpoint.zombieshooter.001paymoney");
    otherTransaction.transaction = "GPA.6";
    Request empty;
    // A signed receipt of a payment that is not complete.
    Request pending = Signed("GPA.7", "com.standpoint.zombieshooter.100paymoney");
    pending.receipt = "{\"orderId\":\"GPA.7\",\"productId\":\"" + pending.product + "\",\"purchaseState\":2}";
    pending.signature = platform::SignReceipt(pending.receipt, StoreKeys().privateKey);
    Request noState = pending;
    noState.receipt = "{\"orderId\":\"GPA.7\",\"productId\":\"" + pending.product + "\"}";
    noState.signature = platform::SignReceipt(noState.receipt, StoreKeys().privateKey);
    // Ids at the length limit pass, one more is refused before anything is kept.
    const std::string longest(peer::kMaxTransactionIdLength, 'x');
    const Request tooLong = Signed(longest + "y", "com.standpoint.zombieshooter.100paymoney");
    const Case cases[] = {
        {"pending", pending, "purchase not completed"},
        {"no state", noState, "purchase not completed"},
        {"over-long transaction id", tooLong, "request too long"},
        {"forged", forged, "bad signature"},
        {"signed with the public key", byPublicKey, "bad signature"},
        {"unsigned", unsigned_, "bad signature"},
        {"other product", swapped, "receipt does not match"},
        {"other transaction", otherTransaction, "receipt does not match"},
        {"empty", empty, "incomplete request"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ask(c.request), (std::pair<int32_t, std::string>{0, c.reason})) << c.name;
    // None of them took its transaction id: the real one is still verified as new.
    EXPECT_EQ(Ask(Signed("GPA.2", "com.standpoint.zombieshooter.100paymoney")).first, 1);
    EXPECT_EQ(Ask(Signed("GPA.7", "com.standpoint.zombieshooter.100paymoney")).first, 1);
    EXPECT_EQ(Ask(Signed(longest, "com.standpoint.zombieshooter.100paymoney")).first, 1);
}

// Once the game reports the grant on disk, the same transaction asked again is "already
// granted" (the game grants nothing), however the game's own list of grants has aged; another
// account still cannot mark it.
TEST_F(ReceiptVerification, AConsumedTransactionIsAnsweredAlreadyGranted)
{
    const Request good = Signed("GPA.1", "com.standpoint.zombieshooter.002gamemoney");
    EXPECT_EQ(Ask(good).first, 1);
    Request consumedByOther = good;
    consumedByOther.account = "player-2";
    consumedByOther.consumed = true;
    EXPECT_EQ(Ask(consumedByOther), (std::pair<int32_t, std::string>{0, "transaction already used"}));
    EXPECT_EQ(Ask(good).first, 2);
    Request consumed = good;
    consumed.consumed = true;
    EXPECT_EQ(Ask(consumed).first, 3);
    EXPECT_EQ(Ask(good), (std::pair<int32_t, std::string>{3, "already granted"}));
    EXPECT_EQ(Ask(good).first, 3);
}

// A signed-in player's purchase is the account's its token proves, whatever account the request
// names; a token that does not verify decides nothing.
TEST_F(ReceiptVerification, TheTokensAccountIsTheOneVerifiedFor)
{
    Request r = Signed("GPA.10", "com.standpoint.zombieshooter.002gamemoney", "g-0001");
    r.token = platform::AccountToken::Sign(kAccountKey, "g-4242", platform::AccountToken::Now() + 600);
    EXPECT_EQ(Ask(r).first, 1);
    Request asNamed = r;
    asNamed.token.clear();
    EXPECT_EQ(Ask(asNamed), (std::pair<int32_t, std::string>{0, "transaction already used"}))
        << "claimed for the token's account, not the one named";
    asNamed.account = "g-4242";
    EXPECT_EQ(Ask(asNamed).first, 2);
    Request forged = Signed("GPA.11", "com.standpoint.zombieshooter.002gamemoney", "g-4242");
    forged.token = platform::AccountToken::Sign("another key", "g-4242", platform::AccountToken::Now() + 600);
    EXPECT_EQ(Ask(forged), (std::pair<int32_t, std::string>{4, "account token not accepted"}));
}

// The server's own database failing says nothing of the purchase: "try later", never a
// refusal; once it works again the transaction is verified as new.
TEST_F(ReceiptVerification, TheServersDatabaseFailingIsNoRefusal)
{
    const Request good = Signed("GPA.9", "com.standpoint.zombieshooter.002gamemoney");
    store.SetTransactionsFailingForTesting(true);
    EXPECT_EQ(Ask(good), (std::pair<int32_t, std::string>{4, "store error"}));
    store.SetTransactionsFailingForTesting(false);
    EXPECT_EQ(Ask(good).first, 1);
}

TEST(PeerStoreTransactions, AClaimIsBoundToItsAccountAndProduct)
{
    peer::PeerStore store;
    std::string error;
    ASSERT_TRUE(store.Open(":memory:", error)) << error;
    using Claim = peer::PeerStore::TransactionClaim;
    const std::string quoted = "x'); DROP TABLE transactions; --";
    EXPECT_EQ(store.ClaimTransaction(quoted, "a", "p"), Claim::New);
    EXPECT_EQ(store.ClaimTransaction(quoted, "a", "p"), Claim::SameAccount);
    EXPECT_EQ(store.ClaimTransaction(quoted, "a", "q"), Claim::OtherAccount);
    EXPECT_EQ(store.ClaimTransaction(quoted, "b", "p"), Claim::OtherAccount);
    EXPECT_EQ(store.ClaimTransaction("t2", "a", "p"), Claim::New);
}

// Two fresh installations, each with its store's own file and key, on the same account and one
// server: each buys the same product and another one, and every purchase is verified once.
TEST_F(ReceiptVerification, TwoFreshInstallationsOnOneServerAreEachVerifiedOnce)
{
    namespace fs = std::filesystem;
    const fs::path root = fs::path(::testing::TempDir()) / ("standpoint-two-devices-" + std::to_string(::getpid()));
    fs::remove_all(root);
    std::vector<platform::StorePurchase> bought;
    for (const char* device : {"a", "b"}) {
        fs::create_directories(root / device);
        platform::HeadlessStore store;
        store.script.answerSeconds = 0.0f;
        ASSERT_TRUE(store.Open((root / device / "store.json").string()));
        std::vector<engine::Subscription> subs;
        subs.push_back(
            store.events.purchased.Subscribe([&bought](const platform::StorePurchase& p) { bought.push_back(p); }));
        store.Initialise({"app.gold", "app.cash"});
        store.Purchase("app.gold");
        store.Purchase(device[0] == 'a' ? "app.cash" : "app.gold");
        for (int i = 0; i < 4; ++i)
            store.Step(0.1f);
        EXPECT_TRUE(fs::exists(root / device / "store-key")) << "the store's key is made at first use";
    }
    ASSERT_EQ(bought.size(), 4u);
    EXPECT_NE(bought[0].transactionId, bought[2].transactionId) << "ids are unique across installations";
    for (const platform::StorePurchase& p : bought) {
        Request r;
        r.account = "g-0001";
        r.product = p.productId;
        r.transaction = p.transactionId;
        r.receipt = p.receipt;
        r.signature = p.signature;
        EXPECT_EQ(Ask(r).first, 1) << p.transactionId;
    }
    fs::remove_all(root);
}

} // namespace
