// Progress across runs of the program on one data folder: what a run ends with is what the next
// one starts from, and a stored value that does not read costs no run its battles or its map.
#include "app/Boot.h"
#include "app/Program.h"

#include "engine/kvstore/SqliteKeyValueStore.h"
#include "game/core/GameState.h"
#include "game/core/KSystem.h"
#include "game/core/LoadingManager.h"
#include "game/profile/UserDataFields.h"
#include "tests/engine/kvstore/StoreTestSupport.h"
#include "tests/game/profile/FieldValues.h"

#include <gtest/gtest.h>

#include "SourcePaths.h"
#include "tests/app/ProgramOutput.h"
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace app {
namespace {

using engine::store_test::RawExec;
using engine::store_test::RawQuery;
using engine::store_test::TempFolder;
using profile_fixture::FieldValue;

constexpr double kFrame = 0.1;

// What one run showed of the profile: the stored fields of the profile's table and the open
// missions (position to battle) right after the load, and the same at its last frame.
struct RunSeen
{
    bool started = false;
    std::vector<FieldValue> startFields, endFields;
    std::map<int32_t, int32_t> startMissions, endMissions;
    int64_t firstMapTimeAtEnd = 0; // the central object's time of this run's first world map
    int mapLooks = 0;              // frames seen on the settled world map
    int emptyMapLooks = 0;         // of them, with no open mission
    int status = -1;
    std::string printed;
};

std::vector<FieldValue> StoredFields(const UserData& u)
{
    std::vector<FieldValue> values;
    for (const auto& f : ProfileFields::kUserData)
        if (!f.storeKey.empty())
            values.push_back(profile_fixture::ValueOf(f, u));
    return values;
}

std::map<int32_t, int32_t> Missions(KSystem& k)
{
    std::map<int32_t, int32_t> missions;
    for (const auto& [position, mission] : k.userData.dicMission())
        missions[position] = mission.battleInfoID;
    return missions;
}

bool OnSettledMap(const KSystem& k)
{
    if (k.gameCurState() != GameState::GAME_STATE_MAP)
        return false;
    LoadingManager* loading = LoadingManager::IsInstanceValid() ? LoadingManager::instance() : nullptr;
    return !loading || (!loading->currentLoading && loading->IsFinished());
}

// One unattended session of `battles` on the folder, as `standpoint --battles N --dt 0.1` runs it.
RunSeen RunSession(const std::filesystem::path& folder, int32_t battles, uint64_t seed)
{
    ProgramOptions options;
    options.battles = battles;
    options.battlesAsked = true;
    options.frameSeconds = kFrame;
    options.fixedFrameTime = true;
    options.frames = ProgramOptions::SessionFrameCap(battles, kFrame);
    options.sessionCapped = true;
    options.seed = seed;
    options.playerKind = "payer";
    options.serverScenario = "quiet";
    options.dataDir = folder.string();
    options.logLevel = engine::LogLevel::Off;
    RunSeen seen;
    std::FILE* out = std::tmpfile();
    Program program(std::move(options), out, out);
    program.SetBoot([&seen](EngineContext& context) {
        BootGame(context);
        context.frameEnded.push_back([&seen] {
            KSystem* k = KSystem::instance();
            if (!k)
                return;
            if (!seen.started) {
                // The first frame the central object lives in: its creation has just loaded the
                // profile, and nothing has played yet.
                seen.started = true;
                seen.startFields = StoredFields(k->userData);
                seen.startMissions = Missions(*k);
            }
            seen.endFields = StoredFields(k->userData);
            seen.firstMapTimeAtEnd = k->lastplayinglocaltime;
            if (OnSettledMap(*k)) {
                ++seen.mapLooks;
                seen.endMissions = Missions(*k);
                if (seen.endMissions.empty())
                    ++seen.emptyMapLooks;
            }
        });
    });
    seen.status = program.Run();
    seen.printed += TakeOutput(out);
    return seen;
}

// The battles a run played to their end, won or lost. The runs follow each other within seconds
// of the device's clock, on which a gun fired in the run before is still worn and hits softer, so
// a returning player's first battle can be lost; what these tests check is that it is played.
int BattleLines(const std::string& printed)
{
    int lines = 0;
    std::istringstream in(printed);
    for (std::string line; std::getline(in, line);) {
        const bool ended =
            line.find(" outcome won") != std::string::npos || line.find(" outcome lost") != std::string::npos;
        lines += line.rfind("battle ", 0) == 0 && ended ? 1 : 0;
    }
    return lines;
}

std::string NameOf(std::size_t index)
{
    std::size_t i = 0;
    for (const auto& f : ProfileFields::kUserData) {
        if (f.storeKey.empty())
            continue;
        if (i++ == index)
            return std::string(f.storeKey);
    }
    return "?";
}

std::size_t IndexOf(std::string_view key)
{
    std::size_t i = 0;
    for (const auto& f : ProfileFields::kUserData) {
        if (f.storeKey.empty())
            continue;
        if (f.storeKey == key)
            return i;
        ++i;
    }
    return SIZE_MAX;
}

} // namespace

// Three runs, one after the other, on one data folder: a new player's tutorial and battle, then
// a returning player's battle twice (seeds 41 to 43, whose quests claimed climb a rank). At each start the profile holds what the run before ended
// with: rank, experience, the mission index, the open missions and every stored field.
TEST(ProgressKept, EachOfThreeRunsStartsWithWhatTheRunBeforeEndedWith)
{
    TempFolder folder;
    std::vector<RunSeen> runs;
    for (int run = 0; run < 3; ++run) {
        runs.push_back(RunSession(folder.path(), 1, 41 + static_cast<uint64_t>(run)));
        const RunSeen& seen = runs.back();
        ASSERT_EQ(seen.status, 0) << "run " << run + 1 << "\n" << seen.printed;
        ASSERT_EQ(BattleLines(seen.printed), 1) << "run " << run + 1 << "\n" << seen.printed;
        EXPECT_EQ(seen.emptyMapLooks, 0) << "run " << run + 1;
        EXPECT_FALSE(seen.endMissions.empty()) << "run " << run + 1;
    }
    const std::size_t lastPlaying = IndexOf("lastLocalTimePlaying");
    for (std::size_t run = 1; run < runs.size(); ++run) {
        const RunSeen& before = runs[run - 1];
        const RunSeen& now = runs[run];
        ASSERT_EQ(now.startFields.size(), before.endFields.size());
        for (std::size_t i = 0; i < now.startFields.size(); ++i) {
            // The store keeps the time the run before first reached the map, not the one it
            // started from.
            const FieldValue wanted = i == lastPlaying ? FieldValue(before.firstMapTimeAtEnd) : before.endFields[i];
            EXPECT_EQ(now.startFields[i], wanted) << "run " << run + 1 << " starts with \"" << NameOf(i) << "\" "
                                                  << profile_fixture::Show(now.startFields[i])
                                                  << ", the run before ended with " << profile_fixture::Show(wanted);
        }
        EXPECT_EQ(now.startMissions, before.endMissions) << "run " << run + 1;
    }
    // The rank the runs' claimed quests reached is kept: the last run starts above rank 1.
    const std::size_t level = IndexOf("level");
    ASSERT_TRUE(std::holds_alternative<int32_t>(runs.back().startFields[level]));
    EXPECT_GE(std::get<int32_t>(runs.back().startFields[level]), 2);
}

// A saved profile one value of which does not read: a number that is not one in a key of the
// player's progress, a row of an unknown kind in a currency. Each run after the damage plays its
// battle, and the world map always has open missions.
struct Damage
{
    const char* name;
    const char* key;
    const char* sql; // what is done to the key's row
};

void PrintTo(const Damage& d, std::ostream* out)
{
    *out << d.name;
}

class DamagedProgress : public ::testing::TestWithParam<Damage>
{};

// A returning player's profile as the game saved it after the tutorial and three battles
// (tests/fixtures/profile/returning-player.tsv: key, row type 0 int 1 float 2 text, value).
void WriteReturningPlayer(const std::filesystem::path& file)
{
    std::ifstream in(std::filesystem::path(SP_FIXTURES_DIR) / "profile/returning-player.tsv");
    ASSERT_TRUE(in) << "no returning-player fixture";
    auto store = engine::SqliteKeyValueStore::Open(file);
    ASSERT_NE(store, nullptr);
    int rows = 0;
    for (std::string line; std::getline(in, line);) {
        const std::size_t a = line.find('\t');
        const std::size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
        ASSERT_NE(b, std::string::npos) << line;
        const std::string key = line.substr(0, a);
        const std::string type = line.substr(a + 1, b - a - 1);
        const std::string value = line.substr(b + 1);
        if (type == "0")
            store->SetInt(key, std::stoi(value));
        else if (type == "1")
            store->SetFloat(key, std::stof(value));
        else
            store->SetString(key, value);
        ++rows;
    }
    ASSERT_GT(rows, 100);
    ASSERT_TRUE(store->Save());
}

TEST_P(DamagedProgress, EveryRunAfterTheDamagePlaysItsBattleAndTheMapKeepsMissions)
{
    const Damage& damage = GetParam();
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "settings.db";
    WriteReturningPlayer(file);
    if (HasFatalFailure())
        return;
    ASSERT_FALSE(RawQuery(file, fmt::format("SELECT type FROM settings WHERE key = '{}'", damage.key)).empty());
    ASSERT_TRUE(RawExec(file, fmt::format(fmt::runtime(damage.sql), damage.key)));

    for (int run = 0; run < 2; ++run) {
        const RunSeen seen = RunSession(folder.path(), 1, 41 + static_cast<uint64_t>(run));
        ASSERT_EQ(seen.status, 0) << "run " << run + 1 << "\n" << seen.printed;
        EXPECT_EQ(BattleLines(seen.printed), 1) << "run " << run + 1 << "\n" << seen.printed;
        EXPECT_GT(seen.mapLooks, 0) << "run " << run + 1;
        EXPECT_EQ(seen.emptyMapLooks, 0) << "run " << run + 1 << "\n" << seen.printed;
        EXPECT_FALSE(seen.endMissions.empty()) << "run " << run + 1;
    }
}

// "{}" is the key. A number that is not one, as text where an int or decimal text belongs.
constexpr const char* kNotANumber = "UPDATE settings SET type = 2, value = 'seven' WHERE key = '{}'";
// A row of a kind this version does not know (a later version's, say).
constexpr const char* kUnknownKind = "UPDATE settings SET type = 9 WHERE key = '{}'";

INSTANTIATE_TEST_SUITE_P(
    Keys, DamagedProgress,
    ::testing::Values(Damage{"level", "level", kNotANumber}, Damage{"XP", "XP", kNotANumber},
                      Damage{"levelQuestMission", "levelQuestMission", kNotANumber},
                      Damage{"currSkull", "currSkull", kNotANumber},
                      Damage{"curIndexMission", "curIndexMission", kNotANumber},
                      Damage{"countBattleInit", "countBattleInit", kNotANumber},
                      Damage{"curLevelBossMission", "curLevelBossMission", kNotANumber},
                      Damage{"CurMissionSniper", "CurMissionSniper", kNotANumber},
                      Damage{"listBattleWaitInit", "listBattleWaitInit",
                             "UPDATE settings SET type = 2, value = '12|seven|' WHERE key = '{}'"},
                      Damage{"dicMissionV2", "dicMissionV2",
                             "UPDATE settings SET type = 2, value = value || '9|seven|2|9|' WHERE key = '{}'"},
                      Damage{"gameMoney_unknown_kind", "gameMoney", kUnknownKind},
                      Damage{"payMoney_unknown_kind", "payMoney", kUnknownKind},
                      Damage{"diamond_unknown_kind", "diamond", kUnknownKind}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace app
