/*
 * Runs the headless games service through scripted sign-ins, progress and score reports and
 * reopened save files, and checks how an installation's account is kept on disk. Answers come
 * through callbacks that run in a later Step, so a test collects them in a local, steps, then
 * compares. SignInNow skips that wait and sets the account that later reports are kept under.
 * Persistence is shown by opening the same file from another service object.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/games/AccountToken.h"
#include "platform/games/GamesService.h"

#include "engine/time/Time.h"

namespace {

using SignIn = platform::HeadlessGamesService::SignIn;

// Gives each test an empty folder named after it, so tests running at once in separate processes
// do not share files.
class GamesServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
                 ("sp-games-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // An aborted run never reaches TearDown, and a save file left from it would be loaded as
        // kept state.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        file = (folder / "games-service.json").string();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    std::string file;
};

} // namespace

TEST_F(GamesServiceTest, SignInAnswersOnALaterStepAsTheScenarioSays)
{
    struct Case
    {
        SignIn answer;
        bool success;
        std::string id;
    };
    // AcceptWithoutId is still a success: the player is signed in but has an empty id, so no token
    // is checked for it.
    const Case cases[] = {
        {SignIn::Accept, true, "g-7"},
        {SignIn::AcceptWithoutId, true, ""},
        {SignIn::Refuse, false, ""},
    };
    for (const Case& c : cases) {
        platform::HeadlessGamesService service;
        service.SetSigningKey("k");
        service.script.signIn = c.answer;
        service.script.accountId = "g-7";
        std::vector<bool> answers;
        service.Authenticate([&answers](bool ok) { answers.push_back(ok); });
        EXPECT_TRUE(answers.empty()) << "never inside the call";
        service.Step();
        // Comparing the whole list also proves that the callback ran exactly once.
        ASSERT_EQ(answers, std::vector<bool>{c.success});
        EXPECT_EQ(service.IsAuthenticated(), c.success);
        if (c.success) {
            EXPECT_EQ(service.LocalPlayer()->id, c.id);
            // The token names the account and is signed: another key gives another token.
            if (!c.id.empty()) {
                // rfind with position 0 can match only at the start, so this is a prefix test: the
                // account, then a dot.
                EXPECT_EQ(service.LocalPlayer()->token.rfind("g-7.", 0), 0u);
                const int64_t now = platform::AccountToken::Now();
                EXPECT_EQ(platform::AccountToken::Verify("k", service.LocalPlayer()->token, now), "g-7");
                // The time is an argument, so expiry is tested without waiting: the same key and
                // token give g-7 at now and nothing at now + 3600.
                EXPECT_FALSE(platform::AccountToken::Verify("k", service.LocalPlayer()->token, now + 3600));
                platform::HeadlessGamesService other;
                other.SetSigningKey("other");
                EXPECT_NE(other.TokenFor("g-7"), service.LocalPlayer()->token);
            }
        }
    }
    platform::HeadlessGamesService never;
    never.script.signIn = SignIn::NeverAnswers;
    bool answered = false;
    never.Authenticate([&answered](bool) { answered = true; });
    // One Step delivers the other scripted answers, so silence after it is the scripted behaviour.
    never.Step();
    EXPECT_FALSE(answered);
}

TEST_F(GamesServiceTest, ASlowServiceAnswersAfterItsDelayAndItsTurnsRefuseFirst)
{
    engine::FrameClock clock;
    // The service measures its delay on the current frame clock. This one is a local, so the
    // previous clock must be put back before the test returns; an ASSERT that left early would
    // skip that and leave a dangling pointer.
    engine::FrameClock* previous = engine::FrameClock::SetCurrent(&clock);
    platform::HeadlessGamesService service;
    service.SetSigningKey("k");
    service.SetAnswerDelay(4.0);
    service.script.signInTurns = {SignIn::Refuse};
    std::vector<bool> answers;
    service.Authenticate([&answers](bool ok) { answers.push_back(ok); });
    clock.BeginFrame(3.9);
    service.Step();
    EXPECT_TRUE(answers.empty()) << "not before its delay";
    // BeginFrame takes the length of the frame: 3.9 + 0.2 = 4.1, just past the delay of 4.0.
    clock.BeginFrame(0.2);
    service.Step();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(service.refusedSignIns, 1);
    // The turn is used up: the next sign-in is the script's own, accepted.
    service.Authenticate([&answers](bool ok) { answers.push_back(ok); });
    // The delay counts from each request, not from the start: asked at 4.1, this one is due at
    // 8.1.
    clock.BeginFrame(4.0);
    service.Step();
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(service.IsAuthenticated());
    EXPECT_EQ(service.refusedSignIns, 1);
    engine::FrameClock::SetCurrent(previous);
}

TEST_F(GamesServiceTest, AchievementsAndTheBestScoreOfEachAccountLastAcrossRuns)
{
    {
        platform::HeadlessGamesService first;
        ASSERT_TRUE(first.Open(file));
        first.SignInNow("g-1");
        first.ReportProgress("ach_kill", 40.0, {});
        first.Unlock("ach_boss", {});
        // Increments add up, 3 + 2 = 5, and the sum is what must be read back.
        first.Increment("ach_steps", 3, {});
        first.Increment("ach_steps", 2, {});
        first.ReportScore("board", 120, {});
        first.ReportScore("board", 90, {}); // lower: the best stays
        first.SignInNow("g-2");
        first.ReportScore("board", 300, {});
    }
    // The first service is gone without a single Step, so saving may not depend on one.
    platform::HeadlessGamesService second;
    ASSERT_TRUE(second.Open(file));
    EXPECT_EQ(second.BestScore("board", "g-1"), 120);
    EXPECT_EQ(second.BestScore("board", "g-2"), 300);
    const std::vector<platform::GamesAchievement> kept = second.AchievementsOf("g-1");
    ASSERT_EQ(kept.size(), 3u);
    // The list is ordered by id, not by time of report: ach_kill was reported first but comes
    // second.
    EXPECT_EQ(kept[0].id, "ach_boss");
    EXPECT_TRUE(kept[0].unlocked);
    EXPECT_EQ(kept[1].id, "ach_kill");
    EXPECT_DOUBLE_EQ(kept[1].percent, 40.0);
    EXPECT_FALSE(kept[1].unlocked);
    EXPECT_EQ(kept[2].steps, 5);
    EXPECT_TRUE(second.AchievementsOf("g-2").empty());

    second.SignInNow("g-2");
    std::vector<platform::GamesScore> board;
    second.LoadScores("board", [&board](std::vector<platform::GamesScore> s) { board = std::move(s); });
    second.Step();
    // The board holds the best of both accounts, 300 and 120, not just that of the signed-in one.
    ASSERT_EQ(board.size(), 2u);
    EXPECT_EQ(board[0].playerId, "g-2"); // best first
}

TEST_F(GamesServiceTest, ReportsFailWithoutAnAccountAndADamagedFileIsMovedAside)
{
    platform::HeadlessGamesService service;
    std::vector<bool> answers;
    service.ReportScore("board", 1, [&answers](bool ok) { answers.push_back(ok); });
    service.SignInNow(""); // signed in, but no account to keep anything under
    service.Unlock("a", [&answers](bool ok) { answers.push_back(ok); });
    service.Step();
    // Failures also wait for the Step and arrive in the order of the calls.
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));

    // The temporary stream closes at the end of this statement, so the text is on disk before Open
    // reads it.
    std::ofstream(file) << "{ not json";
    platform::HeadlessGamesService reader;
    EXPECT_FALSE(reader.Open(file));
    EXPECT_TRUE(std::filesystem::exists(file + ".damaged"));
    reader.SignInNow("g-1");
    // A failed Open still leaves the service usable, and it saves to the same path, now free
    // because the damaged file was moved.
    reader.ReportScore("board", 4, {});
    platform::HeadlessGamesService again;
    // The reader is still alive, so the score must have been written when it was reported, not on
    // destruction.
    ASSERT_TRUE(again.Open(file));
    EXPECT_EQ(again.BestScore("board", "g-1"), 4);
}

// Each fresh installation makes an account of its own and keeps it; a folder from before the
// account was kept goes on under its saved game's account; a damaged file is set aside.
TEST_F(GamesServiceTest, AnInstallationKeepsItsOwnAccountInItsDataFolder)
{
    const std::filesystem::path kept = folder / "games-account";
    const std::filesystem::path other = folder / "other-games-account";
    std::string error;
    const std::string first = platform::KeptGamesAccount(kept, "", error);
    EXPECT_TRUE(error.empty()) << error;
    // Two characters of prefix and 16 lower-case hex digits; the search below starts at index 2
    // because g is not a hex digit.
    ASSERT_EQ(first.size(), 18u);
    EXPECT_EQ(first.rfind("g-", 0), 0u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef", 2), std::string::npos) << first;
    EXPECT_NE(platform::KeptGamesAccount(other, "", error), first) << "another installation, another account";
    // Later starts read it back, whatever the saved game names.
    EXPECT_EQ(platform::KeptGamesAccount(kept, "", error), first);
    EXPECT_EQ(platform::KeptGamesAccount(kept, "g-0001", error), first);
    std::ifstream in(kept);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, first);

    struct Case
    {
        const char* name;
        const char* fileText; // nullptr: no file
        std::string saved;
        std::string account; // empty: a new random one
        bool setAside;
    };
    // A usable file wins over the saved account, and its line end is dropped. An unusable saved
    // account is no error: a random one is made and nothing is set aside. An unusable file is
    // moved to .bad with an error, and then the saved account is tried: spaces with g-0001 give
    // g-0001, while an empty file with no saved account gives a random one.
    const Case cases[] = {
        {"a folder from before names its saved account", nullptr, "g-0001", "g-0001", false},
        {"a file a test wrote", "g-42\n", "g-0001", "g-42", false},
        {"an account with a space is none", nullptr, "g 1", "", false},
        {"an empty file", "", "", "", true},
        {"a file of spaces", "  \n", "g-0001", "g-0001", true},
        {"an over-long account", nullptr, std::string(129, 'g'), "", false},
    };
    for (const Case& c : cases) {
        const std::filesystem::path path = folder / "case-account";
        // The cases share one path, so an account or .bad file from the case before would decide
        // this one.
        std::filesystem::remove(path);
        std::filesystem::remove(path.string() + ".bad");
        if (c.fileText)
            std::ofstream(path) << c.fileText;
        std::string caseError;
        const std::string account = platform::KeptGamesAccount(path, c.saved, caseError);
        if (!c.account.empty()) {
            EXPECT_EQ(account, c.account) << c.name;
        } else {
            EXPECT_EQ(account.size(), 18u) << c.name;
            EXPECT_NE(account, c.saved) << c.name;
        }
        EXPECT_EQ(std::filesystem::exists(path.string() + ".bad"), c.setAside) << c.name;
        EXPECT_EQ(!caseError.empty(), c.setAside) << c.name << ": " << caseError;
        std::string again;
        // With no saved account passed, the same answer can come only from the file, so the
        // account was written wherever it came from.
        EXPECT_EQ(platform::KeptGamesAccount(path, "", again), account) << c.name << ": kept";
    }
}
