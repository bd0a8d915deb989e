/*
 * Plays purchases against the headless store frame by frame and checks what it answers, when, and
 * under which signature. A Recorder subscribes to the store's events before Initialise is called,
 * and the test then steps the store through it, so each log entry carries its frame. A sold item
 * stays in Unfinished until FinishTransaction names its transaction; until then a new Initialise,
 * a Restore, or another store opened on the same record and initialised delivers it again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/store/ReceiptSigning.h"
#include "platform/store/Store.h"

namespace {

using Outcome = platform::HeadlessStore::Outcome;

// One key pair for the tests of this file: the store signs with its private half.
const platform::ReceiptKeyPair& TestKeys()
{
    // Made on the first call and kept, so the private key a store signs with and the public key a
    // test checks with belong together; a new pair on each call would not match.
    static const platform::ReceiptKeyPair keys = platform::MakeReceiptKeyPair();
    return keys;
}

// The store's answers in the order they came, each with the frame it came on.
struct Recorder
{
    explicit Recorder(platform::HeadlessStore& store)
    {
        subs.push_back(store.events.ready.Subscribe([this] { Note("ready"); }));
        subs.push_back(store.events.initialiseFailed.Subscribe([this](const std::string&) { Note("init failed"); }));
        subs.push_back(store.events.purchased.Subscribe([this](const platform::StorePurchase& p) {
            purchases.push_back(p);
            Note("bought " + p.productId);
        }));
        subs.push_back(store.events.purchaseFailed.Subscribe(
            [this](const std::string& id, platform::StorePurchaseFailure why, const std::string&) {
                Note((why == platform::StorePurchaseFailure::Cancelled ? "cancelled " : "failed ") + id);
            }));
        subs.push_back(
            store.events.purchasePending.Subscribe([this](const std::string& id) { Note("pending " + id); }));
        subs.push_back(
            store.events.restoreFinished.Subscribe([this](bool ok) { Note(ok ? "restored" : "no restore"); }));
    }
    void Note(const std::string& what) { log.push_back(std::to_string(frame) + ":" + what); }
    void Step(platform::HeadlessStore& store, int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            // Counted before the store steps, so an answer given during the first Step is noted as
            // frame 1, not 0.
            ++frame;
            store.Step(0.1f);
        }
    }
    int frame = 0;
    std::vector<std::string> log;
    std::vector<platform::StorePurchase> purchases;
    // Declared last and so destroyed first, while the log and the purchases the handlers write to
    // still exist.
    std::vector<engine::Subscription> subs;
};

class HeadlessStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        store.receiptKey = TestKeys().privateKey;
        // One and a half steps of 0.1 s: a request made after frame 3 has waited 0.1 s on frame 4
        // and 0.2 s on frame 5, so it is answered on frame 5. The frame numbers expected below
        // rest on this.
        store.script.answerSeconds = 0.15f;
    }
    platform::HeadlessStore store;
};

TEST_F(HeadlessStoreTest, AnswersOnLaterFramesAndSignsWhatItSells)
{
    Recorder r(store);
    store.Initialise({"app.gold", "app.cash"});
    EXPECT_FALSE(store.IsReady());
    EXPECT_FALSE(store.Product("app.gold").has_value()) << "nothing is known before the store is ready";
    r.Step(store, 3);
    ASSERT_TRUE(store.IsReady());
    EXPECT_EQ(r.log, (std::vector<std::string>{"2:ready"}));

    // An entry changed after the store is ready counts at once. app.gold, given no entry here, is
    // priced in USD, while app.other was not passed to Initialise and stays unknown.
    store.script.products["app.cash"] = {"", "12,00 €", 12.0, "EUR"};
    EXPECT_EQ(store.Product("app.cash")->priceText, "12,00 €");
    EXPECT_EQ(store.Product("app.gold")->currencyCode, "USD");
    EXPECT_FALSE(store.Product("app.other").has_value());

    store.Purchase("app.gold");
    r.Step(store);
    EXPECT_TRUE(r.purchases.empty()) << "never on the frame that asked";
    r.Step(store, 3);
    ASSERT_EQ(r.purchases.size(), 1u);
    const platform::StorePurchase& bought = r.purchases.front();
    EXPECT_EQ(bought.productId, "app.gold");
    EXPECT_NE(bought.receipt.find("\"orderId\":\"" + bought.transactionId + "\""), std::string::npos);
    EXPECT_NE(bought.receipt.find("\"productId\":\"app.gold\""), std::string::npos);
    EXPECT_TRUE(platform::VerifyReceiptSignature(bought.receipt, bought.signature, TestKeys().publicKey));
    EXPECT_FALSE(platform::VerifyReceiptSignature(bought.receipt, bought.signature, platform::MakeReceiptKeyPair().publicKey));
    // The signature covers the exact bytes of the receipt: one added space makes the check fail.
    EXPECT_FALSE(platform::VerifyReceiptSignature(bought.receipt + " ", bought.signature, TestKeys().publicKey));
    // The private key checks nothing: only the public one does.
    EXPECT_FALSE(platform::VerifyReceiptSignature(bought.receipt, bought.signature, TestKeys().privateKey));
    ASSERT_EQ(store.Unfinished().size(), 1u);
}

TEST_F(HeadlessStoreTest, CancelledFailedAndPendingPurchasesAsScripted)
{
    Recorder r(store);
    store.Initialise({"app.a", "app.b", "app.c"});
    r.Step(store, 3);
    store.script.outcomes = {{"app.a", Outcome::Cancel}, {"app.b", Outcome::Fail}, {"app.c", Outcome::Pending}};
    store.Purchase("app.a");
    store.Purchase("app.b");
    store.Purchase("app.c");
    // This id was not passed to Initialise, so it fails, on the same frame 5 as the other three
    // and after them, in the order asked.
    store.Purchase("app.unknown");
    r.Step(store, 4);
    EXPECT_EQ(r.log, (std::vector<std::string>{"2:ready", "5:cancelled app.a", "5:failed app.b", "5:pending app.c",
                                               "5:failed app.unknown"}));
    EXPECT_TRUE(store.Unfinished().empty());
    store.CompletePending("app.c", true);
    r.Step(store, 4);
    ASSERT_EQ(r.purchases.size(), 1u);
    EXPECT_EQ(r.purchases.front().productId, "app.c");
}

TEST_F(HeadlessStoreTest, UnfinishedTransactionsComeAgainAtStartAndOnRestore)
{
    Recorder r(store);
    store.Initialise({"app.a"});
    r.Step(store, 3);
    store.Purchase("app.a");
    // The same product bought twice gives two transactions with ids of their own, so finishing one
    // leaves the other to be delivered again.
    store.Purchase("app.a");
    r.Step(store, 4);
    ASSERT_EQ(r.purchases.size(), 2u);
    EXPECT_NE(r.purchases[0].transactionId, r.purchases[1].transactionId);
    store.FinishTransaction(r.purchases[0].transactionId);
    EXPECT_EQ(store.Finished(), (std::vector<std::string>{r.purchases[0].transactionId}));

    // A new start of the game: the one left unfinished is delivered again, with the same receipt.
    r.purchases.clear();
    store.Initialise({"app.a"});
    r.Step(store, 4);
    ASSERT_EQ(r.purchases.size(), 1u);
    EXPECT_EQ(r.purchases[0].transactionId, store.Unfinished().front().transactionId);

    r.purchases.clear();
    store.Restore();
    r.Step(store, 4);
    ASSERT_EQ(r.purchases.size(), 1u);
    // Four steps after Restore, its answer lies two frames back; being the last log entry, it also
    // shows that the redelivered purchase came before it.
    EXPECT_EQ(r.log.back(), std::to_string(r.frame - 2) + ":restored");
}

TEST_F(HeadlessStoreTest, APaidTransactionLeftUnfinishedOutlivesTheProgramAndNoIdComesTwice)
{
    namespace fs = std::filesystem;
    // The process id keeps test programs running at the same time out of each other's folder; the
    // remove below clears a record left by an earlier run with the same id.
    const fs::path folder = fs::path(::testing::TempDir()) / ("standpoint-store-file-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string file = (folder / "store.json").string();
    fs::remove(file);

    std::string finishedId, unfinishedId, receipt;
    {
        platform::HeadlessStore first;
        first.receiptKey = TestKeys().privateKey;
        first.script.answerSeconds = 0.1f;
        ASSERT_TRUE(first.Open(file));
        Recorder r(first);
        first.Initialise({"app.a", "app.b"});
        r.Step(first, 3);
        first.Purchase("app.a");
        first.Purchase("app.b");
        r.Step(first, 4);
        ASSERT_EQ(r.purchases.size(), 2u);
        finishedId = r.purchases[0].transactionId;
        unfinishedId = r.purchases[1].transactionId;
        receipt = r.purchases[1].receipt;
        first.FinishTransaction(finishedId);
    } // the program stops with app.b paid and not yet granted

    platform::HeadlessStore second;
    second.receiptKey = TestKeys().privateKey;
    second.script.answerSeconds = 0.1f;
    ASSERT_TRUE(second.Open(file));
    Recorder r(second);
    second.Initialise({"app.a", "app.b"});
    r.Step(second, 3);
    ASSERT_EQ(r.purchases.size(), 1u);
    EXPECT_EQ(r.purchases[0].transactionId, unfinishedId);
    EXPECT_EQ(r.purchases[0].productId, "app.b");
    EXPECT_EQ(r.purchases[0].receipt, receipt);
    second.Purchase("app.a");
    r.Step(second, 3);
    ASSERT_EQ(r.purchases.size(), 2u);
    // The finished id is checked too: a store that avoided just the ids still unfinished could
    // hand it out again.
    EXPECT_NE(r.purchases[1].transactionId, finishedId);
    EXPECT_NE(r.purchases[1].transactionId, unfinishedId);

    // A record that does not read is set aside; the store starts empty rather than failing.
    std::ofstream(file, std::ios::trunc) << "{ not json";
    platform::HeadlessStore third;
    EXPECT_FALSE(third.Open(file));
    EXPECT_TRUE(third.Unfinished().empty());
    EXPECT_TRUE(fs::exists(file + ".bad"));
    fs::remove_all(folder);
}

TEST_F(HeadlessStoreTest, AStoreThatCannotStartSellsNothing)
{
    Recorder r(store);
    store.script.initialiseFails = true;
    store.Initialise({"app.a"});
    // Asked before the failed start has been answered: both wait out the 0.15 s and come on frame
    // 2, the start's failure first.
    store.Purchase("app.a");
    r.Step(store, 4);
    EXPECT_FALSE(store.IsReady());
    EXPECT_EQ(r.log, (std::vector<std::string>{"2:init failed", "2:failed app.a"}));
}

} // namespace
