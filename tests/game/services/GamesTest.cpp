/*
 * Runs the game's sign-in, achievements and leaderboards against a headless games service whose
 * answers are scripted. A test sets the script, signs in through the manager or lets the start-up
 * helper do it, and steps frames so that the answer arrives. Results are then read from the user
 * data, the key store and the service's call count. The key store lives as long as the fixture's
 * world, so a second helper in the same test finds what the first one left, as a next run would.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/device/DeviceSettings.h"
#include "game/services/GPGSHelper.h"
#include "game/services/GPGSManager.h"
#include "tests/game/core/KSystemTestWorld.h"

namespace {

using SignIn = platform::HeadlessGamesService::SignIn;

// The tests start online with the logo gone; one that needs another state changes it before it
// calls StartHelper.
class GamesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::DeviceSettings online = engine::Device::Current();
        online.internetReachability = engine::InternetReachability::ViaLocalArea;
        device = std::make_unique<engine::ScopedDeviceOverride>(online);
        t.system->isNetworkAvailable_private = true;
        t.system->isGameLogoShowing = false;
    }
    // Each call adds a new helper on its own object and returns when its automatic attempt is
    // over.
    GPGSHelper* StartHelper()
    {
        GPGSHelper* helper = t.world.CreateObject("GPGSHelper")->AddComponent<GPGSHelper>();
        t.Run(1.5); // a second after the logo, and the service's answer
        return helper;
    }

    // Declared before t, so the device override is still in force while the world is torn down.
    std::unique_ptr<engine::ScopedDeviceOverride> device;
    KSystemTestWorld t;
};

} // namespace

TEST_F(GamesTest, ASignInWithoutAnAccountIdIsAFailureAndRecordsNothing)
{
    GPGSManager& games = *t.system->gPGSManager;
    // A marker value: a failed sign-in that wrote anything here, even an empty id, would show.
    t.system->userData.ggid = "kept";
    std::vector<GPGSResult> results;
    t.games.script.signIn = SignIn::AcceptWithoutId;
    games.SignIn([&results](GPGSResult r) { results.push_back(r); });
    t.Frame();
    // Comparing the whole list also proves that the callback came exactly once.
    EXPECT_EQ(results, std::vector<GPGSResult>{GPGSResult::FAILED});
    EXPECT_EQ(t.system->userData.ggid, "kept");
    EXPECT_FALSE(t.system->userData.isLoginGoogle);
    EXPECT_FALSE(games.GetUserID()); // none, never an empty text

    t.games.script.signIn = SignIn::Accept;
    t.games.script.accountId = "g-42";
    std::string idSeenInCallback;
    games.SignIn([&](GPGSResult r) {
        results.push_back(r);
        idSeenInCallback = t.system->userData.ggid;
    });
    t.Frame();
    EXPECT_EQ(results.back(), GPGSResult::SUCCESS);
    EXPECT_EQ(idSeenInCallback, "g-42"); // recorded before the caller hears of it
    EXPECT_TRUE(t.system->userData.isLoginGoogle);
    ASSERT_TRUE(games.GetUserToken());
    // A search backwards from position 0 can match only at the very start, so this tests that the
    // token begins with the account id and a dot.
    EXPECT_EQ(games.GetUserToken()->rfind("g-42.", 0), 0u);
}

TEST_F(GamesTest, ARefusedAutomaticSignInStopsItForGoodAndSignOutDoesToo)
{
    t.games.script.signIn = SignIn::Refuse;
    GPGSHelper* helper = StartHelper();
    EXPECT_EQ(t.games.authenticateCalls, 1);
    // The counter rests at this value once the attempt is over, whether it was refused or, as in
    // the next test, skipped for lack of a network.
    EXPECT_EQ(helper->delayInitFrameCounter, -2.0f);
    EXPECT_EQ(t.store.GetInt("GPGSAutoLogin"), 1);

    // The next run does not ask; an explicit sign-in still works and leaves the key alone.
    t.games.script.signIn = SignIn::Accept;
    // A second request would raise the count to 2; the stored 1 keeps this helper from asking
    // although the service would now accept.
    StartHelper();
    EXPECT_EQ(t.games.authenticateCalls, 1);
    t.system->gPGSManager->SignIn({});
    t.Frame();
    EXPECT_TRUE(t.system->gPGSManager->isSignedIn());
    EXPECT_EQ(t.store.GetInt("GPGSAutoLogin"), 1);

    t.system->gPGSManager->SignOut();
    EXPECT_FALSE(t.system->gPGSManager->isSignedIn());
    // Signing out overwrites the 1 left by the refusal with a value of its own.
    EXPECT_EQ(t.store.GetInt("GPGSAutoLogin"), 10);
}

TEST_F(GamesTest, NoNetworkAtTheAutomaticAttemptMeansNoSignInThisRun)
{
    t.system->isNetworkAvailable_private = false;
    GPGSHelper* helper = StartHelper();
    EXPECT_EQ(t.games.authenticateCalls, 0);
    EXPECT_EQ(helper->delayInitFrameCounter, -2.0f);
    t.system->isNetworkAvailable_private = true;
    // Longer than the 1.5 seconds a helper needs for its attempt, so a late retry would be seen in
    // the count.
    t.Run(2.0);
    EXPECT_EQ(t.games.authenticateCalls, 0);
}

TEST_F(GamesTest, AchievementsAndTheLeaderboardScoreLastToTheNextRun)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "sp-games-next-run.json";
    // A file left by an interrupted run would bring its own achievements and scores into the
    // counts below.
    std::filesystem::remove(file);
    ASSERT_TRUE(t.games.Open(file.string()));
    t.games.script.accountId = "g-9";
    GPGSManager& games = *t.system->gPGSManager;
    games.SignIn({});
    t.Frame();
    games.UnlockAchievement("kill_1", {});
    games.IncrementAchievement("steps", 4, {});
    games.ReportScoreLeaderboard(GPGSManager::kLeaderboardMissionProgress, 12, {});
    games.ReportScoreLeaderboardAR(GPGSManager::kLeaderboardHighScoreAR, 99.0f, {});

    platform::HeadlessGamesService nextRun;
    // The first service is still open here, so the data must have reached the file when each call
    // was made, not when the service closes.
    ASSERT_TRUE(nextRun.Open(file.string()));
    EXPECT_EQ(nextRun.BestScore(GPGSManager::kLeaderboardMissionProgress, "g-9"), 12);
    // The 99 reported above for this board is not kept, unlike the mission progress score.
    EXPECT_FALSE(nextRun.BestScore(GPGSManager::kLeaderboardHighScoreAR, "g-9"));
    const std::vector<platform::GamesAchievement> kept = nextRun.AchievementsOf("g-9");
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_TRUE(kept[0].unlocked);
    EXPECT_EQ(kept[1].steps, 4);
    std::filesystem::remove(file);
}

// Signing in with another account than the profile's is an account switch: the profile is no
// longer taken for the new account's server copy, and the question whether to load that copy
// may come again. The same account signing in again changes none of it.
TEST_F(GamesTest, AnotherAccountSigningInUnpairsTheProfileAndTheSameOneDoesNot)
{
    GPGSManager& games = *t.system->gPGSManager;
    t.games.script.signIn = SignIn::Accept;
    // Each pass starts from a profile paired with "g-1": signing in as "g-1" is no switch, signing
    // in as "g-2" is one.
    for (const auto& [account, switched] : {std::pair{"g-1", false}, std::pair{"g-2", true}}) {
        SCOPED_TRACE(account);
        t.system->userData.ggid = "g-1";
        t.system->userData.isSynchonized = true;
        t.system->isAlreadyAskUserDataOnCloud = true;
        t.system->crtLevelOnCloud = 30;
        t.store.SetInt(GPGSHelper::KEY_IGNORE_ASK_SYNC_DATA, 1);
        t.games.script.accountId = account;
        games.SignIn({});
        t.Frame();
        EXPECT_EQ(t.system->userData.ggid, account);
        EXPECT_EQ(t.system->userData.isSynchonized, !switched);
        EXPECT_EQ(t.system->isAlreadyAskUserDataOnCloud, !switched);
        // After a switch the cloud level falls back from 30 to -1, as the 30 belonged to the other
        // account.
        EXPECT_EQ(t.system->crtLevelOnCloud, switched ? -1 : 30);
        // The key must be gone, not merely set to 0, so its presence is tested and not its value.
        EXPECT_EQ(t.store.HasKey(GPGSHelper::KEY_IGNORE_ASK_SYNC_DATA), !switched);
        // The next pass has to go through a real sign-in, so the account is signed out first.
        games.SignOut();
        t.Frame();
    }
}
