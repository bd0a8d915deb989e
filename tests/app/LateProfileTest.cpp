// The saved late player of tests/fixtures/late-player (tools/write_seasoned_profile.cpp --late):
// the program started on a copy of it is that player, back on a world map that offers the
// campaign's later bosses.
#include "app/Boot.h"
#include "app/Program.h"

#include "engine/time/DateTime.h"
#include "game/core/GameState.h"
#include "game/core/KSystem.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/PopupController.h"
#include "platform/movie/MoviePlayer.h"
#include "tests/app/ProgramOutput.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <unistd.h>

namespace app {
namespace {

struct Seen
{
    std::set<int32_t> openBattles;
    std::vector<int32_t> waiting; // battles kept back until their place on the map is free
    int32_t level = -1;
    int32_t grenades = -1, aidKits = -1;
    int32_t gold = -1, cash = -1;
    std::map<int32_t, int32_t> guns;     // owned gun: level
    std::map<int32_t, int32_t> unlocked; // gun: the rank it was unlocked at
    std::map<int32_t, int32_t> ammo;
    std::map<int32_t, int32_t> slots;
    bool tutorialDone = false;
    int64_t lastPlayed = 0;
    std::map<int32_t, int64_t> dailyDaysLeft; // payment index: days still to pay
    std::vector<int32_t> dailyQueued;         // the daily packs the map's popup queue holds
};

TEST(SeasonedProfile, TheLatePlayersSavedGameOffersTheLaterBossesWithTheGunsBoughtForThem)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "sp-late-XXXXXX").string();
    const std::filesystem::path folder = ::mkdtemp(pattern.data()) ? pattern : std::string();
    ASSERT_FALSE(folder.empty());
    std::filesystem::copy_file(std::filesystem::path(SP_LATE_PROFILE) / "settings.db", folder / "settings.db");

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
            if (!system || system->gameCurState() != GameState::GAME_STATE_MAP)
                return;
            if (seen) {
                // The map's first look queues the daily pack's dialog for today.
                const PopupController* queue = PopupController::Instance();
                if (!queue)
                    return;
                for (const PopupController::PopupPtr& popup : queue->PopupList)
                    if (popup && popup->PopupName == PopupController::POPUP_NAME::DAILYPACK &&
                        popup->parameters.size() > 1)
                        if (const int32_t* pack = std::any_cast<int32_t>(&popup->parameters[1])) {
                            seen->dailyQueued.push_back(*pack);
                            context.endRun = true;
                        }
                return;
            }
            Seen now;
            for (const auto& [position, mission] : system->userData.dicMission())
                now.openBattles.insert(mission.battleInfoID);
            now.waiting = system->userData.listBattleWaitInit;
            now.level = system->level();
            now.grenades = system->grenadesCount();
            now.aidKits = system->aidKitCount();
            now.gold = system->userData.payMoney;
            now.cash = system->userData.gameMoney;
            now.guns = system->userData.inventory;
            now.unlocked = system->userData.unlockinventory;
            now.ammo = system->userData.ammoInventory;
            now.slots = system->userData.equipedItems;
            now.tutorialDone =
                system->userData.tutorialStep == KTutorialManager::EndStep(KTutorialManager::TUTORIALDATA::FRISTGAME);
            now.lastPlayed = system->userData.lastLocalTimePlaying;
            now.dailyDaysLeft = system->userData.localTimeStartDailyPacks;
            seen = now;
        });
    });
    const int status = program.Run();
    std::string text = TakeOutput(out);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);

    ASSERT_EQ(status, 0) << text;
    ASSERT_TRUE(seen) << text;
    // The campaign won to battle 25 with five battles on the map: the Chief's last (26), Rocky's
    // (27), the Troll's (28), the giant snake's (30) and the Sailor's (31); the Queen's (29) waits
    // for Rocky's place.
    EXPECT_EQ(seen->openBattles, (std::set<int32_t>{26, 27, 28, 30, 31}));
    EXPECT_EQ(seen->waiting, std::vector<int32_t>{29});
    EXPECT_EQ(seen->level, 14);
    EXPECT_EQ(seen->grenades, 10);
    EXPECT_EQ(seen->aidKits, 8);
    EXPECT_EQ(seen->gold, 900);
    EXPECT_EQ(seen->cash, 60000);
    // Bought in the shop at rank 14: the AK-47 at level 4, the flame thrower at 2, the AC12 at 2
    // and the Sound Breaker at 1, each with ten clips (AK-47 30 a clip, flame thrower 100, AC12
    // 12, Sound Breaker 20), beside the two starting guns.
    for (const auto& [gun, level] : std::map<int32_t, int32_t>{{10, 4}, {5, 2}, {12, 2}, {16, 1}}) {
        EXPECT_EQ(seen->guns[gun], level) << "gun " << gun;
        EXPECT_EQ(seen->unlocked[gun], 14) << "gun " << gun;
    }
    for (const auto& [gun, spare] : std::map<int32_t, int32_t>{{10, 300}, {5, 1000}, {12, 120}, {16, 200}})
        EXPECT_EQ(seen->ammo[gun], spare) << "gun " << gun;
    EXPECT_EQ(seen->slots[0], 12);
    EXPECT_EQ(seen->slots[1], 16);
    EXPECT_TRUE(seen->tutorialDone);
    // Last played weeks before any run: the world map owes it the comeback rewards.
    EXPECT_EQ(seen->lastPlayed, engine::DateTime::FromCivil(2026, 12, 1, 18, 0, 0).Ticks());
    // The bank's daily gold pack (store product 37, seven days) was bought that day and paid its
    // first day then: the map's first look on a later day offers the next one.
    EXPECT_EQ(seen->dailyDaysLeft, (std::map<int32_t, int64_t>{{37, 7}}));
    EXPECT_EQ(seen->dailyQueued, std::vector<int32_t>{37});
}

} // namespace
} // namespace app
