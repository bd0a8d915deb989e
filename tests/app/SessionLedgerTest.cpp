// The unattended session's ledger of the wallet: its closing lines and its check, alone and in a
// real session (a returning player's battle from the world map), where a planted spend that
// bypasses the currency operations, and so prints nothing, fails the run.
#include "app/Boot.h"
#include "app/Program.h"
#include "app/SessionLedger.h"

#include "engine/log/Log.h"
#include "game/core/GameState.h"
#include "game/core/KSystem.h"
#include "game/profile/Currencies.h"
#include "game/tutorial/KTutorialManager.h"
#include "platform/movie/MoviePlayer.h"
#include "tests/app/ProgramOutput.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <regex>
#include <unistd.h>

namespace app {
namespace {

using Currency = WalletNotice::Currency;

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

TEST(SessionLedger, AddsUpByKindAndNamesTheMoneyThatMovedWithoutALine)
{
    SessionLedger ledger;
    ledger.Add(Currency::Cash, "results", 500); // before it opens: part of the start
    ledger.Open({1000, 20, 3});
    ledger.Add(Currency::Cash, "results", 400);
    ledger.Add(Currency::Cash, "ammunition", -16);
    ledger.Add(Currency::Cash, "ammunition", -16);
    ledger.Add(Currency::Cash, "shop", -300);
    ledger.Add(Currency::Gold, "a revive", -10);
    ledger.Add(Currency::Gold, "results", 0);

    const SessionLedger::Wallet holds{1068, 10, 3};
    EXPECT_TRUE(ledger.AddsUp(holds));
    const std::string lines = Joined(ledger.Close(holds));
    EXPECT_NE(lines.find("ledger: cash started 1000, earned 400 (results 400), spent 332 (ammunition 32, shop 300), "
                         "the profile holds 1068: it adds up"),
              std::string::npos)
        << lines;
    EXPECT_NE(lines.find("ledger: gold started 20, earned 0 (nothing), spent 10 (a revive 10), the profile holds 10: "
                         "it adds up"),
              std::string::npos)
        << lines;
    EXPECT_EQ(lines.find("error"), std::string::npos) << lines;

    // Seven cash more gone than printed, and a diamond that came from nowhere.
    const SessionLedger::Wallet off{1061, 10, 4};
    EXPECT_FALSE(ledger.AddsUp(off));
    const std::string wrong = Joined(ledger.Close(off));
    EXPECT_NE(wrong.find("error: ledger: cash should be 1000 + 68 = 1068"), std::string::npos) << wrong;
    EXPECT_NE(wrong.find("but the profile holds 1061: -7 cash moved without a line"), std::string::npos) << wrong;
    EXPECT_NE(wrong.find("error: ledger: diamonds should be 3 + 0 = 3 but the profile holds 4: 1 diamonds"),
              std::string::npos)
        << wrong;
    EXPECT_EQ(wrong.find("error: ledger: gold"), std::string::npos) << wrong;
}

class SessionLedgerRun : public ::testing::Test
{
protected:
    SessionLedgerRun()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "sp-ledger-XXXXXX").string();
        folder = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~SessionLedgerRun() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // One battle of a session by a player who did the tutorial before; `onMap` runs once on the
    // first settled world map.
    std::string Run(const std::function<void(KSystem&)>& onMap, engine::LogLevel level = engine::LogLevel::Warning)
    {
        ProgramOptions options;
        options.seed = 11;
        options.playerKind = "payer";
        options.serverScenario = "quiet";
        options.battles = 1;
        options.battlesAsked = true;
        options.frameSeconds = 0.1;
        options.frames = 12000;
        options.logLevel = level;
        options.dataDir = folder.string();
        platform::HeadlessMoviePlayer films;
        platform::ScopedMoviePlayer useFilms(films);
        std::FILE* out = std::tmpfile();
        Program program(std::move(options), out, out);
        bool skipped = false, acted = false;
        int mapFrames = 0;
        program.SetBoot([&](EngineContext& context) {
            BootGame(context);
            context.frameEnded.push_back([&] {
                KSystem* system = KSystem::instance();
                if (!system)
                    return;
                if (!skipped && system->gameCurState() == GameState::GAME_STATE_CHECK_SAVEGAME) {
                    system->userData.tutorialStep =
                        KTutorialManager::EndStep(KTutorialManager::TUTORIALDATA::FRISTGAME);
                    skipped = true;
                }
                // A few frames into the map, after the session has opened its ledger.
                if (!acted && system->gameCurState() == GameState::GAME_STATE_MAP && ++mapFrames == 3) {
                    acted = true;
                    onMap(*system);
                }
            });
        });
        status = program.Run();
        std::string text = TakeOutput(out);
        return text;
    }

    std::filesystem::path folder;
    int status = -1;
};

TEST_F(SessionLedgerRun, AGrantThroughTheWalletPrintsALineAndAPlantedSpendFailsTheCheck)
{
    // A grant made the game's way prints its line, and the ledger adds up. The screens the run
    // prints are printed once: the log does not repeat them.
    std::string logged;
    engine::Log::Sink before = engine::Log::SetSink([&logged](engine::LogLevel, std::string_view line) {
        logged.append(line).append("\n");
    });
    const std::string fair = Run([](KSystem& system) { AddPayMoney(system, 777); }, engine::LogLevel::Info);
    engine::Log::SetSink(std::move(before));
    ASSERT_EQ(status, 0) << fair;
    EXPECT_NE(fair.find("screen opened: "), std::string::npos) << fair;
    EXPECT_EQ(logged.find("screen opened: "), std::string::npos) << logged;
    EXPECT_EQ(logged.find("message box: "), std::string::npos) << logged;
    EXPECT_TRUE(std::regex_search(fair, std::regex("session: earned 777 gold on the world map, balance cash [0-9]+ "
                                                   "gold [0-9]+")))
        << fair;
    EXPECT_TRUE(std::regex_search(fair, std::regex("ledger: gold started [0-9]+, earned [0-9]+ \\([^)]*on the world "
                                                   "map 777[^)]*\\).*: it adds up")))
        << fair;
    EXPECT_NE(fair.find("ledger: cash started"), std::string::npos) << fair;
    EXPECT_EQ(fair.find("error: ledger"), std::string::npos) << fair;

    // The same run with 25 cash taken behind the currency operations' back: no line says so,
    // the ledger is off by exactly that, and the run fails.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string planted = Run([](KSystem& system) { system.userData.gameMoney -= 25; });
    EXPECT_EQ(status, kExitLedgerMismatch) << planted;
    EXPECT_NE(planted.find("-25 cash moved without a line"), std::string::npos) << planted;
    EXPECT_EQ(planted.find("error: ledger: gold"), std::string::npos) << planted;
}

} // namespace
} // namespace app
