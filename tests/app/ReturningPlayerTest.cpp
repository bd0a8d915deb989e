// The program run twice on one data folder: the second start is a returning player.
#include "app/Boot.h"
#include "app/Program.h"

#include "game/core/Country_Use_Lang.h"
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

class ReturningPlayer : public ::testing::Test
{
protected:
    ReturningPlayer()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "sp-return-XXXXXX").string();
        folder = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~ReturningPlayer() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Runs the program as a player without a script would, calling `watch` after every frame
    // with the central object once it exists; returns what the run printed.
    std::string Run(const std::function<void(KSystem&)>& watch)
    {
        ProgramOptions options;
        options.frames = 900;
        options.seed = 5;
        options.dataDir = folder.string();
        films.Clear();
        platform::ScopedMoviePlayer useFilms(films);
        std::FILE* out = std::tmpfile();
        Program program(std::move(options), out, out);
        program.SetBoot([&watch](EngineContext& context) {
            BootGame(context);
            context.frameEnded.push_back([&watch] {
                if (KSystem* system = KSystem::instance())
                    watch(*system);
            });
        });
        status = program.Run();
        std::string text = TakeOutput(out);
        return text;
    }

    std::filesystem::path folder;
    int status = -1;
    platform::HeadlessMoviePlayer films;
};

TEST_F(ReturningPlayer, TheSecondStartKeepsTheLanguageAndTheProfileAndShowsNoNoticeOrFilm)
{
    constexpr int32_t kFrench = static_cast<int32_t>(Country_Use_Lang::FR);
    bool chose = false;
    bool paid = false;
    int32_t goldAtEnd = 0;
    const std::string first = Run([&](KSystem& k) {
        // The player picks French in the splash menu's chooser, then earns gold on the map.
        // This player has played the tutorial before (its battle would hold the map and the saves).
        if (!chose && k.gameCurState() == GameState::GAME_STATE_CHECK_SAVEGAME) {
            k.LangClickIndex(kFrench);
            k.userData.tutorialStep = KTutorialManager::EndStep(KTutorialManager::TUTORIALDATA::FRISTGAME);
            chose = true;
        }
        if (!paid && k.gameCurState() == GameState::GAME_STATE_MAP) {
            AddPayMoney(k, 777);
            paid = true;
        }
        goldAtEnd = k.payMoney();
    });
    ASSERT_EQ(status, 0) << first;
    ASSERT_TRUE(chose && paid) << first;
    // The first start is a new player's: the notice and the intro film.
    EXPECT_NE(first.find("DATA POLICY"), std::string::npos) << first;
    ASSERT_EQ(films.played().size(), 1u);
    EXPECT_EQ(films.played()[0].path, "Intro.mp4");

    bool returning = false;
    int32_t language = -1;
    int32_t gold = -1;
    const std::string second = Run([&](KSystem& k) {
        returning = !k.IsNewRegisterUser;
        language = k.userData.langUse;
        // What the second start found, on its first frame of the map: later the session's player
        // may spend some (a rank quest skipped for gold).
        if (gold < 0 && k.gameCurState() == GameState::GAME_STATE_MAP)
            gold = k.payMoney();
    });
    ASSERT_EQ(status, 0) << second;
    EXPECT_TRUE(returning);
    EXPECT_EQ(second.find("DATA POLICY"), std::string::npos) << second;
    EXPECT_TRUE(films.played().empty());
    EXPECT_NE(second.find("state GAME_STATE_MAP"), std::string::npos) << second;
    EXPECT_EQ(language, kFrench);
    EXPECT_EQ(gold, goldAtEnd);
    // The 777 granted in the first run, less what its session's player spent of them.
    int32_t spent = 0;
    const std::regex spend("\nsession: spent ([0-9]+) gold ");
    for (auto it = std::sregex_iterator(first.begin(), first.end(), spend); it != std::sregex_iterator(); ++it)
        spent += std::stoi((*it)[1].str());
    EXPECT_GE(gold, 777 - spent) << first;
}

} // namespace
} // namespace app
