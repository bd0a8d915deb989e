// A paid purchase over the settings store the program opens (SQLite, written in the background):
// the store transaction is finished only once the commit holding the grant is on disk, a failed
// commit keeps it for the next one, and a game server that cannot decide keeps it unfinished and
// is asked again until it can.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "engine/kvstore/SqliteKeyValueStore.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/server/KXCmd.h"
#include "game/store/PaymentController.h"
#include "game/ui/KMessageBox.h"
#include "platform/store/Store.h"
#include "tests/engine/kvstore/StoreTestSupport.h"
#include "tests/game/map/PeerMapBoot.h"

namespace {

using engine::store_test::RawQuery;
using engine::store_test::TempFolder;

class PurchaseCommit : public PeerMapBoot
{
protected:
    void SetUp() override
    {
        engine::SqliteKeyValueStore::Options options;
        options.writeInBackground = true;
        options.busyTimeoutMs = 0;
        std::string error;
        disk = engine::SqliteKeyValueStore::Open(file, options, &error);
        ASSERT_NE(disk, nullptr) << error;
        onDisk.emplace(*disk);
        StartPeer();
        store.script.answerSeconds = 0.1f;
        BootToMap();
        Commit();
        payment = PaymentController::instance();
        ASSERT_NE(payment, nullptr);
        ASSERT_TRUE(StepUntil([this] { return store.IsReady(); }, 60));
        system->userData.isFirstPurchase = true; // no first-purchase bonus in the sums
    }
    void TearDown() override
    {
        KMessageBox::HideExisting();
        PeerMapBoot::TearDown();
        onDisk.reset();
    }
    // The end of a frame as the program has it: the saves asked for start, and are waited for.
    void Commit()
    {
        disk->PollSave();
        disk->WaitForSaves();
    }
    // Frames (without the end-of-frame commit) until the server has answered.
    void Answer()
    {
        for (int i = 0; i < 40; ++i) {
            Step();
            transport_.WaitForActivityForTesting(5);
        }
        ASSERT_TRUE(RunUntil([this] { return payment->verifying.empty(); }));
    }
    void Buy(const std::string& suffix)
    {
        const auto& items = PaymentController::items();
        auto it = std::find(items.begin(), items.end(), PaymentController::FullId(suffix));
        ASSERT_NE(it, items.end());
        payment->purchaseItemClick(static_cast<int32_t>(it - items.begin()));
        Answer();
    }
    std::string GoldOnDisk() const { return RawQuery(file, "SELECT value FROM settings WHERE key = 'payMoney'"); }
    std::string GrantsOnDisk() const
    {
        return RawQuery(file, "SELECT value FROM settings WHERE key = 'grantedTransactions'");
    }

    TempFolder folder;
    std::filesystem::path file = folder.path() / "settings.db";
    std::unique_ptr<engine::SqliteKeyValueStore> disk;
    std::optional<engine::ScopedKeyValueStoreOverride> onDisk;
    platform::HeadlessStore store;
    platform::ScopedStore scopedStore{store};
    PaymentController* payment = nullptr;
};

TEST_F(PurchaseCommit, TheTransactionIsFinishedOnlyByTheCommitThatHoldsTheGrant)
{
    const int32_t gold = system->userData.payMoney;
    Buy("002paymoney");
    ASSERT_EQ(system->userData.payMoney, gold + 60);
    ASSERT_EQ(store.Unfinished().size(), 1u);
    const std::string transaction = store.Unfinished().front().transactionId;
    // Granted in memory, the save asked for, nothing on disk yet: a kill now must find it unfinished.
    Step(5);
    EXPECT_TRUE(payment->IsAwaitingCommit(transaction));
    EXPECT_TRUE(store.Finished().empty());
    EXPECT_EQ(GoldOnDisk(), std::to_string(gold));
    EXPECT_EQ(GrantsOnDisk().find(transaction), std::string::npos);

    Commit();
    Step();
    EXPECT_EQ(store.Finished(), std::vector<std::string>{transaction});
    EXPECT_FALSE(payment->IsAwaitingCommit(transaction));
    EXPECT_EQ(GoldOnDisk(), std::to_string(gold + 60));
    EXPECT_NE(GrantsOnDisk().find(transaction + ";"), std::string::npos);
}

TEST_F(PurchaseCommit, AFailedCommitKeepsTheTransactionAndTheNextCommitFinishesIt)
{
    const int32_t gold = system->userData.payMoney;
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    Buy("002paymoney");
    const std::string transaction = store.Unfinished().front().transactionId;
    Commit();
    ASSERT_FALSE(disk->LastSaveEnded().ok);
    Step(5);
    EXPECT_TRUE(store.Finished().empty()) << "a failed commit finishes nothing";
    EXPECT_TRUE(payment->IsAwaitingCommit(transaction));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // The same transaction delivered again meanwhile is not granted a second time.
    store.Restore();
    Step(10);
    Commit();
    Step();
    EXPECT_EQ(store.Finished(), std::vector<std::string>{transaction});
    EXPECT_EQ(system->userData.payMoney, gold + 60);
    EXPECT_EQ(GoldOnDisk(), std::to_string(gold + 60));
    EXPECT_NE(GrantsOnDisk().find(transaction + ";"), std::string::npos);
}

TEST_F(PurchaseCommit, AServerThatCannotDecideKeepsThePurchaseAndItIsGrantedWhenTheServerRecovers)
{
    const int32_t gold = system->userData.payMoney;
    peer_.store().SetTransactionsFailingForTesting(true);
    Buy("002paymoney");
    EXPECT_EQ(system->userData.payMoney, gold);
    ASSERT_EQ(store.Unfinished().size(), 1u);
    EXPECT_TRUE(store.Finished().empty()) << "the server's own failure is no refusal";
    EXPECT_EQ(payment->RetriesWaiting(), 1u);
    KMessageBox* box = KMessageBox::instance();
    EXPECT_TRUE(box->isShowing);
    EXPECT_EQ(box->shownCaption, KUtil::GetString(5691));
    KMessageBox::HideExisting();
    // Asked again after the first delay, still failing: no second notice.
    const int asked = Requests(KXCmd::KX_CMD_VERIFY_PURCHASE);
    ASSERT_TRUE(RunUntil([&] { return Requests(KXCmd::KX_CMD_VERIFY_PURCHASE) > asked; }, 200));
    Answer();
    EXPECT_FALSE(box->isShowing);
    EXPECT_EQ(system->userData.payMoney, gold);

    peer_.store().SetTransactionsFailingForTesting(false);
    ASSERT_TRUE(RunUntil([&] { return system->userData.payMoney == gold + 60; }, 400));
    Answer();
    Commit();
    Step();
    EXPECT_EQ(store.Finished().size(), 1u);
    EXPECT_TRUE(store.Unfinished().empty());
    EXPECT_EQ(payment->RetriesWaiting(), 0u);
}

} // namespace
