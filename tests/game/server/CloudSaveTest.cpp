// The profile's server copy against the local server peer: what the client sends and refuses to
// send, what the peer keeps and refuses, and what a load applies.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/profile/FBDecode.h"
#include "game/profile/FBEncode.h"
#include "game/profile/KXKeys.h"
#include "game/server/HttpClient.h"
#include "game/server/KClient.h"
#include "game/server/KXCmd.h"
#include "game/server/ServerProfileCopy.h"
#include "peer/ProfileCopies.h"
#include "peer/Scenario.h"
#include "platform/games/AccountToken.h"
#include "platform/games/GamesService.h"
#include "tests/game/server/LivePeer.h"

#include <sqlite3.h>

namespace {

class CloudSave : public LivePeer
{
protected:
    void SetUp() override
    {
        LivePeer::SetUp();
        key_ = peer::DefaultAccountKey();
        ASSERT_FALSE(key_.empty());
        games_.SetSigningKey(key_);
        kclient = system->gameObject()->AddComponent<KClient>();
        system->client = kclient;
        ASSERT_EQ(KSystem::instance(), system);
    }

    void SignIn(const std::string& account)
    {
        games_.SignInNow(account);
        system->userData.ggid = account;
    }

    // Loads or saves and waits for the one answer.
    std::optional<int> Load()
    {
        std::optional<int> result;
        kclient->LoadUserData([&](int r) { result = r; });
        RunUntil([&] { return result.has_value(); });
        return result;
    }
    // Signed in as g-0001 with a first copy of the profile (rank 2, 100 cash) kept as revision 1.
    UserData& SavedOnce()
    {
        SignIn("g-0001");
        UserData& mine = system->userData;
        mine.level = 2;
        mine.gameMoney = 100;
        EXPECT_EQ(Save(), 1);
        return mine;
    }
    std::optional<int> Save()
    {
        std::optional<int> result;
        kclient->SaveUserData([&](int r) { result = r; });
        RunUntil([&] { return result.has_value(); });
        return result;
    }
    // A raw command with the given account and token, as another program might send it.
    int32_t Raw(int32_t command, const std::string& account, const std::string& token,
                const std::vector<uint8_t>* blob = nullptr)
    {
        FBEncode message;
        message.addString(KClient::kKeyAccount, account);
        if (blob)
            message.addBinary(KClient::kKeySaveBlob, *blob);
        if (!token.empty())
            message.addString(KClient::kKeyToken, token);
        std::optional<int32_t> code;
        client->SendCmd(command, message.toByteArray(), [&](int32_t c, const std::vector<uint8_t>&) { code = c; });
        RunUntil([&] { return code.has_value(); });
        return code.value_or(0);
    }
    // Another device's save for the account, made from `revision`: the peer's result (key 0).
    int32_t RawSave(const std::string& account, const std::vector<uint8_t>& blob, int32_t revision)
    {
        FBEncode message;
        message.addString(KClient::kKeyAccount, account);
        message.addBinary(KClient::kKeySaveBlob, blob);
        message.addString(KClient::kKeyToken,
                          platform::AccountToken::Sign(key_, account, platform::AccountToken::Now() + 600));
        message.addInt(KClient::kKeyRevision, revision);
        std::optional<int32_t> result;
        client->SendCmd(KXCmd::KX_CMD_SAVE_USER_DATA, message.toByteArray(),
                        [&](int32_t code, const std::vector<uint8_t>& reply) {
                            FBDecode answer;
                            result = code == HttpClient::CODE_SUCCESS &&
                                             answer.decode(std::span<const uint8_t>(reply))
                                         ? answer.getInt(KClient::kKeyResult, -1)
                                         : -1;
                        });
        RunUntil([&] { return result.has_value(); });
        return result.value_or(-1);
    }
    std::string LastNote() const
    {
        const auto seen = peer_.requests();
        return seen.empty() ? std::string() : seen.back().note;
    }

    platform::HeadlessGamesService games_;
    platform::ScopedCurrentService<platform::GamesService> gamesOverride_{games_};
    std::string key_;
    KClient* kclient = nullptr;
};

} // namespace

TEST_F(CloudSave, ASavedProfileLoadsBackOnAnotherDeviceOfTheSameAccountOnly)
{
    SignIn("g-0001");
    UserData& profile = system->userData;
    profile.gameMoney = 12345;
    profile.payMoney = 678;
    profile.levelQuestMission = 14;
    profile.grenadesCount = 3;
    profile.aidKitCount = 5;
    profile.level = 2;
    ASSERT_EQ(Save(), 1);
    EXPECT_TRUE(profile.isSynchonized);
    // The sync dialog's summary of the server's side is the copy just kept.
    EXPECT_EQ(system->crtLevelOnCloud, 2);
    EXPECT_EQ(system->crtGoldOnCloud, 678);
    EXPECT_EQ(system->crtCashOnCloud, 12345);
    const std::optional<peer::PeerStore::Profile> kept = peer_.store().LoadProfile("g-0001");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->cash, 12345);
    EXPECT_EQ(kept->gold, 678);

    // A fresh device: a new player's profile, signed in to the same account.
    profile.gameMoney = 10;
    profile.payMoney = 1;
    profile.levelQuestMission = 1;
    profile.grenadesCount = 0;
    profile.aidKitCount = 0;
    profile.isSynchonized = false;
    ASSERT_EQ(Load(), 1);
    EXPECT_EQ(profile.gameMoney, 12345);
    EXPECT_EQ(profile.payMoney, 678);
    EXPECT_EQ(profile.levelQuestMission, 14);
    EXPECT_EQ(profile.grenadesCount, 3);
    EXPECT_EQ(profile.aidKitCount, 5);
    EXPECT_TRUE(profile.isSynchonized);

    // Another account finds nothing, and its player keeps their own profile.
    SignIn("g-0002");
    profile.gameMoney = 77;
    EXPECT_EQ(Load(), -3);
    EXPECT_EQ(profile.gameMoney, 77);
}

TEST_F(CloudSave, TheClientSendsNothingWhileSignedOutOrWithoutAnAccount)
{
    // Signed out: neither load nor save leaves the device, whatever id the profile holds.
    system->userData.ggid = "g-0001";
    EXPECT_EQ(Load(), -3);
    EXPECT_EQ(Save(), -3);
    // Signed in, but the profile names no account: an empty id would share one copy.
    games_.SignInNow("g-0001");
    system->userData.ggid.clear();
    EXPECT_EQ(Load(), -3);
    EXPECT_EQ(Save(), -3);
    std::optional<int32_t> asked;
    kclient->AskUserDataVisible([&](int32_t code) { asked = code; });
    EXPECT_EQ(asked, HttpClient::CODE_ERROR);
    EXPECT_EQ(Seen("102") + Seen("103") + Seen("104"), 0);
    EXPECT_EQ(kclient->requests, 0);
}

TEST_F(CloudSave, ThePeerKeepsCopiesOnlyUnderTheAccountATokenProves)
{
    const int64_t now = platform::AccountToken::Now();
    const std::vector<uint8_t> blob = system->userData.ToBinayData();
    const std::string good = platform::AccountToken::Sign(key_, "g-0001", now + 600);
    std::string altered = good;
    altered.back() = altered.back() == '0' ? '1' : '0';
    struct Case
    {
        const char* what;
        std::string account;
        std::string token;
        const char* note;
    };
    const Case cases[] = {
        {"no token", "g-0001", "", "no account token"},
        {"signed with another key", "g-0001", platform::AccountToken::Sign("guessed", "g-0001", now + 600),
         "account token forged or expired"},
        {"altered signature", "g-0001", altered, "account token forged or expired"},
        {"expired", "g-0001", platform::AccountToken::Sign(key_, "g-0001", now - 1), "account token forged or expired"},
        {"another player's token", "g-0002", good, "account is not the token's"},
        {"an account made of the token's fields", "g-0001.9999999999", good, "account is not the token's"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int32_t command : {KXCmd::KX_CMD_SAVE_USER_DATA, KXCmd::KX_CMD_LOAD_USER_DATA,
                                KXCmd::KX_CMD_ASK_USER_DATA_IS_VISIBLE, KXCmd::KX_CMD_DELETE_ACCOUNT}) {
            EXPECT_EQ(Raw(command, c.account, c.token, &blob), HttpClient::CODE_ERROR);
            EXPECT_EQ(LastNote(), c.note);
        }
    }
    EXPECT_FALSE(peer_.store().LoadProfile("g-0001"));
    EXPECT_FALSE(peer_.store().LoadProfile("g-0002"));
    // The same request with the right token is kept.
    EXPECT_EQ(Raw(KXCmd::KX_CMD_SAVE_USER_DATA, "g-0001", good, &blob), HttpClient::CODE_SUCCESS);
    EXPECT_TRUE(peer_.store().LoadProfile("g-0001"));
    // Another player's deletion cannot take it; the owner's can.
    const std::string other = platform::AccountToken::Sign(key_, "g-0002", now + 600);
    EXPECT_EQ(Raw(KXCmd::KX_CMD_DELETE_ACCOUNT, "g-0001", other, nullptr), HttpClient::CODE_ERROR);
    EXPECT_TRUE(peer_.store().LoadProfile("g-0001"));
    EXPECT_EQ(Raw(KXCmd::KX_CMD_DELETE_ACCOUNT, "g-0001", good, nullptr), HttpClient::CODE_SUCCESS);
    EXPECT_FALSE(peer_.store().LoadProfile("g-0001"));
}

TEST_F(CloudSave, AnExpiredTokenFromTheServiceFailsTheSaveAndKeepsTheSyncMark)
{
    games_.script.tokenSeconds = 0;
    SignIn("g-0001");
    EXPECT_EQ(Save(), -3);
    EXPECT_FALSE(system->userData.isSynchonized);
    EXPECT_FALSE(peer_.store().LoadProfile("g-0001"));
}

TEST_F(CloudSave, ADamagedServerCopyIsNeverApplied)
{
    SignIn("g-0001");
    system->userData.gameMoney = 4321;
    const std::vector<uint8_t> whole = system->userData.ToBinayData();
    // Messages that decode but hold no whole profile: an empty one (two bytes), and one with a
    // balance only.
    FBEncode cashOnly;
    cashOnly.addInt(KXKeys::KX_USERDATA_KEY_GAMEMONEY, 5);
    const std::vector<std::vector<uint8_t>> damaged = {
        std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2)),
        {0xff, 0x01, 0x02},
        {0x00, 0x00},
        cashOnly.toByteArray(),
    };
    for (const std::vector<uint8_t>& blob : damaged) {
        peer::PeerStore::Profile copy;
        copy.blob = blob;
        ASSERT_TRUE(peer_.store().SaveProfile("g-0001", copy));
        system->userData.gameMoney = 99;
        EXPECT_EQ(Load(), -3);
        EXPECT_EQ(system->userData.gameMoney, 99);
        EXPECT_FALSE(system->userData.isSynchonized);
    }
}

TEST_F(CloudSave, TheServerSummaryIsReadFromCommand102)
{
    SignIn("g-0001");
    system->userData.level = 6;
    system->userData.payMoney = 40;
    system->userData.gameMoney = 500;
    ASSERT_EQ(Save(), 1);
    std::optional<int32_t> code;
    std::vector<uint8_t> bytes;
    kclient->DoAskUserDataVisible("g-0001", [&](int32_t c, const std::vector<uint8_t>& reply) {
        code = c;
        bytes = reply;
    });
    RunUntil([&] { return code.has_value(); });
    FBDecode reply;
    ASSERT_TRUE(reply.decode(std::span<const uint8_t>(bytes)));
    HandleResponseAskUserData(*system, *code, reply);
    EXPECT_TRUE(system->isAlreadyAskUserDataOnCloud);
    EXPECT_EQ(system->crtLevelOnCloud, 6);
    EXPECT_EQ(system->crtGoldOnCloud, 40);
    EXPECT_EQ(system->crtCashOnCloud, 500);

    // Rank only: gold and cash unknown. A failed ask: all unknown again.
    FBEncode rankOnly;
    rankOnly.addInt(0, 1);
    rankOnly.addInt(2, 9);
    FBDecode partial;
    const std::vector<uint8_t> partialBytes = rankOnly.toByteArray();
    ASSERT_TRUE(partial.decode(std::span<const uint8_t>(partialBytes)));
    HandleResponseAskUserData(*system, 1, partial);
    EXPECT_EQ(system->crtLevelOnCloud, 9);
    EXPECT_EQ(system->crtGoldOnCloud, -1);
    EXPECT_EQ(system->crtCashOnCloud, -1);
    HandleResponseAskUserData(*system, 902, FBDecode());
    EXPECT_EQ(system->crtLevelOnCloud, -1);
}

TEST_F(CloudSave, AnotherDevicesCopyAnswersForAnAccountWithoutOneUntilItSavesItsOwn)
{
    // The other phone's profile, as its game sent it.
    UserData other;
    other.gameMoney = 4321;
    other.payMoney = 99;
    other.levelQuestMission = 9;
    other.level = 3;
    const std::vector<uint8_t> blob = other.ToBinayData();
    peer::Scenario scenario;
    scenario.profileCopy = blob;
    peer_.SetScenario(std::move(scenario));

    SignIn("g-0003");
    UserData& profile = system->userData;
    profile.gameMoney = 10;
    profile.payMoney = 1;
    std::optional<int32_t> asked;
    std::vector<uint8_t> summary;
    kclient->DoAskUserDataVisible("g-0003", [&](int32_t code, const std::vector<uint8_t>& reply) {
        asked = code;
        summary = reply;
    });
    RunUntil([&] { return asked.has_value(); });
    ASSERT_EQ(asked, HttpClient::CODE_SUCCESS);
    FBDecode seen;
    ASSERT_TRUE(seen.decode(std::span<const uint8_t>(summary)));
    HandleResponseAskUserData(*system, *asked, seen);
    EXPECT_EQ(system->crtLevelOnCloud, 3);
    EXPECT_EQ(system->crtGoldOnCloud, 99);
    EXPECT_EQ(system->crtCashOnCloud, 4321);

    ASSERT_EQ(Load(), 1);
    EXPECT_EQ(profile.gameMoney, 4321);
    EXPECT_EQ(profile.payMoney, 99);
    EXPECT_EQ(profile.levelQuestMission, 9);
    EXPECT_EQ(profile.ggid, "g-0003"); // the account signed in on this phone

    // Once the account saves, its own copy is what the server holds.
    SignIn("g-0003");
    profile.gameMoney = 555;
    ASSERT_EQ(Save(), 1);
    profile.gameMoney = 0;
    ASSERT_EQ(Load(), 1);
    EXPECT_EQ(profile.gameMoney, 555);
    EXPECT_FALSE(peer_.store().LoadProfile("g-0004"));
}

TEST_F(CloudSave, RefusedOrUnreadableSaveAnswersAreFailures)
{
    SignIn("g-0001");
    const char* routes[] = {
        R"({"routes": {"104": {"reply": [{"key": 0, "int": 0}]}}})", // refused
        R"({"routes": {"104": {"reply": []}}})",                     // no result at all
        R"({"routes": {"104": {"reply": [{"key": 0, "int": 7}]}}})", // a result it does not know
        R"({"routes": {"104": {"fault": {"kind": "cut"}}}})",        // a reply that does not read
        R"({"routes": {"104": {"fault": {"kind": "fail", "status": 500}}}})",
    };
    for (const char* route : routes) {
        SCOPED_TRACE(route);
        UseScenario(route);
        system->userData.isSynchonized = false;
        system->crtCashOnCloud = -1;
        EXPECT_EQ(Save(), SaveLoadResultCode::FAILED);
        EXPECT_FALSE(system->userData.isSynchonized);
        EXPECT_EQ(system->crtCashOnCloud, -1);
        EXPECT_FALSE(kclient->copyOwed) << "nothing is owed for a profile that is not synchronised";
    }
}

// Two devices on one account: each save names the revision it was made from, and one made from
// a revision the other device has saved over since is refused, with the server's copy summed up.
TEST_F(CloudSave, ASaveFromAnOlderRevisionIsRefusedAndNeitherCopyIsLost)
{
    UserData& mine = SavedOnce();
    EXPECT_EQ(kclient->BaseRevision(), 1);
    EXPECT_EQ(peer_.store().LoadProfile("g-0001")->revision, 1);

    // The other device loaded revision 1 and saves its progress over it.
    UserData other;
    other.level = 5;
    other.gameMoney = 900;
    other.payMoney = 30;
    EXPECT_EQ(RawSave("g-0001", other.ToBinayData(), 1), KClient::kSaveKept);
    EXPECT_EQ(peer_.store().LoadProfile("g-0001")->revision, 2);

    // This device's next save is made from revision 1: refused, nothing written, and the player
    // is shown both copies.
    mine.gameMoney = 150;
    EXPECT_EQ(Save(), SaveLoadResultCode::FAILED);
    EXPECT_TRUE(kclient->lastSaveConflicted);
    EXPECT_FALSE(mine.isSynchonized);
    EXPECT_EQ(system->crtLevelOnCloud, 5);
    EXPECT_EQ(system->crtCashOnCloud, 900);
    EXPECT_EQ(system->crtGoldOnCloud, 30);
    EXPECT_EQ(peer_.store().LoadProfile("g-0001")->cash, 900);
    EXPECT_EQ(mine.gameMoney, 150);
    EXPECT_FALSE(kclient->copyOwed);

    // The player keeps this device's profile over the copy shown: it replaces that one.
    std::optional<int> chosen;
    kclient->SaveUserData([&](int r) { chosen = r; }, true);
    RunUntil([&] { return chosen.has_value(); });
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(peer_.store().LoadProfile("g-0001")->cash, 150);
    EXPECT_EQ(peer_.store().LoadProfile("g-0001")->revision, 3);
    EXPECT_EQ(kclient->BaseRevision(), 3);

    // A device that never loaded the copy (no revision of its own) never overwrites it.
    store_.DeleteKey(KClient::kRevisionSetting);
    mine.gameMoney = 1;
    EXPECT_EQ(Save(), SaveLoadResultCode::FAILED);
    EXPECT_TRUE(kclient->lastSaveConflicted);
    EXPECT_EQ(peer_.store().LoadProfile("g-0001")->cash, 150);
    // Nor does a revision kept for another account.
    store_.SetInt(KClient::kRevisionSetting, 3);
    store_.SetString(KClient::kRevisionAccountSetting, "g-0002");
    EXPECT_EQ(kclient->BaseRevision(), 0);
}

// A copy kept by a peer from before revisions reads as revision 0: the next save replaces it.
TEST_F(CloudSave, AnOldStoredCopyReadsAsRevisionZero)
{
    const std::filesystem::path file = folder_ / "old-peer.db";
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db,
                               "CREATE TABLE profiles (account TEXT PRIMARY KEY, blob BLOB NOT NULL, level INTEGER, "
                               "gold INTEGER, cash INTEGER);"
                               "INSERT INTO profiles VALUES ('g-0001', x'0000', 4, 5, 6);",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    peer::PeerStore old;
    std::string error;
    ASSERT_TRUE(old.Open(file.string(), error)) << error;
    const std::optional<peer::PeerStore::Profile> copy = old.LoadProfile("g-0001");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->revision, 0);
    EXPECT_EQ(copy->cash, 6);

    // On the running peer: a copy at revision 0 takes a save that names no revision.
    peer::PeerStore::Profile kept;
    kept.blob = system->userData.ToBinayData();
    kept.cash = 6;
    ASSERT_TRUE(peer_.store().SaveProfile("g-0001", kept));
    SignIn("g-0001");
    system->userData.gameMoney = 77;
    EXPECT_EQ(Save(), 1);
    EXPECT_EQ(peer_.store().LoadProfile("g-0001")->cash, 77);
    EXPECT_EQ(peer_.store().LoadProfile("g-0001")->revision, 1);
}

// A synchronised profile's save that got no answer is sent again while the game runs, each
// time a little later, and goes through once the server answers again.
TEST_F(CloudSave, ACopyThatGotNoAnswerIsSentAgainUntilTheServerIsBack)
{
    SignIn("g-0001");
    ASSERT_EQ(Save(), 1);
    ASSERT_TRUE(system->userData.isSynchonized);
    // A server that fails the save before keeping anything.
    UseScenario(R"({"routes": {"104": {"reply": [], "fault": {"kind": "fail", "status": 503}}}})");
    system->userData.gameMoney = 555;
    EXPECT_EQ(Save(), SaveLoadResultCode::FAILED);
    EXPECT_TRUE(kclient->copyOwed);
    EXPECT_EQ(kclient->retryDelay, KClient::kRetryFirstSeconds);
    const int failedBefore = Seen("104");

    // Nothing before the delay; the second try fails too and waits twice as long.
    RunUntil([] { return false; }, 0.5, 8);
    EXPECT_EQ(Seen("104"), failedBefore);
    ASSERT_TRUE(RunUntil([&] { return Seen("104") == failedBefore + 1 && !std::isinf(kclient->retryAt); }, 0.5, 40));
    EXPECT_EQ(kclient->retryDelay, 2 * KClient::kRetryFirstSeconds);
    EXPECT_NE(peer_.store().LoadProfile("g-0001")->cash, 555);

    UseScenario("{}");
    // The peer keeps the copy before its answer is on the way: the client owes it until it reads that.
    ASSERT_TRUE(RunUntil([&] { return peer_.store().LoadProfile("g-0001")->cash == 555 && !kclient->copyOwed; }, 0.5, 60));
    EXPECT_TRUE(system->userData.isSynchonized);
    EXPECT_EQ(Seen("104"), failedBefore + 2);
}

// Saves asked for while one is on its way wait for its answer and then go as one, from the revision
// that answer names: the device never takes its own earlier save for another device's.
TEST_F(CloudSave, SavesAskedForBackToBackGoOneAfterTheOtherWithoutAConflict)
{
    UserData& mine = SavedOnce();
    ASSERT_EQ(peer_.store().LoadProfile("g-0001")->revision, 1);
    const int sent = kclient->requests;

    std::vector<int> answers;
    mine.gameMoney = 200;
    kclient->SaveUserData([&](int r) { answers.push_back(r); });
    mine.gameMoney = 300;
    kclient->SaveUserData([&](int r) { answers.push_back(r); });
    mine.gameMoney = 400;
    kclient->SaveUserData([&](int r) { answers.push_back(r); });
    RunUntil([&] { return answers.size() == 3; });

    EXPECT_EQ(answers, (std::vector<int>{1, 1, 1}));
    EXPECT_FALSE(kclient->lastSaveConflicted);
    EXPECT_TRUE(mine.isSynchonized);
    // The first went at once, the two that waited went together with the profile as it was then.
    EXPECT_EQ(kclient->requests, sent + 2);
    EXPECT_EQ(peer_.store().LoadProfile("g-0001")->revision, 3);
    EXPECT_EQ(peer_.store().LoadProfile("g-0001")->cash, 400);
    EXPECT_EQ(kclient->BaseRevision(), 3);
}

// A save that waits behind one the server turns down as a conflict is not sent: it gets the same
// answer, and the server's copy stays as the other device left it.
TEST_F(CloudSave, ASaveWaitingBehindAConflictIsNotSent)
{
    UserData& mine = SavedOnce();
    UserData other;
    other.gameMoney = 900;
    ASSERT_EQ(RawSave("g-0001", other.ToBinayData(), 1), KClient::kSaveKept);

    std::vector<int> answers;
    mine.gameMoney = 150;
    kclient->SaveUserData([&](int r) { answers.push_back(r); });
    kclient->SaveUserData([&](int r) { answers.push_back(r); });
    RunUntil([&] { return answers.size() == 2; });

    EXPECT_EQ(answers, (std::vector<int>{SaveLoadResultCode::FAILED, SaveLoadResultCode::FAILED}));
    EXPECT_TRUE(kclient->lastSaveConflicted);
    EXPECT_EQ(peer_.store().LoadProfile("g-0001")->revision, 2);
    EXPECT_EQ(peer_.store().LoadProfile("g-0001")->cash, 900);
}

// The phone ends the game while its save is on the way: the server keeps the copy, the answer is
// lost, and the phone's profile (saved on the phone before the copy went) still names the revision
// before it. At the next start the server's copy reads as the phone's own: its revision is taken
// and the profile saved over it, with no dialog. A copy another device saved since is still
// shown beside the phone's.
TEST_F(CloudSave, ACopyWhoseAnswerWasLostIsTheDevicesOwnAtTheNextStart)
{
    system->isDataLoadOK = true;
    UserData& mine = SavedOnce();
    ASSERT_EQ(kclient->BaseRevision(), 1);
    UseScenario(R"({"routes": {"104": {"fault": {"kind": "cut", "times": 1}}}})");
    mine.gameMoney = 300;
    EXPECT_EQ(Save(), SaveLoadResultCode::FAILED);
    ASSERT_EQ(peer_.store().LoadProfile("g-0001")->revision, 2);
    EXPECT_EQ(peer_.store().LoadProfile("g-0001")->cash, 300);

    // The game starts again: a new client on the phone's store, which knows revision 1 only.
    engine::Component::DestroyImmediate(kclient);
    kclient = system->gameObject()->AddComponent<KClient>();
    system->client = kclient;
    ASSERT_EQ(kclient->BaseRevision(), 1);
    UseScenario("{}");
    mine.gameMoney = 350;
    EXPECT_EQ(Save(), 1);
    EXPECT_FALSE(kclient->lastSaveConflicted);
    EXPECT_TRUE(mine.isSynchonized);
    EXPECT_EQ(peer_.store().LoadProfile("g-0001")->revision, 3);
    EXPECT_EQ(peer_.store().LoadProfile("g-0001")->cash, 350);
    EXPECT_EQ(kclient->BaseRevision(), 3);

    // Another device's copy since: the player chooses.
    UserData other;
    other.gameMoney = 900;
    ASSERT_EQ(RawSave("g-0001", other.ToBinayData(), 3), KClient::kSaveKept);
    mine.gameMoney = 400;
    EXPECT_EQ(Save(), SaveLoadResultCode::FAILED);
    EXPECT_TRUE(kclient->lastSaveConflicted);
    EXPECT_FALSE(mine.isSynchonized);
    EXPECT_EQ(peer_.store().LoadProfile("g-0001")->cash, 900);
}

// A store whose commits land only when the test lets them.
class HeldCommits : public engine::MemoryKeyValueStore
{
public:
    uint64_t SavesCommitted() const override { return hold ? committed_ : SavesAsked(); }
    void Hold()
    {
        committed_ = SavesAsked();
        hold = true;
    }
    bool hold = false;

private:
    uint64_t committed_ = 0;
};

// A copy goes once the record of it is on disk. The player who meanwhile takes the server's copy
// into the phone keeps it: the copy of the profile it replaced, still waiting, is never sent.
TEST_F(CloudSave, ACopyWaitingForItsRecordNeverGoesOverACopyThePlayerLoads)
{
    HeldCommits held;
    engine::KeyValueStore::SetCurrent(&held);
    system->isDataLoadOK = true;
    UserData& mine = SavedOnce();
    const int sent = Seen("104");

    held.Hold();
    mine.gameMoney = 500;
    std::optional<int> waiting;
    kclient->SaveUserData([&](int r) { waiting = r; });
    RunUntil([] { return false; }, 1.0 / 30.0, 10);
    EXPECT_EQ(Seen("104"), sent) << "sent before its record was on disk";
    EXPECT_FALSE(waiting.has_value());

    EXPECT_EQ(Load(), 1);
    EXPECT_EQ(mine.gameMoney, 100);
    EXPECT_EQ(waiting, SaveLoadResultCode::FAILED);
    held.hold = false;
    RunUntil([] { return false; }, 1.0 / 30.0, 10);
    EXPECT_EQ(Seen("104"), sent);
    EXPECT_EQ(peer_.store().LoadProfile("g-0001")->cash, 100);
    EXPECT_EQ(peer_.store().LoadProfile("g-0001")->revision, 1);
    engine::KeyValueStore::SetCurrent(&store_);
}
