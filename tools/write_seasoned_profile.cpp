// write_seasoned_profile FOLDER: writes the saved game of a player some ranks in (the settings
// file of a data folder, FOLDER/settings.db) by playing the program's own start-up as a new player
// and handing it this profile when the saved game is checked; the game then saves it itself, on the
// world map and as the run ends. The repository keeps its output in tests/fixtures/seasoned-player;
// run it again after a change of what the profile stores:
//   build/ci/app/write_seasoned_profile tests/fixtures/seasoned-player
// Given a second path, it also writes there the same profile as the game sends it to the server
// (its blob): the server scenario another-device keeps it as the player's copy from another phone
// (content/Server/ProfileCopies/another-device.bytes):
//   build/ci/app/write_seasoned_profile /tmp/seasoned content/Server/ProfileCopies/another-device.bytes
#include "app/Boot.h"
#include "app/Program.h"

#include "game/core/GameState.h"
#include "game/core/KSystem.h"
#include "game/profile/ProfileSave.h"
#include "game/profile/Unlocks.h"
#include "game/tutorial/KTutorialManager.h"
#include "platform/movie/MoviePlayer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>
#include <string>
#include <unistd.h>

namespace {

constexpr int32_t kCrossbow = 18;

// The profile: the tutorial done, the campaign won up to battle 20 (the first boss's, battle 22,
// is two rows on), the endless mode open, grenades, aid kits and gold for revives, and the
// crossbow in the second slot. The country is not the profile's: the look-up answers it on every
// start (--ip-country).
void SeasonedPlayer(KSystem& system)
{
    system.userData.curIndexMission = 20;
    system.userData.countBattleInit = 3;
    system.userData.tutorialStep = KTutorialManager::EndStep(KTutorialManager::TUTORIALDATA::FRISTGAME);
    system.level(3);
    system.userData.FirstTimeShowUnlockEndless = false;
    system.grenadesCount(6);
    system.aidKitCount(4);
    system.userData.payMoney = 600;
    UnlockGunByEvent(system, kCrossbow, 0);
    system.userData.equipedItems[1] = kCrossbow;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER [BLOB] (the saved game is written to FOLDER/settings.db, the "
                             "server's copy of it to BLOB)\n", argv[0]);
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
    platform::HeadlessMoviePlayer films;
    platform::ScopedMoviePlayer useFilms(films);
    app::Program program(std::move(options));
    bool prepared = false;
    bool saved = false;
    std::vector<uint8_t> blob;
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
                system->isGameResourceChanged = true;
                SaveGame(*system);
                blob = system->userData.ToBinayData();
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
        if (!error && argc == 3) {
            std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(blob.data()), static_cast<std::streamsize>(blob.size()));
            if (!out)
                error = std::make_error_code(std::errc::io_error);
        }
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
