#include <gtest/gtest.h>

#include <string>

#include "game/profile/FBDecode.h"
#include "game/profile/FBEncode.h"
#include "game/server/KXCmd.h"
#include "peer/PeerCommands.h"
#include "peer/PeerStore.h"
#include "peer/Scenario.h"
#include "platform/store/ReceiptSigning.h"

namespace {

struct Request
{
    std::string account = "player-1";
    std::string product = "com.standpoint.zombieshooter.002gamemoney";
    std::string transaction = "GPA.1";
    std::string receipt;
    std::string signature;
};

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
    r.signature = platform::SignReceipt(r.receipt, platform::ReceiptKeySetting());
    return r;
}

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
        const peer::CommandEntry* entry = peer::FindCommand(KXCmd::KX_CMD_VERIFY_PURCHASE);
        EXPECT_NE(entry, nullptr);
        if (!entry)
            return {-1, ""};
        FBEncode request;
        request.addString(1, r.account);
        request.addString(2, r.product);
        request.addString(3, r.transaction);
        request.addString(4, r.receipt);
        request.addString(5, r.signature);
        FBDecode decoded;
        const std::vector<uint8_t> bytes = request.toByteArray();
        EXPECT_TRUE(decoded.decode(std::span<const uint8_t>(bytes)));
        FBEncode reply;
        peer::CommandContext context{scenario, store, "2026/12/29 07:00:00", {}, {}};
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
    forged.signature = platform::SignReceipt(forged.receipt, "not-the-store's-key");
    Request unsigned_ = Signed("GPA.3", "com.standpoint.zombieshooter.100paymoney");
    unsigned_.signature.clear();
    // A real receipt of a small product, sent as a large one.
    Request swapped = Signed("GPA.4", "com.standpoint.zombieshooter.001paymoney");
    swapped.product = "com.standpoint.zombieshooter.100paymoney";
    Request otherTransaction = Signed("GPA.5", "com.standpoint.zombieshooter.001paymoney");
    otherTransaction.transaction = "GPA.6";
    Request empty;
    const Case cases[] = {
        {"forged", forged, "bad signature"},
        {"unsigned", unsigned_, "bad signature"},
        {"other product", swapped, "receipt does not match"},
        {"other transaction", otherTransaction, "receipt does not match"},
        {"empty", empty, "incomplete request"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ask(c.request), (std::pair<int32_t, std::string>{0, c.reason})) << c.name;
    // None of them took its transaction id: the real one is still verified as new.
    EXPECT_EQ(Ask(Signed("GPA.2", "com.standpoint.zombieshooter.100paymoney")).first, 1);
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

} // namespace
