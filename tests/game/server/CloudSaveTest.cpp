// The profile's server copy against the local server peer: what the client sends and refuses to
// send, what the peer keeps and refuses, and what a load applies.
#include <gtest/gtest.h>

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
