// A long seeded session from a seasoned player's profile, with the developer tools on, while the live
// event and two weeks of the crossbow event run: the session's player fights the campaign's first
// boss, an endless run, the event's boss challenge, a crossbow week's battle and the sniper battle
// of the developer panel, takes a revive and declines a later one, watches the results' video offer,
// pauses and resumes, uses its abilities, grenades and gun swaps, fights with the crossbow, buys
// ammunition as it runs low, exchanges the item-collection event's drops, and its ledger adds up.
#include "app/Boot.h"
#include "app/Program.h"

#include "game/core/GameState.h"
#include "game/core/KSystem.h"
#include "game/profile/Unlocks.h"
#include "game/server/NetworkInfos.h"
#include "game/tutorial/KTutorialManager.h"
#include "platform/movie/MoviePlayer.h"

#include "engine/time/Clock.h"
#include "tests/app/ProgramOutput.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <unistd.h>

namespace app {
namespace {

constexpr int32_t kCrossbow = 18;

// A local day as the item-collection event writes it ("yyyy/MM/dd"), `offset` days from today.
std::string LocalDay(int offset)
{
    const engine::DateTime day = engine::Clock::Now().AddDays(offset);
    return fmt::format("{:04}/{:02}/{:02}", day.Year(), day.Month(), day.Day());
}

// The item-collection event the player's saved game holds: skulls drop from a quarter of the kills
// this week and are exchanged on the event's screen (10 for 50 gold, 40 for 2 aid kits, 60 for
// 3 grenades). Its pictures are on the content server.
std::string SkullEvent()
{
    const std::string cdn = NetworkInfos::CDN_SERVER() + "ItemEvent/";
    return fmt::format(R"({{"mapicon": "{}MapIcon.png", "eventitemicon": "{}ItemIcon.png",
 "startdate": "{}", "enddateitemdropping": "{}", "enddateexchangingitem": "{}", "droppingrate": "25",
 "requirelist": [
  {{"eventitemid": "skull", "eventitemamout": "10", "rewarditemid": "0", "rewarditemamout": "50"}},
  {{"eventitemid": "skull", "eventitemamout": "40", "rewarditemid": "1", "rewarditemamout": "2"}},
  {{"eventitemid": "skull", "eventitemamout": "60", "rewarditemid": "2", "rewarditemamout": "3"}}
 ]}})",
                       cdn, cdn, LocalDay(-1), LocalDay(6), LocalDay(7));
}

// The profile of a player some ranks in, as a saved game would hold it: the tutorial done, the
// campaign won up to battle 20 (the first boss's, battle 22, is two rows on: about twenty campaign
// wins, more than a session of this length plays), rank 7 (the sniper battles open above rank 6),
// the endless mode open, grenades, aid kits and
// gold for revives, and the crossbow in the second slot.
void SeasonedPlayer(KSystem& system)
{
    // The crossbow event's weeks are open to players whose country is known: the country look-up
    // (outside the program here) answered. The session's player tries them: the map's crossbow
    // button fetches the event's own bundle first, then opens a week's battle.
    system.countryAutoDetect = "VN";
    system.userData.curIndexMission = 20;
    system.userData.countBattleInit = 3;
    system.userData.tutorialStep = KTutorialManager::EndStep(KTutorialManager::TUTORIALDATA::FRISTGAME);
    system.level(7);
    system.userData.FirstTimeShowUnlockEndless = false;
    system.grenadesCount(6);
    system.aidKitCount(4);
    system.userData.payMoney = 600;
    UnlockGunByEvent(system, kCrossbow, 0);
    system.userData.equipedItems[1] = kCrossbow;
    system.userData.dataEvent = SkullEvent();
}

int Sum(const std::string& text, const std::string& pattern)
{
    int total = 0;
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        total += std::atoi((*it)[1].str().c_str());
    return total;
}

TEST(SessionKinds, ASeasonedPlayerPausesUsesItsButtonsAndTheCrossbowAndItsLedgerAddsUp)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "sp-kinds-XXXXXX").string();
    const std::filesystem::path folder = ::mkdtemp(pattern.data()) ? pattern : std::string();
    ProgramOptions options;
    options.seed = 41;
    options.playerKind = "payer";
    options.battles = 9;
    options.serverScenario = "live-event";
    options.battlesAsked = true;
    options.frameSeconds = 0.1;
    options.frames = 60000;
    options.logLevel = engine::LogLevel::Warning;
    options.developerTools = true;
    options.dataDir = folder.string();
    platform::HeadlessMoviePlayer films;
    platform::ScopedMoviePlayer useFilms(films);
    std::FILE* out = std::tmpfile();
    Program program(std::move(options), out, out);
    bool prepared = false;
    program.SetBoot([&](EngineContext& context) {
        BootGame(context);
        context.frameEnded.push_back([&] {
            KSystem* system = KSystem::instance();
            if (system && !prepared && system->gameCurState() == GameState::GAME_STATE_CHECK_SAVEGAME) {
                SeasonedPlayer(*system);
                prepared = true;
            }
        });
    });
    const int status = program.Run();
    std::string text = TakeOutput(out);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);

    ASSERT_EQ(status, 0) << text;
    ASSERT_TRUE(prepared);
    EXPECT_NE(text.find("session: 9 battles"), std::string::npos) << text;
    // The kinds the map offers this player: the campaign's boss, the endless run, the event's
    // boss challenge and a week of the crossbow event; and the sniper battle the developer panel
    // opens.
    for (const char* kind : {"Boss", "Endless", "Frankenstein", "Crossbow(Targets|Zombies|Bullseye)", "Sniper"})
        EXPECT_TRUE(std::regex_search(text, std::regex(std::string("\nbattle [0-9]+: [^\n]*kind ") + kind + ",")))
            << kind << "\n"
            << text;
    // The player's own buttons: the revive taken once and declined once, the pause, the
    // results' video offer watched.
    EXPECT_NE(text.find("the player died and takes the revive"), std::string::npos) << text;
    // A death after the revive taken is declined, when the seed's battles bring one.
    size_t deaths = 0;
    for (size_t at = text.find("the player died and "); at != std::string::npos;
         at = text.find("the player died and ", at + 1))
        ++deaths;
    if (deaths >= 2) {
        EXPECT_NE(text.find("the player died and declines the revive"), std::string::npos) << text;
    }
    EXPECT_NE(text.find("watches the results' video"), std::string::npos) << text;
    EXPECT_NE(text.find(": paused"), std::string::npos);
    EXPECT_NE(text.find(": resumed"), std::string::npos);
    EXPECT_GT(Sum(text, "abilities fire ([0-9]+)"), 0);
    EXPECT_GT(Sum(text, "frost ([0-9]+)"), 0);
    EXPECT_GT(Sum(text, "lightning ([0-9]+), grenades"), 0);
    EXPECT_GT(Sum(text, "grenades ([0-9]+)"), 0);
    EXPECT_GT(Sum(text, "gun swaps ([0-9]+)"), 0);
    EXPECT_TRUE(std::regex_search(text, std::regex("\nbattle [0-9]+: [^\n]*guns fired [^\n]*Crossbow"))) << text;
    // China Town's HUD has no grenade, aid-kit or gun-swap button, so the sniper battle uses none.
    EXPECT_TRUE(std::regex_search(
        text, std::regex("\nbattle [0-9]+: [^\n]*kind Sniper,[^\n]*grenades 0, aid kits 0, gun swaps 0")))
        << text;
    // The crossbow week's battle is fought with the crossbow at its targets.
    EXPECT_TRUE(std::regex_search(
        text, std::regex("\nbattle [0-9]+: [^\n]*kind Crossbow(Targets|Bullseye),[^\n]*guns fired [^\n]*Crossbow")))
        << text;
    // The item-collection event: kills drop its skulls, which its screen counts (and exchanges
    // once ten are in hand, which this seed's visits to it may come before).
    EXPECT_TRUE(std::regex_search(text, std::regex("item-collection event: ([1-9][0-9]* \"skull\" collected|10 "
                                                   "\"skull\" earn 50 PayMoney)")))
        << text;
    // Ammunition is bought as it runs low and each purchase prints its line.
    EXPECT_NE(text.find("session: spent "), std::string::npos);
    EXPECT_EQ(text.find("error: ledger"), std::string::npos) << text;
    const std::regex balanced("\nledger: [^\n]*it adds up");
    EXPECT_EQ(std::distance(std::sregex_iterator(text.begin(), text.end(), balanced), std::sregex_iterator()), 3)
        << text;
}

} // namespace
} // namespace app
