#include <gtest/gtest.h>

#include <string>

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
        t.system->userData.payMoney = 10;
        t.system->enterGiftCodeFailed = 0;
        dialog = t.world.CreateObject("GiftCode")->AddComponent<GiftCodeEvent>();
    }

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
    std::string SentCode() const
    {
        FBDecode sent;
        EXPECT_TRUE(sent.decode(std::span<const uint8_t>(server.sent().back().payload)));
        return sent.getString(3, "");
    }

    KSystemTestWorld t;
    ScriptedGameServer server{t.world};
    GiftCodeEvent* dialog = nullptr;
};

} // namespace

TEST_F(GiftCodeTest, CodesAreTrimmedAndCaseFoldedBeforeTheyAreCheckedSentAndRecorded)
{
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
        Redeem("code" + std::to_string(n++));
        EXPECT_EQ(t.system->userData.payMoney, c.gold);
        EXPECT_EQ(dialog->lastMessage, c.message);
    }

    // Five invalid codes lock the dialog for 30 minutes of the app-run clock.
    Answer(1, Reply(1, 1, -1));
    for (int i = 0; i < 5; ++i)
        Redeem("bad" + std::to_string(i));
    const size_t sent = server.sent().size();
    t.Frame();
    Redeem("another");
    EXPECT_EQ(server.sent().size(), sent);
    EXPECT_EQ(dialog->lastMessage, 5098);
    t.Run(1801.0);
    Redeem("another");
    EXPECT_EQ(server.sent().size(), sent + 1);
}
