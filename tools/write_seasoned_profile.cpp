// write_seasoned_profile FOLDER: writes the saved game of a player some ranks in (the settings
// file of a data folder, FOLDER/settings.db) by playing the program's own start-up as a new player
// and handing it this profile when the saved game is checked; the game then saves it itself, on the
// world map and as the run ends. The repository keeps its output in tests/fixtures/seasoned-player;
// run it again after a change of what the profile stores:
//   build/ci/app/write_seasoned_profile tests/fixtures/seasoned-player
#include "app/Boot.h"
#include "app/Program.h"

#include "game/core/GameState.h"
#include "game/core/KSystem.h"
#include "game/profile/ProfileSave.h"
#include "game/server/NetworkInfos.h"
#include "game/profile/Unlocks.h"
#include "game/tutorial/KTutorialManager.h"
#include "platform/movie/MoviePlayer.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr int32_t kCrossbow = 18;
// The box event's tokens the saved game holds (the live-event scenario's halloween2026): enough for
// its silver crate (100) once, not for the golden one (500).
constexpr int32_t kBoxEventTokens = 150;

// The item-collection event the saved game holds: skulls drop from a quarter of the kills and are
// exchanged on the event's screen (10 for 50 gold, 40 for 2 aid kits, 60 for 3 grenades), its
// pictures at the content server's usual address (taken before a run's own server moves it: a run
// whose server listens elsewhere keeps the shipped pictures). The saved game keeps its dates, so
// its window spans years.
const std::string kContentServer = NetworkInfos::CDN_SERVER();

std::string SkullEvent()
{
    const std::string cdn = kContentServer + "ItemEvent/";
    return R"({"mapicon": ")" + cdn + R"(MapIcon.png", "eventitemicon": ")" + cdn + R"(ItemIcon.png",
 "startdate": "2026/01/01", "enddateitemdropping": "2036/12/30", "enddateexchangingitem": "2036/12/31",
 "droppingrate": "25",
 "requirelist": [
  {"eventitemid": "skull", "eventitemamout": "10", "rewarditemid": "0", "rewarditemamout": "50"},
  {"eventitemid": "skull", "eventitemamout": "40", "rewarditemid": "1", "rewarditemamout": "2"},
  {"eventitemid": "skull", "eventitemamout": "60", "rewarditemid": "2", "rewarditemamout": "3"}
 ]})";
}

// The profile: the tutorial done, the campaign won up to battle 20 (the first boss's, battle 22,
// is two rows on), rank 12 with challenge mode switched on (it opens there), the endless mode
// open, grenades, aid kits, gold for revives, diamonds for a few of a battle pass's tiers, the
// crossbow in the second slot and the item-collection event above; the box event's tokens are set
// on the world map, once the event has started. The country is not the profile's: the look-up
// answers it on every start (--ip-country).
void SeasonedPlayer(KSystem& system)
{
    system.userData.curIndexMission = 20;
    system.userData.countBattleInit = 3;
    system.userData.tutorialStep = KTutorialManager::EndStep(KTutorialManager::TUTORIALDATA::FRISTGAME);
    system.level(12);
    // Challenge mode's A/B test answered "on" for this player (its default is off).
    system.userData.abTestingInfo["ChallengeMode"] = "on";
    system.userData.FirstTimeShowUnlockEndless = false;
    system.grenadesCount(6);
    system.aidKitCount(4);
    system.userData.payMoney = 600;
    system.userData.diamond = 60;
    UnlockGunByEvent(system, kCrossbow, 0);
    system.userData.equipedItems[1] = kCrossbow;
    system.userData.dataEvent = SkullEvent();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER (the saved game is written to FOLDER/settings.db)\n", argv[0]);
        return 2;
    }
    const std::filesystem::path target = argv[1];
    std::string pattern = (std::filesystem::temp_directory_path() / "sp-seasoned-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::filesystem::path folder = pattern;

    app::ProgramOptions options;
    options.seed = 5;
    options.frames = 3000;
    options.logLevel = engine::LogLevel::Warning;
    options.dataDir = folder.string();
    // The box event runs while the profile is saved: the tokens below are saved as its own.
    options.serverScenario = "live-event";
    platform::HeadlessMoviePlayer films;
    platform::ScopedMoviePlayer useFilms(films);
    app::Program program(std::move(options));
    bool prepared = false;
    bool saved = false;
    program.SetBoot([&](app::EngineContext& context) {
        app::BootGame(context);
        context.frameEnded.push_back([&] {
            KSystem* system = KSystem::instance();
            if (!system)
                return;
            if (!prepared && system->gameCurState() == GameState::GAME_STATE_CHECK_SAVEGAME) {
                SeasonedPlayer(*system);
                prepared = true;
            }
            if (prepared && !saved && system->gameCurState() == GameState::GAME_STATE_MAP) {
                system->lazyEventTokens(kBoxEventTokens);
                system->isGameResourceChanged = true;
                SaveGame(*system);
                saved = true;
                context.endRun = true;
            }
        });
    });
    const int status = program.Run();
    std::error_code error;
    if (status == 0 && saved) {
        std::filesystem::create_directories(target, error);
        if (!error)
            std::filesystem::copy_file(folder / "settings.db", target / "settings.db",
                                       std::filesystem::copy_options::overwrite_existing, error);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    if (status != 0 || !saved || error) {
        std::fprintf(stderr, "the saved game was not written (exit status %d, %s)\n", status,
                     !saved ? "the world map was not reached" : error.message().c_str());
        return 1;
    }
    std::printf("saved game written to %s\n", (target / "settings.db").c_str());
    return 0;
}
