// The shipped content brings every zombie kind into play: each kind's zombie row is spawned by a
// wave of some battle, every battle scene carries the crawlers' and flyers' routes, the Queen's
// root and the Butcher's arena, and the Troll's scene its routes; and the bursts dying zombies
// leave are there for the effect pool to spawn.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/kinds/ZombieGiantSnake.h"

namespace {

std::vector<std::vector<std::string>> Rows(const char* path)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(engine::Resources::LoadText(path).value_or(""));
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::istringstream cellsIn(line);
        std::string cell;
        while (std::getline(cellsIn, cell, '\t'))
            cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

} // namespace

TEST(KindContent, EveryKindIsSpawnedByAWaveOfABattle)
{
    // Zombie row -> model of the kinds.
    std::map<std::string, std::string> kindRows;
    for (const auto& row : Rows("Config/Zombie/ConfigZombie"))
        if (row.size() > 2)
            kindRows[row[0]] = row[1];
    std::set<std::string> spawnedModels;
    for (const auto& row : Rows("Config/Map/ConfigMission"))
        if (row.size() > 4 && kindRows.count(row[4]))
            spawnedModels.insert(kindRows[row[4]]);
    for (const char* model : {"6", "9", "13", "15", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27"})
        EXPECT_TRUE(spawnedModels.count(model)) << "model " << model;
}

TEST(KindContent, BattleScenesCarryTheKindsRoutesRootAndArena)
{
    for (const char* scene : {"Hospital", "Bridge", "Prison", "City_Corner", "Slum"}) {
        const std::string text = engine::Resources::LoadText(std::string("Scenes/") + scene).value_or("");
        ASSERT_FALSE(text.empty()) << scene;
        for (const char* needed : {"\"CrawlRouteManager\"", "\"FlyRouteManager\"", "\"queen_root\"",
                                   "\"QueenRootBase\"", "\"ButcherPositionManager\""})
            EXPECT_NE(text.find(needed), std::string::npos) << scene << " " << needed;
        EXPECT_EQ(text.find("\"TrollRouteManager\"") != std::string::npos, std::string(scene) == "Prison") << scene;
    }
}

TEST(KindContent, TheBurstsOfDyingZombiesAreShipped)
{
    engine::Resources::Reset();
    // The venom's death burst and the giant snake's heads' own: the effect pool loads them by name
    // the first time one dies, so a missing one shows as nothing in the battle.
    for (const char* path : {ZombieBase::kBoomExplosion, ZombieGiantSnakeHead::kDeathEffect}) {
        const std::shared_ptr<const engine::Template> burst = engine::Template::Load(path);
        ASSERT_NE(burst, nullptr) << path;
    }
}
