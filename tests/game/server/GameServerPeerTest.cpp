// The game's server client against the local server peer over real HTTPS on the loopback
// address: every command's round trip, the result codes, refused frames, damaged replies and
// time-outs; then the network checks against the peer's status file.
#include <gtest/gtest.h>

#include <chrono>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/device/DeviceSettings.h"
#include "engine/log/Log.h"
#include "engine/net/CurlMultiTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/time/Clock.h"
#include "game/core/KSystem.h"
#include "game/profile/FBDecode.h"
#include "game/profile/FBEncode.h"
#include "game/profile/KXKeys.h"
#include "game/server/DeveloperAccounts.h"
#include "game/server/Fhash.h"
#include "game/server/HttpClient.h"
#include "game/server/KXCmd.h"
#include "game/server/NetworkCheck.h"
#include "game/server/NetworkInfos.h"
#include "peer/LocalServerPeer.h"
#include "peer/ProfileCopies.h"
#include "platform/games/AccountToken.h"

namespace {

namespace fs = std::filesystem;

// The cap is 65536 bytes and goes into the client's maxReplyBytes. The oversize fault further down
// sends 1048576 bytes, 16 times as much, so keep the cap well below that figure or the case no
// longer tests the limit.
constexpr uint64_t kReplyCap = 64u << 10;

// Takes ints so that the tables can mix decimal and hex values. Each one is cut to its low eight
// bits, so a value above 255 would wrap silently instead of failing.
std::vector<uint8_t> Bytes(std::initializer_list<int> values)
{
    std::vector<uint8_t> out;
    for (int v : values)
        out.push_back(static_cast<uint8_t>(v));
    return out;
}

// The peer on a free loopback port, the engine's HTTP client trusting its certificate, and the
// game's client on a world whose frames the test steps.
class GameServerPeer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The counter tells apart the tests of one process and the process id tells apart
        // processes running side by side, so no two fixtures share a data folder.
        static std::atomic<int> counter{0};
        folder_ = fs::path(::testing::TempDir()) / fmt::format("standpoint-server-{}-{}", ::getpid(), counter++);
        // Saved before the first ASSERT, because gtest runs TearDown even when SetUp fails
        // fatally, and TearDown reads all five entries. The order here must match the indices used
        // there.
        saved_ = {NetworkInfos::SERVER_LOGIC_DOMAIN_FINAL, NetworkInfos::SERVER_LOGIC_PORT_FINAL,
                  NetworkInfos::SERVER_MAIL_DOMAIN_FINAL, NetworkInfos::SERVER_MAIL_PORT_FINAL, NetworkInfos::CDN_HOST};
        reachability_ = engine::Device::Current().internetReachability;
        peer::PeerOptions options;
        options.dataFolder = folder_;
        options.memoryStore = true;
        // The peer gets the key as it stands now. A test that changes HASH_KEY_COMMAND afterwards
        // alters only the client's side, which is how the wrong-key test gets its frame refused.
        options.hashKey = Fhash::HASH_KEY_COMMAND;
        std::string error;
        ASSERT_TRUE(peer_.Start(options, error)) << error;
        // Must follow Start, which the address and the mail port are read after, and must come
        // before the settings below, which take their allowed prefixes from the roots it sets.
        ASSERT_TRUE(NetworkInfos::PointAt(peer_.url(), std::to_string(peer_.mailPort())));
        engine::HttpClientSettings settings;
        settings.allowedAddressPrefixes = {NetworkInfos::LogicRoot(), NetworkInfos::MailRoot(),
                                           NetworkInfos::CdnRoot()};
        settings.certificateAuthorityFile = peer_.certificateFile().string();
        settings.maxReplyBytes = kReplyCap;
        http_.SetSettings(settings);
        engine::HttpClient::SetCurrent(&http_);
        // Set by hand so that the tests do not depend on the machine's own network. With
        // NotReachable, SendCmd would answer CODE_NO_INTERNET at once and no request would reach
        // the peer.
        engine::Device::Current().internetReachability = engine::InternetReachability::ViaLocalArea;
        // The HTTP client moves on only when a test steps the world. It is given unscaled time, so
        // its time-outs still run when a test sets the time scale to zero.
        world_.AddHook(engine::World::Phase::FrameStart, [this] { http_.Update(world_.clock().UnscaledDeltaTime()); });
        client = world_.CreateObject("GameServerClient")->AddComponent<HttpClient>();
        ASSERT_EQ(HttpClient::instance(), client);
    }
    void TearDown() override
    {
        // The current client is a global pointer to a member of this fixture, so it is cleared
        // before the fixture is destroyed. The reachability and the server addresses are global
        // too and would otherwise leak into the next test.
        engine::HttpClient::SetCurrent(nullptr);
        engine::Device::Current().internetReachability = reachability_;
        NetworkInfos::SERVER_LOGIC_DOMAIN_FINAL = saved_[0];
        NetworkInfos::SERVER_LOGIC_PORT_FINAL = saved_[1];
        NetworkInfos::SERVER_MAIL_DOMAIN_FINAL = saved_[2];
        NetworkInfos::SERVER_MAIL_PORT_FINAL = saved_[3];
        NetworkInfos::CDN_HOST = saved_[4];
    }
    ~GameServerPeer() override
    {
        // The error_code overload reports a failed removal through its argument instead of
        // throwing, which matters inside a destructor.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // Replaces the whole scenario, so "{}" takes away an earlier fault. The ASSERT leaves only
    // this helper: a text that does not parse marks the test as failed, and the test body goes on
    // with the scenario set before.
    void UseScenario(const std::string& json)
    {
        peer::Scenario scenario;
        std::string error;
        ASSERT_TRUE(peer::Scenario::Parse(json, scenario, error)) << error;
        peer_.SetScenario(std::move(scenario));
    }

    // Steps frames of `dt` until `done` holds (bounded). Between frames it waits for socket
    // activity only, as a real frame would have had network time.
    bool RunUntil(const std::function<bool()>& done, double dt = 1.0 / 60.0, int maxFrames = 400)
    {
        // A frame is stepped before the condition is looked at, so at least one frame passes even
        // if it already holds. The default budget is 400 frames of 1/60 s, about 6.7 s of frame
        // time. That is less than the 15 s time-out checked below, so a hanging command makes this
        // return false unless the test shortens the wait or passes a longer step.
        for (int i = 0; i < maxFrames; ++i) {
            world_.Step(dt);
            if (done())
                return true;
            transport_.WaitForActivityForTesting(20);
        }
        // Looks once more after the last wait. A condition that is always false turns the helper
        // into a way to let a fixed number of frames pass.
        return done();
    }

    // The code stays empty until the callback has run, which lets a test tell "not answered yet"
    // from every result code. The reply is empty for failures.
    struct Result
    {
        std::optional<int32_t> code;
        std::vector<uint8_t> reply;
        FBDecode Decoded() const
        {
            FBDecode decoded;
            // A reply that cannot be decoded marks the test as failed but does not stop it, so the
            // getters chained behind this call still run.
            EXPECT_TRUE(decoded.decode(std::span<const uint8_t>(reply)));
            return decoded;
        }
    };
    // The callback keeps a reference to the result, so the result has to stay in place until the
    // answer has come. A second call for the same send is reported as a failure.
    HttpClient::Answer Into(Result& result)
    {
        return [&result](int32_t code, const std::vector<uint8_t>& reply) {
            EXPECT_FALSE(result.code.has_value()) << "a callback runs once";
            result.code = code;
            result.reply = reply;
        };
    }
    // Makes the asynchronous send look synchronous by stepping frames until the callback has run.
    // Passing nullopt sends a frame with a zero hash, while an empty vector is still hashed; the
    // frame test shows the difference.
    Result Send(int32_t cmd, std::optional<std::vector<uint8_t>> payload)
    {
        Result result;
        client->SendCmd(cmd, std::move(payload), Into(result));
        EXPECT_TRUE(RunUntil([&] { return result.code.has_value(); })) << "command " << cmd;
        return result;
    }
    // Lets a test write a payload as one expression: the lambda fills the encoder and the finished
    // bytes come back.
    static std::vector<uint8_t> Message(const std::function<void(FBEncode&)>& fill)
    {
        FBEncode message;
        fill(message);
        return message.toByteArray();
    }
    // Returns a copy of the newest entry in the peer's request log, or nullopt if nothing has
    // arrived. Its status and note tell why the peer refused or damaged a request, which the
    // client's plain CODE_ERROR does not.
    std::optional<peer::LocalServerPeer::Seen> LastSeen() const
    {
        const auto seen = peer_.requests();
        if (seen.empty())
            return std::nullopt;
        return seen.back();
    }

    // The order of these members matters. http_ is built on transport_, and destruction runs
    // backwards: the world with its frame hook goes first, then the HTTP client, then the
    // transport, and the peer last.
    peer::LocalServerPeer peer_;
    engine::CurlMultiTransport transport_;
    engine::HttpClient http_{transport_};
    engine::World world_;
    // Points at a component created on an object of world_; the fixture does not delete it.
    HttpClient* client = nullptr;

private:
    fs::path folder_;
    std::vector<std::string> saved_;
    engine::InternetReachability reachability_{};
};

} // namespace

TEST(Fhash, MatchesTheServersSigned32BitArithmetic)
{
    // Worked out independently with signed 32-bit arithmetic (wrapping sums, sign-copying right
    // shifts); they cover every tail length, bytes of 0x80 and more, and negative states.
    struct Case
    {
        std::vector<uint8_t> data;
        int32_t key;
        int32_t hash;
    };
    // Gives the 37 bytes 0, 7, 14 up to 252. The last 18 of them, from 133 on, have the top bit
    // set.
    std::vector<uint8_t> every7th;
    for (int b = 0; b < 256; b += 7)
        every7th.push_back(static_cast<uint8_t>(b));
    const std::string hello = "hello, zombies";
    const std::vector<uint8_t> helloBytes(hello.begin(), hello.end());
    // Each row is data, key and expected hash. No data under key 0 gives 0, but no data under key
    // 1264076849 gives 652525781, so the key counts even when there is nothing to hash.
    const Case cases[] = {
        {{}, 0, 0},
        {Bytes({1}), 0, -1703496911},
        {Bytes({1, 2}), 0, -1571856044},
        {Bytes({1, 2, 3}), 0, 1347611646},
        {Bytes({1, 2, 3, 4}), 0, -1343259373},
        {Bytes({0xff, 0x80, 0xfe, 0x81, 0x90}), 0, -541489737},
        {every7th, 0, -1072261798},
        {{}, 1264076849, 652525781},
        {Bytes({1, 2, 3}), 1264076849, -2089482572},
        {Bytes({0xff, 0x80, 0xfe, 0x81, 0x90}), 1264076849, 826325220},
        {helloBytes, 1264076849, -1603391450},
        {Bytes({1}), -7, -1089494283},
        {Bytes({1, 2, 3, 4}), -7, -1708173815},
        {every7th, -7, -209693208},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fhash::hash(c.data, c.key), c.hash) << c.data.size() << " bytes, key " << c.key;
}

TEST(HttpClientFrame, CarriesTheIdTheHashAndThePayloadMostSignificantByteFirst)
{
    // This test has no fixture to put the global key back, so it does so itself. The checks in
    // between are EXPECTs, which do not return early, so the line that restores the key is always
    // reached.
    const int32_t saved = Fhash::HASH_KEY_COMMAND;
    // The same key as in the table above, so the hashes expected here can be looked up in its
    // rows.
    Fhash::HASH_KEY_COMMAND = 1264076849;
    // No payload: the id and four zero bytes.
    EXPECT_EQ(HttpClient::BuildFrame(101, std::nullopt), Bytes({0, 0, 0, 101, 0, 0, 0, 0}));
    // A present but empty payload still has its hash (652525781 = 0x26E4C0D5).
    EXPECT_EQ(HttpClient::BuildFrame(-2, std::vector<uint8_t>{}),
              Bytes({0xff, 0xff, 0xff, 0xfe, 0x26, 0xe4, 0xc0, 0xd5}));
    // 826325220 = 0x3140B8E4, then the payload as it is.
    EXPECT_EQ(HttpClient::BuildFrame(0x01020304, Bytes({0xff, 0x80, 0xfe, 0x81, 0x90})),
              Bytes({1, 2, 3, 4, 0x31, 0x40, 0xb8, 0xe4, 0xff, 0x80, 0xfe, 0x81, 0x90}));
    Fhash::HASH_KEY_COMMAND = saved;
    // An empty path adds no slash behind the port; a given one is joined with a single slash.
    EXPECT_EQ(HttpClient::GetRequestAPI("game.example.com", "8000", ""), "https://game.example.com:8000");
    EXPECT_EQ(HttpClient::GetRequestAPI("game.example.com", "8001", "mail"), "https://game.example.com:8001/mail");
}

TEST_F(GameServerPeer, EveryCommandRoundTripsAndThePeerKeepsWhatItMust)
{
    // A fixed server time lets the replies be compared as plain text. The A/B groups are listed by
    // slot, and "spring" is the one gift code the peer knows.
    UseScenario(R"({"serverTime": "2026/12/29 07:00:00", "abGroups": ["A", "A", "B"],
                    "redeemCodes": {"spring": {"type": 1, "amount": 5, "name": "Spring gold"}}})");
    const auto account = [](const std::string& id) { return Message([&](FBEncode& m) { m.addString(1, id); }); };
    // The server copy is asked for with the games service's token of the account.
    const std::string signingKey = peer::DefaultAccountKey();
    ASSERT_FALSE(signingKey.empty());
    // Key 1 names the account and key 3 carries a token signed for that same id with a time 600
    // past now. The id in both places has to be kept the same when this is changed.
    const auto signedAccount = [&](const std::string& id) {
        return Message([&](FBEncode& m) {
            m.addString(1, id);
            m.addString(3, platform::AccountToken::Sign(signingKey, id, platform::AccountToken::Now() + 600));
        });
    };
    // The default of -99 keeps a reply without key 0 apart from the real answers 0 and 1.
    const auto key0 = [](const Result& r) { return r.Decoded().getInt(0, -99); };

    Result time = Send(KXCmd::KX_CMD_GET_SERVER_TIME, std::nullopt);
    ASSERT_EQ(time.code, 1);
    EXPECT_EQ(time.Decoded().getString(3, ""), "2026/12/29 07:00:00");
    Result config = Send(KXCmd::KX_CMD_CHECK_SERVER_CONFIG, Message([](FBEncode& m) {
                             m.addInt(7, 1);
                             m.addString(5, "ANDROID");
                         }));
    EXPECT_EQ(config.Decoded().getString(4, ""), "2026/12/29 07:00:00");

    // The server copy: none, saved, asked for, loaded, deleted with the account.
    EXPECT_EQ(key0(Send(KXCmd::KX_CMD_ASK_USER_DATA_IS_VISIBLE, signedAccount("gg-1"))), 0);
    // The level and the two money values come back below in the visibility answer as 12, 34 and
    // 56. The text with quotes and an SQL statement checks that the store treats a profile as data
    // and returns it unchanged.
    const std::vector<uint8_t> blob = Message([](FBEncode& m) {
        m.addInt(KXKeys::KX_USERDATA_KEY_LEVEL, 12);
        m.addInt(KXKeys::KX_USERDATA_KEY_PAYMONEY, 34);
        m.addInt(KXKeys::KX_USERDATA_KEY_GAMEMONEY, 56);
        m.addString(KXKeys::KX_USERDATA_KEY_PAYMONEY + 100, "it's o'clock; DROP TABLE profiles");
    });
    // The account id holds quotes and an OR clause. Pasted into a query as text, it could match
    // other rows; the check for plain gg-1 that follows shows that the save stayed with this id
    // alone.
    EXPECT_EQ(key0(Send(KXCmd::KX_CMD_SAVE_USER_DATA, Message([&](FBEncode& m) {
                            m.addString(1, "gg-1' OR '1'='1");
                            m.addBinary(2, blob);
                            m.addString(3, platform::AccountToken::Sign(signingKey, "gg-1' OR '1'='1",
                                                                        platform::AccountToken::Now() + 600));
                        }))),
              1);
    EXPECT_EQ(key0(Send(KXCmd::KX_CMD_ASK_USER_DATA_IS_VISIBLE, signedAccount("gg-1"))), 0) << "another account";
    FBDecode visible = Send(KXCmd::KX_CMD_ASK_USER_DATA_IS_VISIBLE, signedAccount("gg-1' OR '1'='1")).Decoded();
    EXPECT_EQ(visible.getInt(0, -1), 1);
    // The question about visibility returns a summary of the saved blob: the level under key 2 and
    // the two money values under keys 9 and 10.
    EXPECT_EQ(visible.getInt(2, -1), 12);
    EXPECT_EQ(visible.getInt(9, -1), 34);
    EXPECT_EQ(visible.getInt(10, -1), 56);
    FBDecode loaded = Send(KXCmd::KX_CMD_LOAD_USER_DATA, signedAccount("gg-1' OR '1'='1")).Decoded();
    EXPECT_EQ(loaded.getInt(0, -1), 1);
    // A missing binary comes back as a null pointer, so this has to be an ASSERT: the next line
    // dereferences it.
    ASSERT_NE(loaded.getBinary(1), nullptr);
    EXPECT_EQ(*loaded.getBinary(1), blob);
    // A blob that is no message is not kept.
    EXPECT_EQ(key0(Send(KXCmd::KX_CMD_SAVE_USER_DATA, Message([&](FBEncode& m) {
                            m.addString(1, "gg-2");
                            m.addBinary(2, Bytes({0xff, 0x01}));
                            m.addString(3, platform::AccountToken::Sign(signingKey, "gg-2",
                                                                        platform::AccountToken::Now() + 600));
                        }))),
              0);
    // Loading confirms that the refused save left nothing behind for this account.
    EXPECT_EQ(key0(Send(KXCmd::KX_CMD_LOAD_USER_DATA, signedAccount("gg-2"))), 0);

    // A/B groups: the i-th missing slot's group under key i + 2.
    FBDecode groups = Send(KXCmd::KX_CMD_ASK_AB_TYPE, Message([](FBEncode& m) { m.addString(4, "1;2;"); })).Decoded();
    // Slots count from 0 in the scenario's A, A, B. The request names slots 1 and 2, so the first
    // answer, under key 2, is slot 1's "A" and the second, under key 3, is slot 2's "B".
    EXPECT_EQ(groups.getString(2, ""), "A");
    EXPECT_EQ(groups.getString(3, ""), "B");

    // Invitations are counted until asked for.
    EXPECT_EQ(key0(Send(KXCmd::KX_CMD_REGISTER_SMART_INVITE, account("friend-9"))), 1);
    EXPECT_EQ(key0(Send(KXCmd::KX_CMD_REGISTER_SMART_INVITE, account("friend-9"))), 1);
    // Two registrations give a count of 2, and asking resets it, so the same question right after
    // gives 0.
    EXPECT_EQ(Send(KXCmd::KX_CMD_ASK_SMART_INVITE, account("friend-9")).Decoded().getInt(2, -1), 2);
    EXPECT_EQ(Send(KXCmd::KX_CMD_ASK_SMART_INVITE, account("friend-9")).Decoded().getInt(2, -1), 0);

    // A gift code pays once.
    const auto code = [](const char* text) {
        return Message([&](FBEncode& m) {
            m.addString(3, text);
            m.addString(5, "ANDROID");
        });
    };
    FBDecode gift = Send(KXCmd::KX_CMD_CHECK_REDEEM_CODE, code("spring")).Decoded();
    EXPECT_EQ(gift.getInt(0, -1), 1);
    EXPECT_EQ(gift.getInt(13, -1), 1);
    EXPECT_EQ(gift.getInt(14, -1), 5);
    EXPECT_EQ(gift.getString(15, ""), "Spring gold");
    // A code already used is marked by an amount of -1 under key 14. The default is 0 here so that
    // a missing key cannot pass for it. An unknown code answers 0 under key 0 instead.
    EXPECT_EQ(Send(KXCmd::KX_CMD_CHECK_REDEEM_CODE, code("spring")).Decoded().getInt(14, 0), -1);
    EXPECT_EQ(key0(Send(KXCmd::KX_CMD_CHECK_REDEEM_CODE, code("autumn"))), 0);

    EXPECT_EQ(key0(Send(KXCmd::KX_CMD_FB_INSTALL_LOGGER, std::nullopt)), 1);
    EXPECT_EQ(key0(Send(KXCmd::KX_CMD_DELETE_ACCOUNT, signedAccount("gg-1' OR '1'='1"))), 1);
    EXPECT_EQ(key0(Send(KXCmd::KX_CMD_ASK_USER_DATA_IS_VISIBLE, signedAccount("gg-1' OR '1'='1"))), 0);

    // The mail is never a command; a command the server does not know is refused.
    EXPECT_EQ(Send(KXCmd::KX_CMD_SEND_MAIL_FEEDBACK, std::nullopt).code, HttpClient::CODE_ERROR);
    ASSERT_TRUE(LastSeen());
    EXPECT_EQ(LastSeen()->status, 400);
    EXPECT_EQ(LastSeen()->note, "unknown command");
    // Only the refused mail command counts as a failure. The earlier answers with 0 under key 0
    // were complete round trips, for which the client reports success.
    EXPECT_EQ(client->failedCount, 1);
}

TEST_F(GameServerPeer, WithoutInternetTheAnswerComesBeforeTheSendReturnsAndNothingLeaves)
{
    engine::Device::Current().internetReachability = engine::InternetReachability::NotReachable;
    Result result;
    // The callback runs inside this call, so the result is checked without stepping a single
    // frame.
    client->SendCmd(KXCmd::KX_CMD_CHECK_SERVER_CONFIG, std::nullopt, Into(result));
    EXPECT_EQ(result.code, HttpClient::CODE_NO_INTERNET);
    EXPECT_TRUE(result.reply.empty());
    // The mails are kept for later, not answered.
    std::optional<int32_t> mail;
    client->RequestSentEmail("words#Level: 1", [&](int32_t code, const nlohmann::json*) { mail = code; });
    client->RequestSentEmail("no callback");
    // Lets five frames pass, to show that neither the command nor the mails go out later. The
    // returned false is expected and ignored.
    RunUntil([] { return false; }, 1.0 / 60.0, 5);
    EXPECT_FALSE(mail.has_value());
    EXPECT_TRUE(peer_.requests().empty());
    EXPECT_TRUE(peer_.store().Mails().empty());
}

// A mail that cannot go is sent again while the game runs, each time later, and reaches the
// receiver once it can.
TEST_F(GameServerPeer, AKeptMailIsSentAgainUntilTheReceiverTakesIt)
{
    engine::Device::Current().internetReachability = engine::InternetReachability::NotReachable;
    std::optional<int32_t> mail;
    client->RequestSentEmail("first#Level: 1", [&](int32_t code, const nlohmann::json*) { mail = code; });
    EXPECT_EQ(client->pendingMails.size(), 1u);
    EXPECT_EQ(client->mailRetryDelay, HttpClient::kRetryFirstSeconds);
    // Still offline at the next try: the wait doubles.
    RunUntil([&] { return client->mailRetryDelay > HttpClient::kRetryFirstSeconds; }, 0.5, 20);
    // RunUntil stops at the first frame in which the delay has grown, so exactly one doubling is
    // seen here.
    EXPECT_EQ(client->mailRetryDelay, 2 * HttpClient::kRetryFirstSeconds);
    EXPECT_TRUE(peer_.requests().empty());
    EXPECT_FALSE(mail.has_value());
    // A mail written meanwhile waits behind the first, and the wait stays as it was.
    std::optional<int32_t> second;
    client->RequestSentEmail("second#Level: 1", [&](int32_t code, const nlohmann::json*) { second = code; });
    EXPECT_EQ(client->pendingMails.size(), 2u);
    EXPECT_EQ(client->mailRetryDelay, 2 * HttpClient::kRetryFirstSeconds);

    engine::Device::Current().internetReachability = engine::InternetReachability::ViaLocalArea;
    // Gives up to 120 frames of 0.5 s, 60 s of frame time, since the doubled wait has to run out
    // before the mails go.
    ASSERT_TRUE(RunUntil([&] { return mail.has_value() && second.has_value(); }, 0.5, 120));
    EXPECT_EQ(mail, HttpClient::CODE_SUCCESS);
    EXPECT_EQ(second, HttpClient::CODE_SUCCESS);
    // Both mails arrive exactly once and in the order they were written.
    ASSERT_EQ(peer_.store().Mails().size(), 2u);
    EXPECT_EQ(peer_.store().Mails()[0], "first#Level: 1");
    EXPECT_EQ(peer_.store().Mails()[1], "second#Level: 1");
    EXPECT_TRUE(client->pendingMails.empty());
}

// A route that takes the request and never answers ends on the wall clock even when the frames
// carry no time at all, and the next command is answered.
TEST_F(GameServerPeer, AHangingRouteFailsAtTheRealTimeLimit)
{
    UseScenario(R"({"routes": {"101": {"fault": {"kind": "hang"}}}})");
    // Shortens the limit for this test only, as the client is created anew for each one.
    client->waitTime = 0.5f;
    Result hung;
    const auto start = std::chrono::steady_clock::now();
    client->SendCmd(KXCmd::KX_CMD_CHECK_SERVER_CONFIG, std::nullopt, Into(hung));
    // With frames of 0.0 s no frame time ever adds up, so only the wall clock can end this
    // request.
    ASSERT_TRUE(RunUntil([&] { return hung.code.has_value(); }, 0.0, 400));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(hung.code, HttpClient::CODE_ERROR);
    // The lower bound sits just under the 0.5 s limit and shows that the request was not dropped
    // at once. The upper bound leaves room for a slow machine.
    EXPECT_GE(seconds, 0.45);
    EXPECT_LT(seconds, 3.0);
    EXPECT_EQ(client->timedOutCount, 1);
    UseScenario("{}");
    EXPECT_EQ(Send(KXCmd::KX_CMD_GET_SERVER_TIME, std::nullopt).code, HttpClient::CODE_SUCCESS);
}

TEST_F(GameServerPeer, RefusedFramesAndDamagedRepliesAreFailures)
{
    // A frame hashed with another key is refused by the peer, which never reads its payload.
    const int32_t key = Fhash::HASH_KEY_COMMAND;
    // The key is changed only around the send. SendCmd hashes the frame before it returns, so the
    // right key can be put back before any frame is stepped.
    Fhash::HASH_KEY_COMMAND = key + 1;
    Result wrongKey;
    client->SendCmd(KXCmd::KX_CMD_CHECK_SERVER_CONFIG, Message([](FBEncode& m) { m.addInt(7, 1); }), Into(wrongKey));
    Fhash::HASH_KEY_COMMAND = key;
    ASSERT_TRUE(RunUntil([&] { return wrongKey.code.has_value(); }));
    EXPECT_EQ(wrongKey.code, HttpClient::CODE_ERROR);
    ASSERT_TRUE(LastSeen());
    EXPECT_EQ(LastSeen()->status, 400);
    EXPECT_EQ(LastSeen()->note, "bad hash");
    // A payload with its right hash that is no message is refused too.
    EXPECT_EQ(Send(KXCmd::KX_CMD_CHECK_SERVER_CONFIG, Bytes({0xff, 0x01})).code, HttpClient::CODE_ERROR);
    EXPECT_EQ(LastSeen()->note, "the payload is not a message");

    struct Case
    {
        const char* fault;
        const char* note;
    };
    // Each row pairs a fault for the peer with the note it logs when it applies it. Comparing the
    // note proves that the intended fault was played, since all four look the same to the caller.
    const Case cases[] = {
        {R"({"kind": "fail", "status": 500})", "failed with 500"},
        {R"({"kind": "cut"})", "cut short"},
        {R"({"kind": "oversize", "bytes": 1048576})", "oversized (1048576 bytes)"},
        {R"({"kind": "badHash"})", "bad reply hash"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // Doubled braces are fmt's way to write a single one, and the lone pair takes the fault.
        // For the cut case this gives {"routes": {"101": {"fault": {"kind": "cut"}}}}.
        UseScenario(fmt::format(R"({{"routes": {{"101": {{"fault": {}}}}}}})", c.fault));
        const Result damaged = Send(KXCmd::KX_CMD_CHECK_SERVER_CONFIG, std::nullopt);
        EXPECT_EQ(damaged.code, HttpClient::CODE_ERROR);
        EXPECT_TRUE(damaged.reply.empty());
        ASSERT_TRUE(LastSeen());
        EXPECT_EQ(LastSeen()->note, c.note);
        // The same command answers again once the fault is gone.
        UseScenario("{}");
        EXPECT_EQ(Send(KXCmd::KX_CMD_CHECK_SERVER_CONFIG, std::nullopt).code, HttpClient::CODE_SUCCESS);
    }
}

TEST_F(GameServerPeer, EachRequestTimesOutOnItsOwnRealTimeWhileOthersGoOn)
{
    UseScenario(R"({"routes": {"101": {"fault": {"kind": "hang"}}}})");
    // The game clock stands still (a pause screen): the time-out runs on real time all the same.
    world_.clock().SetTimeScale(0.0);
    // Adds up the unscaled time stepped by the lambda below, which is the time the HTTP client
    // counts against its limit.
    double now = 0.0;
    const double dt = 0.5;
    Result first, second, quick;
    std::optional<double> firstAt, secondAt;
    client->SendCmd(KXCmd::KX_CMD_CHECK_SERVER_CONFIG, std::nullopt, Into(first));
    // Steps in halves of a second up to the given moment and notes the first frame in which each
    // answer is seen. The small tolerance keeps rounding from adding a frame.
    const auto step = [&](double until) {
        while (now < until - 1e-9) {
            world_.Step(dt);
            now += dt;
            if (first.code && !firstAt)
                firstAt = now;
            if (second.code && !secondAt)
                secondAt = now;
            transport_.WaitForActivityForTesting(5);
        }
    };
    step(10.0);
    EXPECT_FALSE(first.code.has_value());
    // A second hanging request 10 s later, and one that is answered meanwhile.
    client->SendCmd(KXCmd::KX_CMD_CHECK_SERVER_CONFIG, std::nullopt, Into(second));
    client->SendCmd(KXCmd::KX_CMD_GET_SERVER_TIME, std::nullopt, Into(quick));
    // Steps with 0.0 s so that the quick answer uses up no time. Otherwise the sum in now would
    // fall behind what the client has counted and the moments checked below would be off.
    ASSERT_TRUE(RunUntil([&] { return quick.code.has_value(); }, 0.0));
    EXPECT_EQ(quick.code, HttpClient::CODE_SUCCESS);
    EXPECT_FALSE(first.code.has_value());
    step(30.0);
    EXPECT_EQ(first.code, HttpClient::CODE_ERROR);
    EXPECT_EQ(second.code, HttpClient::CODE_ERROR);
    // 15 s after each one's own send, not after the latest send.
    ASSERT_TRUE(firstAt && secondAt);
    // The first request left at 0 s and ends at 15 s; the second left at 10 s and ends at 25 s. A
    // single timer restarted by each send would have ended both at 25 s.
    EXPECT_DOUBLE_EQ(*firstAt, 15.0);
    EXPECT_DOUBLE_EQ(*secondAt, 25.0);
    EXPECT_EQ(client->timedOutCount, 2);
}

TEST_F(GameServerPeer, APeerGivenAClockTellsItsTimeInItsZoneAndFollowsTheClockWhenItMoves)
{
    // A peer on a clock of its own, as the program gives the embedded one its wall clock.
    engine::ManualClockSource clock(engine::DateTime::FromCivil(2027, 3, 1, 22, 30, 0, 0, engine::DateTimeKind::Utc));
    const fs::path folder = fs::path(::testing::TempDir()) / fmt::format("standpoint-clocked-{}", ::getpid());
    // Declared after the clock it is given a pointer to, so it is destroyed before that clock.
    peer::LocalServerPeer clocked;
    peer::PeerOptions options;
    options.dataFolder = folder;
    options.memoryStore = true;
    options.hashKey = Fhash::HASH_KEY_COMMAND;
    options.clock = &clock;
    std::string error;
    ASSERT_TRUE(clocked.Start(options, error)) << error;
    ASSERT_TRUE(NetworkInfos::PointAt(clocked.url(), std::to_string(clocked.mailPort())));
    // Starts from the fixture's settings, which keeps the reply cap, and swaps the allowed address
    // and the certificate for those of the second peer. TearDown puts the server addresses back.
    engine::HttpClientSettings settings = http_.settings();
    settings.allowedAddressPrefixes = {NetworkInfos::LogicRoot()};
    settings.certificateAuthorityFile = clocked.certificateFile().string();
    http_.SetSettings(settings);

    // 22:30 UTC is 05:30 of the next day in the server's zone, UTC+7.
    EXPECT_EQ(Send(KXCmd::KX_CMD_GET_SERVER_TIME, std::nullopt).Decoded().getString(3, ""), "2027/03/02 05:30:00");
    clock.Advance(engine::TimeSpan::FromHours(24));
    EXPECT_EQ(Send(KXCmd::KX_CMD_GET_SERVER_TIME, std::nullopt).Decoded().getString(3, ""), "2027/03/03 05:30:00");
    // Connections kept open to this peer are closed before it stops, and it stops before its
    // folder is removed.
    transport_.CloseIdleConnections();
    clocked.Stop();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

TEST_F(GameServerPeer, TheFeedbackMailReachesTheMailReceiver)
{
    std::optional<int32_t> code;
    bool gotJson = false;
    // The parts between the # signs are the client's own layout. The receiver stores the text as
    // one piece, as the last check shows.
    client->RequestSentEmail("Great game#Level: 7;Golds: 1;Cashes: 2#model; RAM:1024#dev-7#na",
                             [&](int32_t c, const nlohmann::json* node) {
                                 code = c;
                                 gotJson = node != nullptr;
                             });
    ASSERT_TRUE(RunUntil([&] { return code.has_value(); }));
    EXPECT_EQ(code, HttpClient::CODE_SUCCESS);
    EXPECT_TRUE(gotJson);
    ASSERT_EQ(peer_.store().Mails().size(), 1u);
    EXPECT_EQ(peer_.store().Mails()[0], "Great game#Level: 7;Golds: 1;Cashes: 2#model; RAM:1024#dev-7#na");
}

TEST_F(GameServerPeer, QueuedCommandsLeaveOnePerFrame)
{
    std::vector<int32_t> answered;
    // The command is captured by value because the loop variable changes; the list is captured by
    // reference and outlives both answers. Only code 1 adds an entry, so a failed command leaves
    // the wait below unfinished.
    for (int32_t cmd : {KXCmd::KX_CMD_GET_SERVER_TIME, KXCmd::KX_CMD_CHECK_SERVER_CONFIG})
        client->PushCmd(cmd, std::nullopt, [&answered, cmd](int32_t code, const std::vector<uint8_t>&) {
            if (code == 1)
                answered.push_back(cmd);
        });
    world_.Step(1.0 / 60.0);
    // One frame takes one command out of the queue, which leaves the other of the two.
    EXPECT_EQ(client->poolCmds.size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return answered.size() == 2; }));
    EXPECT_TRUE(client->poolCmds.empty());
}

// ---- network checks against the status file ---------------------------------------------------

class NetworkChecks : public GameServerPeer
{
protected:
    void SetUp() override
    {
        // The base goes first: it points the addresses at the peer and installs the HTTP client
        // that the checks use.
        GameServerPeer::SetUp();
        system = world_.CreateObject("KSystem")->AddComponent<KSystem>();
        system->enabled(false);
    }
    KSystem* system = nullptr;
};

TEST_F(NetworkChecks, OnlyAnAliveStatusFileMakesTheServersReachable)
{
    struct Case
    {
        const char* scenario;
        bool available;
        double seconds; // frame time the check may take
    };
    // The status text has to contain "alive" in lower case: it is found inside a longer sentence,
    // while "Alive" does not count. A null status and a 503 both mean offline.
    const Case cases[] = {
        {R"({"status": "all systems alive and well"})", true, 1.0},
        {R"({"status": "Alive"})", false, 1.0},
        {R"({"status": null})", false, 1.0},
        {R"({"routes": {"status": {"fault": {"kind": "fail", "status": 503}}}})", false, 1.0},
        // Silent: after 10 s it is given up, and a silent server is not a reachable one.
        {R"({"routes": {"status": {"fault": {"kind": "hang"}}}})", false, 11.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        UseScenario(c.scenario);
        // Starts from the opposite of the expected outcome, so the case passes only if the check
        // really writes the flag.
        system->isNetworkAvailable(!c.available);
        system->userData.abTestingManager = ABTestingManager{};
        system->StartRoutine(CheckInternetConnection(*system));
        EXPECT_TRUE(system->waitForCheckingInternet);
        // Up to 200 frames of 0.25 s, 50 s of frame time, so the silent case can reach its 10 s
        // limit.
        ASSERT_TRUE(RunUntil([&] { return !system->waitForCheckingInternet; }, 0.25, 200));
        EXPECT_EQ(system->isNetworkAvailable(), c.available);
        EXPECT_EQ(getNetworkStatus(*system), c.available ? "ONLINE" : "OFFLINE");
        // The A/B groups start on every outcome.
        EXPECT_TRUE(system->userData.abTestingManager.isInit);

        std::optional<bool> quick;
        // The quick check reports through its callback, and the stored flag must agree with the
        // full check afterwards.
        QuickCheckNetworkShell(*system, [&](bool alive) { quick = alive; });
        ASSERT_TRUE(RunUntil([&] { return quick.has_value(); }, 0.25, 200));
        EXPECT_EQ(*quick, c.available);
        EXPECT_EQ(system->isNetworkAvailable(), c.available);
    }
    // A check that passed does not count while the device is offline, and an offline device
    // sends no check at all.
    UseScenario("{}");
    const std::size_t before = peer_.requests().size();
    engine::Device::Current().internetReachability = engine::InternetReachability::NotReachable;
    EXPECT_FALSE(system->isNetworkAvailable());
    std::optional<bool> offline;
    QuickCheckNetworkShell(*system, [&](bool alive) { offline = alive; });
    ASSERT_TRUE(RunUntil([&] { return offline.has_value(); }));
    EXPECT_FALSE(*offline);
    // The request count from before going offline has not moved, so the answer came without asking
    // the peer.
    EXPECT_EQ(peer_.requests().size(), before);
}

TEST(DeveloperAccounts, OnlyAWholeEntryCountsAndOnlyInADeveloperBuild)
{
    struct Case
    {
        const char* list;
        const char* user;
        bool developerBuild;
        bool allowed;
    };
    // Entries are split at commas and semicolons, and the space before "tester" is not part of the
    // name. "dev-2" is only the start of "dev-22", and "1,dev" runs across two entries; a plain
    // text search would accept both, and the empty name too.
    const Case cases[] = {
        {"dev-1,dev-22; tester", "dev-22", true, true},
        {"dev-1,dev-22; tester", "tester", true, true},
        {"dev-1,dev-22; tester", "dev-2", true, false}, // inside an entry
        {"dev-1,dev-22; tester", "1,dev", true, false}, // inside the text
        {"dev-1,dev-22; tester", "", true, false},
        {"dev-1,dev-22; tester", "dev-22", false, false}, // a release build
        {"", "dev-1", true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsDeveloperAccount(c.list, c.user, c.developerBuild), c.allowed)
            << c.list << " / " << c.user << " / " << c.developerBuild;
}
