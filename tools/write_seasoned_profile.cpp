// write_seasoned_profile [--late] FOLDER [BLOB]: writes the saved game of a player some ranks in (the
// settings file of a data folder, FOLDER/settings.db) by playing the program's own start-up as a new
// player and handing it this profile when the saved game is checked; the game then saves it itself,
// on the world map and as the run ends. With --late the player is far on in the campaign instead.
// The repository keeps its outputs in tests/fixtures/seasoned-player and tests/fixtures/late-player;
// run it again after a change of what the profile stores:
//   build/ci/app/write_seasoned_profile tests/fixtures/seasoned-player
//   build/ci/app/write_seasoned_profile --late tests/fixtures/late-player
// Given a second path, it also writes there the same profile as the game sends it to the server
// (its blob): the server scenario another-device keeps it as the player's copy from another phone
// (content/Server/ProfileCopies/another-device.bytes):
//   build/ci/app/write_seasoned_profile build/seasoned content/Server/ProfileCopies/another-device.bytes
// The copy kept there was written while the seasoned profile stood at rank 3; writing it again from
// today's profile changes what the another-device session meets.
#include "app/Boot.h"
#include "app/Program.h"

#include "engine/time/DateTime.h"

#include "game/core/DataPlayerDefault.h"
#include "game/core/GameState.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigBasicGamePack.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/data/ConfigWeapon.h"
#include "game/profile/Guns.h"
#include "game/profile/ProfileSave.h"
#include "game/server/NetworkInfos.h"
#include "game/profile/Unlocks.h"
#include "game/tutorial/KTutorialManager.h"
#include "platform/movie/MoviePlayer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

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

// The late player's guns (the gun table's ids).
constexpr int32_t kAk47 = 10;
constexpr int32_t kFlameThrower = 5;
constexpr int32_t kAc12 = 12;         // aims itself
constexpr int32_t kSoundBreaker = 16; // fires a shock wave
constexpr int32_t kLateRank = 14;
// The late player last played on 1 December 2026 and comes back weeks later: the world map pays the
// rewards for three, seven and fourteen days away.
const engine::DateTime kLatePlayerLastPlayed = engine::DateTime::FromCivil(2026, 12, 1, 18, 0, 0);

// The bank's daily gold pack (its store product's index): the late player bought it on its last day
// of play, so that the world map's first look on any later day offers the pack's next day of gold.
constexpr int32_t kDailyGoldPack = 37;
// Ticks between 0001-01-01 and 1601-01-01: the profile keeps the packs' local days as file times.
constexpr int64_t kFileTimeOffset = 504911232000000000LL;

// The daily pack as its store purchase leaves it in the profile: bought once, its days still to
// come, its start on the server's clock and its last day paid (the day of purchase, paid by the
// purchase itself). False when the bank has no such pack.
bool BuyDailyPack(KSystem& system, int32_t paymentIndex, const engine::DateTime& when)
{
    const ConfigBasicGamePack* packs = ConfigManager::instance().configBasicGamePack();
    const PackConfig* pack = packs ? packs->GetConfigByPaymentIdx(paymentIndex) : nullptr;
    if (!pack || pack->paymentType != 2)
        return false;
    UserData& data = system.userData;
    data.serverTimeStartDailyPacks[paymentIndex] = when.Ticks();
    data.localTimeStartDailyPacks[paymentIndex] = pack->paymentParam;
    data.localTimeLastDailyPacks[paymentIndex] = when.Date().Ticks() - kFileTimeOffset;
    data.boughtLimitedPacks[paymentIndex] += 1;
    data.purchasedMoney(data.purchasedMoney() + pack->Price);
    return true;
}

// A gun bought in the weapon shop and upgraded there, as the shop hands it over: unlocked at the
// player's rank, owned at level 0 with ten clips of spare ammunition, then each level bought in
// turn. False (nothing given) where the shop would refuse: a rank below the gun's unlock or below
// a level's.
bool BuyGun(KSystem& system, int32_t gunId, int32_t level)
{
    const ConfigWeapon* guns = ConfigManager::instance().configItem();
    const ConfigUpgradeWeapon* levels = ConfigManager::instance().configUpgradeItem();
    const ItemConfig* gun = guns ? guns->GetConfigByID(gunId) : nullptr;
    if (!gun || !levels || gun->levelUnlock < 0 || system.level() < gun->levelUnlock)
        return false;
    for (int32_t n = 0; n <= level; ++n) {
        const UpgradeWeaponRecord* row = levels->GetConfigByIdLevel(gunId, n);
        if (!row || system.level() < row->lockUpByRank)
            return false;
    }
    UnlockItemGun(system, gunId);
    InventoryUpdate(system, gunId, DataPlayerDefault::Default_LevelGun);
    AddBulletGun(system, gunId, 10 * gun->clipSize(0));
    for (int32_t n = DataPlayerDefault::Default_LevelGun + 1; n <= level; ++n)
        InventoryUpdate(system, gunId, n);
    return true;
}

// The late player: rank 14, the campaign won up to battle 25 (both of the Butcher's battles and
// two of the Chief's behind it), five battles on the map, so that the map offers the Chief's last
// battle (26), Rocky's (27), the Troll's (28), the giant snake's (30) and the Sailor's (31), and
// the Queen's (29, on Rocky's place) once Rocky's is won. Guns bought in the shop for the later
// bosses: the AK-47 and the flame thrower, the AC12 that aims itself (level 2) in the first slot
// and the Sound Breaker's shock wave (level 1) in the second; grenades, aid kits, cash for
// ammunition and gold for revives; the endless mode open; the bank's daily gold pack bought on its
// last day of play. Its last play is weeks before any run.
bool LatePlayer(KSystem& system)
{
    system.userData.curIndexMission = 25;
    system.userData.countBattleInit = 5;
    system.userData.tutorialStep = KTutorialManager::EndStep(KTutorialManager::TUTORIALDATA::FRISTGAME);
    system.level(kLateRank);
    system.userData.FirstTimeShowUnlockEndless = false;
    system.grenadesCount(10);
    system.aidKitCount(8);
    if (!BuyGun(system, kAk47, 4) || !BuyGun(system, kFlameThrower, 2) || !BuyGun(system, kAc12, 2) ||
        !BuyGun(system, kSoundBreaker, 1))
        return false;
    system.userData.equipedItems[0] = kAc12;
    system.userData.equipedItems[1] = kSoundBreaker;
    system.userData.gameMoney = 60000;
    system.userData.payMoney = 900;
    return BuyDailyPack(system, kDailyGoldPack, kLatePlayerLastPlayed);
}

} // namespace

int main(int argc, char** argv)
{
    const bool late = argc > 1 && std::string_view(argv[1]) == "--late";
    const int first = late ? 2 : 1;
    if (argc - first != 1 && argc - first != 2) {
        std::fprintf(stderr, "usage: %s [--late] FOLDER [BLOB] (the saved game is written to FOLDER/settings.db, the "
                             "server's copy of it to BLOB)\n", argv[0]);
        return 2;
    }
    const std::filesystem::path target = argv[first];
    const char* blobPath = argc - first == 2 ? argv[first + 1] : nullptr;
    const std::function<bool(KSystem&)> profile = late ? std::function<bool(KSystem&)>(LatePlayer)
                                                       : [](KSystem& system) {
                                                             SeasonedPlayer(system);
                                                             return true;
                                                         };
    bool refused = false;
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
    // The box event runs while the seasoned profile is saved: the tokens below are saved as its own.
    if (!late)
        options.serverScenario = "live-event";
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
                refused = !profile(*system);
                prepared = true;
                if (refused)
                    context.endRun = true;
            }
            if (prepared && !refused && !saved && system->gameCurState() == GameState::GAME_STATE_MAP) {
                if (!late)
                    system->lazyEventTokens(kBoxEventTokens);
                else
                    system->userData.lastLocalTimePlaying = system->lastplayinglocaltime =
                        kLatePlayerLastPlayed.Ticks();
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
        if (!error && blobPath) {
            std::ofstream out(blobPath, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(blob.data()), static_cast<std::streamsize>(blob.size()));
            if (!out)
                error = std::make_error_code(std::errc::io_error);
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    if (status != 0 || !saved || error) {
        std::fprintf(stderr, "the saved game was not written (exit status %d, %s)\n", status,
                     refused ? "the shop would not sell a gun at the player's rank, or the bank sells no daily pack"
                     : !saved ? "the world map was not reached"
                              : error.message().c_str());
        return 1;
    }
    std::printf("saved game written to %s\n", (target / "settings.db").c_str());
    return 0;
}
