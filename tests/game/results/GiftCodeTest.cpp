/*
 * Drives the gift code dialog against a scripted server and checks the code it sends, the gold it
 * grants, the message it shows and the lock that repeated failures bring. An answer is queued
 * first, then a code is redeemed, and two frames pass before results are read, since the reply
 * arrives on later frames. The fixture cases share one in-memory world apiece. The restart case
 * instead builds a fresh world for each run over one settings file, so only what reached that file
 * carries over.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/kvstore/SqliteKeyValueStore.h"
#include "game/profile/Currencies.h"
#include "game/profile/FBDecode.h"
#include "game/profile/FBEncode.h"
#include "game/results/GiftCodeEvent.h"
#include "game/server/HttpClient.h"
#include "tests/game/core/KSystemTestWorld.h"
#include "tests/game/server/ScriptedGameServer.h"

namespace {

class GiftCodeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        t.system->isDataLoadOK = true;
        t.system->userData.usedGiftCode.clear();
        // A non-zero start tells a grant from an overwrite: a reward of 5 must give 15, and a
        // refused code must leave 10.
        t.system->userData.payMoney = 10;
        t.system->enterGiftCodeFailed = 0;
        dialog = t.world.CreateObject("GiftCode")->AddComponent<GiftCodeEvent>();
    }

    // Builds a reply by field number: 0 holds success, 13 the reward type and 14 the amount. Type
    // 1 is gold in these tests, as it raises payMoney.
    static std::vector<uint8_t> Reply(int32_t success, int32_t type, int32_t amount)
    {
        FBEncode message;
        message.addInt(0, success);
        message.addInt(13, type);
        message.addInt(14, amount);
        return message.toByteArray();
    }
    void Answer(int32_t code, std::vector<uint8_t> reply) { server.Answer(code, std::move(reply)); }
    // Types a code; the server's answer comes on the next frames.
    void Redeem(const std::string& code)
    {
        dialog->Redeem(code);
        t.Frame();
        t.Frame();
    }
    // Decodes the newest request and reads the code from field 3. At least one request must have
    // been sent, because back() on an empty list is undefined.
    std::string SentCode() const
    {
        FBDecode sent;
        EXPECT_TRUE(sent.decode(std::span<const uint8_t>(server.sent().back().payload)));
        return sent.getString(3, "");
    }

    KSystemTestWorld t;
    // Built from t.world, so it must stay declared after t.
    ScriptedGameServer server{t.world};
    GiftCodeEvent* dialog = nullptr;
};

} // namespace

TEST_F(GiftCodeTest, CodesAreTrimmedAndCaseFoldedBeforeTheyAreCheckedSentAndRecorded)
{
    // Only the ends are trimmed: the space inside "a b" stays, while text of nothing but spaces
    // becomes empty.
    const std::pair<const char*, const char*> cases[] = {
        {"  Spring2026 ", "spring2026"}, {"\tABC\n", "abc"}, {"abc", "abc"}, {"   ", ""}, {"a b", "a b"}};
    for (const auto& [typed, code] : cases)
        EXPECT_EQ(GiftCodeEvent::NormaliseCode(typed), code) << typed;

    Answer(1, Reply(1, 1, 5));
    Redeem("  Spring2026 ");
    ASSERT_EQ(server.sent().size(), 1u);
    EXPECT_EQ(server.sent().back().cmd, 108);
    EXPECT_EQ(SentCode(), "spring2026");
    EXPECT_EQ(t.system->userData.payMoney, 15);
    EXPECT_TRUE(CheckUsedGiftCode(*t.system, "spring2026"));

    // The same code typed another way is the used code: refused without asking the server.
    Redeem("SPRING2026");
    EXPECT_EQ(server.sent().size(), 1u);
    EXPECT_EQ(dialog->lastMessage, 5090);
    EXPECT_EQ(t.system->userData.payMoney, 15);
    // Blank text sends nothing.
    Redeem("  ");
    EXPECT_EQ(server.sent().size(), 1u);
}

TEST_F(GiftCodeTest, RepliesAreBoundedAndFailuresLockTheDialog)
{
    struct Case
    {
        const char* what;
        int32_t code;
        std::vector<uint8_t> reply;
        int32_t gold;
        int32_t message;
    };
    // The largest int32 added to the 10 gold already held would overflow, so that row expects the
    // amount to be cut before it is added. The malformed bytes must end in the same message as a
    // plain refusal.
    const Case cases[] = {
        {"no answer", 902, {}, 10, 5639},
        {"refused", 1, Reply(0, 1, 5), 10, 5091},
        {"a huge amount is cut to the bound", 1, Reply(1, 1, 2147483647), 10 + GiftCodeEvent::kMaxRewardAmount, 5092},
        {"a malformed reply", 1, {0xff, 0x01}, 10, 5091},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t.system->userData.payMoney = 10;
        Answer(c.code, c.reply);
        // Each row needs its own code, since one redeemed earlier would be refused without a
        // request and the scripted answer would go unused.
        Redeem("code" + std::to_string(n++));
        EXPECT_EQ(t.system->userData.payMoney, c.gold);
        EXPECT_EQ(dialog->lastMessage, c.message);
    }

    // Five invalid codes lock the dialog for 30 minutes of the app-run clock.
    Answer(1, Reply(1, 1, -1));
    for (int i = 0; i < 5; ++i)
        Redeem("bad" + std::to_string(i));
    // Counted after the five tries, so the check holds however many of them reached the server.
    const size_t sent = server.sent().size();
    t.Frame();
    Redeem("another");
    EXPECT_EQ(server.sent().size(), sent);
    EXPECT_EQ(dialog->lastMessage, 5098);
    // The lock is 30 * 60 = 1800 seconds; 1801 lands just past it.
    t.Run(1801.0);
    Redeem("another");
    EXPECT_EQ(server.sent().size(), sent + 1);
}

// The lock after five invalid codes is on disk at once and holds across restarts for the rest of
// its 30 minutes of wall-clock time, on the settings file the game opens.
TEST(GiftCodeLockTest, FiveFailuresLockTheDialogAcrossARestartForThirtyMinutes)
{
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("gift-code-lock-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(file);
    const engine::DateTime start = engine::DateTime::FromCivil(2026, 3, 5, 12, 0, 0, 0, engine::DateTimeKind::Utc);
    // One run of the game, `minutes` after the failures, on the file; `body` plays it.
    auto run = [&](int32_t minutes, const std::function<void(KSystemTestWorld&, ScriptedGameServer&,
                                                             GiftCodeEvent&)>& body) {
        auto disk = engine::SqliteKeyValueStore::Open(file);
        ASSERT_TRUE(disk);
        KSystemTestWorld t;
        t.clock.SetUtcNow(start + engine::TimeSpan::FromMinutes(minutes));
        engine::ScopedKeyValueStoreOverride use(*disk);
        t.system->isDataLoadOK = true;
        // The first run finds no such key in the new file and skips loading; later runs must load
        // successfully.
        if (disk->HasKey("enterGiftCodeFailed")) {
            ASSERT_TRUE(t.system->LoadGameLocal());
        }
        ScriptedGameServer server{t.world};
        GiftCodeEvent* dialog = t.world.CreateObject("GiftCode")->AddComponent<GiftCodeEvent>();
        t.Frame();
        body(t, server, *dialog);
    };
    auto redeem = [](KSystemTestWorld& t, GiftCodeEvent& dialog, const std::string& code) {
        dialog.Redeem(code);
        t.Frame();
        t.Frame();
    };

    run(0, [&](KSystemTestWorld& t, ScriptedGameServer& server, GiftCodeEvent& dialog) {
        for (int i = 0; i < 5; ++i) {
            FBEncode invalid;
            invalid.addInt(0, 1);
            invalid.addInt(13, 1);
            invalid.addInt(14, -1);
            server.Answer(1, invalid.toByteArray());
            redeem(t, dialog, "bad" + std::to_string(i));
        }
        EXPECT_EQ(server.sent().size(), 5u);
        EXPECT_EQ(t.system->enterGiftCodeFailed, 5);
    }); // no save on the way out: what the failures wrote is all there is
    run(10, [&](KSystemTestWorld& t, ScriptedGameServer& server, GiftCodeEvent& dialog) {
        EXPECT_EQ(t.system->enterGiftCodeFailed, 5);
        // Ten of the 30 minutes have passed on the wall clock, so 20 * 60 = 1200 seconds must
        // remain on the new run's own clock, give or take 5.
        EXPECT_NEAR(t.system->realTimeLockGiftCode - engine::Time::realtimeSinceStartup(), 20.0 * 60.0, 5.0);
        redeem(t, dialog, "another");
        EXPECT_TRUE(server.sent().empty());
        EXPECT_EQ(dialog.lastMessage, 5098);
    });
    run(29, [&](KSystemTestWorld& t, ScriptedGameServer& server, GiftCodeEvent& dialog) {
        redeem(t, dialog, "another");
        EXPECT_TRUE(server.sent().empty());
        EXPECT_EQ(dialog.lastMessage, 5098);
    });
    // One minute past the lock the request goes out again, and the failure count must be 0 after
    // it, even though the reply is empty.
    run(31, [&](KSystemTestWorld& t, ScriptedGameServer& server, GiftCodeEvent& dialog) {
        server.Answer(1, {});
        redeem(t, dialog, "another");
        EXPECT_EQ(server.sent().size(), 1u);
        EXPECT_EQ(t.system->enterGiftCodeFailed, 0);
    });
    std::filesystem::remove(file);
}
