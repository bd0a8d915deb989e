// The saved seasoned profile of tests/fixtures/seasoned-player (tools/write_seasoned_profile.cpp):
// the program started on a copy of it with --ip-country is that player, back on the world map.
#include "app/Boot.h"
#include "app/Program.h"

#include "game/core/GameState.h"
#include "game/core/KSystem.h"
#include "game/map/Challenge.h"
#include "game/tutorial/KTutorialManager.h"
#include "platform/movie/MoviePlayer.h"
#include "tests/app/ProgramOutput.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <unistd.h>

namespace app {
namespace {

struct Seen
{
    int32_t mission = -1;
    std::set<int32_t> openBattles;
    int32_t level = -1;
    int32_t grenades = -1;
    int32_t aidKits = -1;
    int32_t gold = -1;
    int32_t diamonds = -1;
    int32_t secondGun = -1;
    bool tutorialDone = false;
    bool newPlayer = true;
    std::string country;
    std::string itemEvent;
    bool challengeOpen = false;
};

TEST(SeasonedProfile, TheProgramStartedOnACopyOfTheSavedGameIsTheSeasonedPlayerInTheLookedUpCountry)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "sp-seasoned-XXXXXX").string();
    const std::filesystem::path folder = ::mkdtemp(pattern.data()) ? pattern : std::string();
    ASSERT_FALSE(folder.empty());
    std::filesystem::copy_file(std::filesystem::path(SP_SEASONED_PROFILE) / "settings.db", folder / "settings.db");

    ProgramOptions options;
    options.seed = 5;
    options.frames = 1500;
    options.logLevel = engine::LogLevel::Warning;
    options.dataDir = folder.string();
    options.ipCountry = "VN";
    platform::HeadlessMoviePlayer films;
    platform::ScopedMoviePlayer useFilms(films);
    std::FILE* out = std::tmpfile();
    Program program(std::move(options), out, out);
    std::optional<Seen> seen;
    program.SetBoot([&](EngineContext& context) {
        BootGame(context);
        context.frameEnded.push_back([&] {
            KSystem* system = KSystem::instance();
            if (!system || seen || system->gameCurState() != GameState::GAME_STATE_MAP)
                return;
            std::set<int32_t> open;
            for (const auto& [position, mission] : system->userData.dicMission())
                open.insert(mission.battleInfoID);
            seen = Seen{system->userData.curIndexMission,
                        open,
                        system->level(),
                        system->grenadesCount(),
                        system->aidKitCount(),
                        system->userData.payMoney,
                        system->userData.diamond,
                        system->userData.equipedItems[1],
                        system->userData.tutorialStep ==
                            KTutorialManager::EndStep(KTutorialManager::TUTORIALDATA::FRISTGAME),
                        system->IsNewRegisterUser,
                        system->countryAutoDetect,
                        system->userData.dataEvent,
                        CM_IsActive(*system)};
            context.endRun = true;
        });
    });
    const int status = program.Run();
    std::string text = TakeOutput(out);
    // A saved game from before the installation kept its games account goes on under the account
    // it was signed in with, and keeps it from now on.
    std::string account;
    std::getline(std::ifstream(folder / "games-account"), account);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);

    ASSERT_EQ(status, 0) << text;
    ASSERT_TRUE(seen) << text;
    // What the writer gave the player: the campaign won to battle 20 (the map offers the next
    // rows, 21 and the first boss's 22), rank 12, 6 grenades, 4 aid kits, 600 gold, 60 diamonds,
    // the crossbow (gun 18) in the second slot, the tutorial done.
    EXPECT_GE(seen->mission, 20);
    EXPECT_TRUE(seen->openBattles.contains(21) && seen->openBattles.contains(22))
        << ::testing::PrintToString(seen->openBattles);
    EXPECT_EQ(seen->level, 12);
    EXPECT_TRUE(seen->challengeOpen); // its A/B test switched on, and the rank reached
    EXPECT_EQ(seen->grenades, 6);
    EXPECT_EQ(seen->aidKits, 4);
    EXPECT_EQ(seen->gold, 600);
    EXPECT_EQ(seen->diamonds, 60);
    EXPECT_EQ(seen->secondGun, 18);
    EXPECT_TRUE(seen->tutorialDone);
    // The item-collection event, whose window runs from 2026 into 2036 as the fixture keeps its dates.
    EXPECT_NE(seen->itemEvent.find("\"startdate\": \"2026/01/01\""), std::string::npos) << seen->itemEvent;
    EXPECT_NE(seen->itemEvent.find("\"enddateexchangingitem\": \"2036/12/31\""), std::string::npos)
        << seen->itemEvent;
    // A returning player: no data notice, no intro film.
    EXPECT_FALSE(seen->newPlayer);
    EXPECT_EQ(text.find("DATA POLICY"), std::string::npos) << text;
    EXPECT_TRUE(films.played().empty());
    // The look-up was answered by the program with the country of the command line.
    EXPECT_EQ(seen->country, "VN");
    EXPECT_EQ(account, "g-0001");
}

} // namespace
} // namespace app
