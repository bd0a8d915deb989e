/*
 * Runs the currency functions and the used gift code list against a KSystem with a blank profile.
 * The first test is table driven: each row seeds one balance, makes one call, then compares the
 * balance, the change flag, one event counter, the not-enough requests and the spend flag.
 * DialogNotEnoughController keeps its state in statics, so it outlives a single call and has to be
 * closed and emptied between rows. The remaining tests follow one longer sequence each, where the
 * result of a call depends on what the calls before it left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "game/core/KSystem.h"
#include "game/profile/Currencies.h"
#include "game/ui/DialogNotEnoughController.h"
#include "tests/game/core/BlankProfileFixture.h"

namespace {

using Money = DialogNotEnoughController::eTypeMoney;
// Largest int32_t value. Rows near it prove that a grant stops at the limit instead of wrapping:
// kMax - 1 plus 5 must give kMax, not a negative balance.
constexpr int32_t kMax = 2147483647;

// The central object on its own, with every currency event counted.
class KSystemCurrenciesTest : public BlankProfileFixture
{
protected:
    // The base set-up has to come first because the subscriptions dereference system. The handlers
    // capture this, so they write straight into the counters of the running fixture.
    void SetUp() override
    {
        BlankProfileFixture::SetUp();
        subs.push_back(system->PaymoneyChange.Subscribe([this] { ++gold; }));
        subs.push_back(system->PaymoneyChangeInvi.Subscribe([this] { ++goldInvi; }));
        subs.push_back(system->GamemoneyChange.Subscribe([this] { ++cash; }));
        subs.push_back(system->GamemoneyChangeInvi.Subscribe([this] { ++cashInvi; }));
        subs.push_back(system->DiamondChange.Subscribe([this] { ++diamond; }));
        subs.push_back(system->LazyEventTokensChange.Subscribe([this] { ++tokens; }));
    }

    std::vector<engine::Subscription> subs;
    int gold = 0, goldInvi = 0, cash = 0, cashInvi = 0, diamond = 0, tokens = 0;
};

enum class Op
{
    Gold,
    Cash,
    Diamond,
    Tokens,
    GoldInvi,
    CashInvi
};

// One row is one call on one seeded balance. value is signed: positive grants, negative spends,
// and 0 is a case of its own.
struct Case
{
    const char* name;
    Op op;
    int32_t balance, value;
    int32_t expected;
    bool changed; // isGameResourceChanged
    int events;   // the operation's change event
    int dialogs;  // not-enough requests opened
    int success;  // isSpentGold/DiamondSuccess afterwards: 1 set, 0 clear, -1 untouched
};

TEST_F(KSystemCurrenciesTest, AddAndSpendRules)
{
    // Spending succeeds down to exactly 0: gold 10 - 10 leaves 0 with one event, while 10 - 11 is
    // refused, keeps 10, raises no event and opens one dialog. A zero amount changes nothing, yet
    // for gold and diamonds it still clears the success flag. Tokens are refused without a dialog.
    // A quiet cash change clamps instead of refusing: 3 - 9 ends at 0 and counts as a change.
    const Case cases[] = {
        {"gold grant", Op::Gold, 10, 5, 15, true, 1, 0, -1},
        {"gold exact spend", Op::Gold, 10, -10, 0, true, 1, 0, 1},
        {"gold overspend", Op::Gold, 10, -11, 10, false, 0, 1, 0},
        {"gold zero", Op::Gold, 10, 0, 10, false, 0, 0, 0},
        {"gold grant saturates", Op::Gold, kMax - 1, 5, kMax, true, 1, 0, -1},
        {"cash exact spend", Op::Cash, 500, -500, 0, true, 1, 0, -1},
        {"cash overspend", Op::Cash, 500, -501, 500, false, 0, 1, -1},
        {"cash zero", Op::Cash, 500, 0, 500, false, 0, 0, -1},
        {"cash grant saturates", Op::Cash, kMax, 1, kMax, true, 1, 0, -1},
        {"diamond exact spend", Op::Diamond, 7, -7, 0, true, 1, 0, 1},
        {"diamond overspend", Op::Diamond, 7, -8, 7, false, 0, 1, 0},
        {"diamond zero", Op::Diamond, 7, 0, 7, false, 0, 0, 0},
        {"diamond grant saturates", Op::Diamond, kMax - 3, 10, kMax, true, 1, 0, -1},
        {"token grant", Op::Tokens, 3, 2, 5, true, 1, 0, -1},
        {"token overspend refused quietly", Op::Tokens, 3, -5, 3, false, 0, 0, -1},
        {"token exact spend", Op::Tokens, 5, -5, 0, true, 1, 0, -1},
        {"token grant saturates", Op::Tokens, kMax, 1, kMax, true, 1, 0, -1},
        {"quiet gold grant", Op::GoldInvi, 1, 4, 5, true, 1, 0, -1},
        {"quiet gold saturates", Op::GoldInvi, kMax, kMax, kMax, true, 1, 0, -1},
        {"quiet cash saturates", Op::CashInvi, kMax - 1, 9, kMax, true, 1, 0, -1},
        {"quiet cash never below 0", Op::CashInvi, 3, -9, 0, true, 1, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A dialog left open by an overspend row would suppress the request of the next one, so it
        // is closed first. Emptying the list then makes its size the number of requests from this
        // row alone.
        DialogNotEnoughController::Close();
        DialogNotEnoughController::requests.clear();
        gold = goldInvi = cash = cashInvi = diamond = tokens = 0;
        UserData& u = system->userData;
        // A sentinel success value shows whether the operation touched the flag.
        system->isSpentGoldSuccess = system->isSpentDiamondSuccess = true;
        const bool sentinel = true;
        // These three point at whatever the row's operation affects, so one set of checks serves
        // all six operations. flag stays null for cash, tokens and the quiet variants, which skips
        // the success check.
        int32_t* field = nullptr;
        int* counter = nullptr;
        bool* flag = nullptr;
        switch (c.op) {
        case Op::Gold:
            field = &u.payMoney, counter = &gold, flag = &system->isSpentGoldSuccess;
            break;
        case Op::GoldInvi:
            field = &u.payMoney, counter = &goldInvi;
            break;
        case Op::Cash:
            field = &u.gameMoney, counter = &cash;
            break;
        case Op::CashInvi:
            field = &u.gameMoney, counter = &cashInvi;
            break;
        case Op::Diamond:
            field = &u.diamond, counter = &diamond, flag = &system->isSpentDiamondSuccess;
            break;
        case Op::Tokens:
            field = &u.lazyEventTokens, counter = &tokens;
            break;
        }
        *field = c.balance;
        // Cleared after the balance is seeded and just before the call, so a true value afterwards
        // can come from the operation alone.
        system->isGameResourceChanged = false;
        // A second switch is needed because the balance has to be in place before the call, and
        // the first one only chose where it goes.
        switch (c.op) {
        case Op::Gold:
            AddPayMoney(*system, c.value);
            break;
        case Op::GoldInvi:
            AddPayMoneyInvi(*system, c.value);
            break;
        case Op::Cash:
            AddGameMoney(*system, c.value, 0);
            break;
        case Op::CashInvi:
            AddGameMoneyInvi(*system, c.value);
            break;
        case Op::Diamond:
            AddDiamond(*system, c.value);
            break;
        case Op::Tokens:
            AddLazyEventTokens(*system, c.value);
            break;
        }
        EXPECT_EQ(*field, c.expected);
        EXPECT_EQ(system->isGameResourceChanged, c.changed);
        EXPECT_EQ(*counter, c.events);
        EXPECT_EQ(static_cast<int>(DialogNotEnoughController::requests.size()), c.dialogs);
        if (flag) {
            // A success of -1 expects the sentinel to have survived, 1 expects true and 0 expects
            // false. For example "diamond zero" has 0, so the flag must have dropped from true to
            // false.
            EXPECT_EQ(*flag, c.success < 0 ? sentinel : c.success == 1);
        }
        // Quiet grants raise only their quiet event.
        if (c.op == Op::GoldInvi) {
            EXPECT_EQ(gold, 0);
        }
        if (c.op == Op::CashInvi) {
            EXPECT_EQ(cash, 0);
        }
    }
}

// Follows the dialog through its whole cycle: opened by a failure, blocking while it shows, and
// opening again after Close.
TEST_F(KSystemCurrenciesTest, OverspendOpensTheDialogOnceWithWhatWasAsked)
{
    system->userData.gameMoney = 100;
    AddGameMoney(*system, -250, 0);
    ASSERT_EQ(DialogNotEnoughController::requests.size(), 1u);
    const auto& r = DialogNotEnoughController::requests[0];
    EXPECT_EQ(r.type, Money::GameMoney);
    // The request carries the full price that was asked, 250, and not the 150 missing from a
    // balance of 100.
    EXPECT_EQ(r.amount, 250);
    EXPECT_EQ(r.openFrom, 0);

    // While it shows, further failures open nothing and leave the success flag alone.
    system->isSpentGoldSuccess = true;
    // With no dialog showing, a gold overspend clears isSpentGoldSuccess, as the table above
    // expects. Here the cash dialog is still open, so the call returns without touching the flag
    // or adding a request.
    AddPayMoney(*system, -1);
    AddGameMoney(*system, -250);
    EXPECT_EQ(DialogNotEnoughController::requests.size(), 1u);
    EXPECT_TRUE(system->isSpentGoldSuccess);

    // Close ends the showing state but keeps the recorded requests, so the diamond request lands
    // at index 1 and the size becomes 2.
    DialogNotEnoughController::Close();
    AddDiamond(*system, -3);
    ASSERT_EQ(DialogNotEnoughController::requests.size(), 2u);
    EXPECT_EQ(DialogNotEnoughController::requests[1].type, Money::Diamond);
    EXPECT_EQ(DialogNotEnoughController::requests[1].amount, 3);
}

TEST_F(KSystemCurrenciesTest, SettersAndQuietDiamondGrant)
{
    system->gameMoney(-5); // not stored, the event still goes out
    EXPECT_EQ(system->gameMoney(), 0);
    EXPECT_EQ(cash, 1);
    // The extra true argument does not silence DiamondChange: the balance rises by 10 and the
    // event is still counted once.
    AddDiamond(*system, 10, true);
    EXPECT_EQ(system->Diamond(), 10);
    EXPECT_EQ(diamond, 1);
    // Cleared here because the earlier calls may have set it; the check below then shows that
    // storing tapjoyMoney does not mark the resources as changed.
    system->isGameResourceChanged = false;
    system->tapjoyMoney(42);
    EXPECT_EQ(system->tapjoyMoney(), 42);
    EXPECT_FALSE(system->isGameResourceChanged);
    // Raises the event by itself, with no change to the token balance.
    system->CallLazyEventTokensChange();
    EXPECT_EQ(tokens, 1);
}

TEST_F(KSystemCurrenciesTest, GiftCodesKeepTheNewestHundred)
{
    // Fills the list to exactly its limit, CODE0 being the oldest. The check that follows shows
    // that nothing is dropped at 100 entries.
    for (int i = 0; i < 100; ++i)
        AddUsedGiftCode(*system, "CODE" + std::to_string(i));
    EXPECT_TRUE(CheckUsedGiftCode(*system, "CODE0"));
    // The 101st code pushes out one entry, the oldest: CODE0 is forgotten and may pass as unused
    // again, CODE1 stays, and the size remains 100.
    AddUsedGiftCode(*system, "NEW");
    EXPECT_EQ(system->userData.usedGiftCode.size(), 100u);
    EXPECT_FALSE(CheckUsedGiftCode(*system, "CODE0"));
    EXPECT_TRUE(CheckUsedGiftCode(*system, "CODE1"));
    EXPECT_TRUE(CheckUsedGiftCode(*system, "NEW"));
    EXPECT_FALSE(CheckUsedGiftCode(*system, "new")); // exact match only
}

} // namespace
