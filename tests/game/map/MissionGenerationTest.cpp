// Refilling the open missions: areas, parked battles, refused battles and the bound of a refill.
#include "MapFixture.h"
#include "game/map/Missions.h"

namespace {

// One row of the refill table: what the tables and player data hold before the call, then what
// must hold after it. Rows are filled by position, so a field added or moved here has to be
// matched in each row below.
struct RefillCase
{
    const char* what;
    std::string battles;
    std::string icons;
    int32_t startIndex;
    int32_t count;
    bool easyPriority;
    std::vector<int32_t> keys;   // open positions afterwards
    std::vector<int32_t> parked; // parked battles afterwards
    // Parked and passed-over rows advance it as well as placed ones: from 0, two placed and one
    // parked give 3.
    int32_t index;               // curIndexMission afterwards
};

class MissionGenerationTest : public MapFixture
{};

// With the single type E row, battles of difficulty 2 find no icon while those of difficulty 1
// still do.
const char* kEasyIconOnly = "iconID\tfuncAction\ttype\ticonName\n1\tBattle\tE\te\n";

} // namespace

TEST_F(MissionGenerationTest, RefillsPlaceBattlesOnFreeAreasAndParkOnlyTheOnesAnAreaBlocks)
{
    const std::vector<RefillCase> cases = {
        {"a battle on a taken area is parked and the next one placed",
         Battle(1, 1, 1) + Battle(2, 1, 2) + Battle(3, 1, 3) + Battle(4, 1, 4),
         kIcons,
         0,
         2,
         false,
         {1, 3},
         {2},
         3},
        {"battles of no known difficulty are passed over, not parked",
         Battle(1, 4, 1) + Battle(2, 1, 3) + Battle(3, 1, 4),
         kIcons,
         0,
         1,
         false,
         {3},
         {},
         2},
        {"a difficulty without an icon is passed over, not parked",
         Battle(1, 2, 1) + Battle(2, 2, 3) + Battle(3, 1, 4),
         kEasyIconOnly,
         0,
         1,
         false,
         {4},
         {},
         3},
        {"easy priority admits only easy battles and ends with the refill",
         Battle(1, 2, 1) + Battle(2, 1, 3) + Battle(3, 1, 4),
         kIcons,
         0,
         1,
         true,
         {3},
         {},
         2},
        {"a refill of nothing places nothing", Battle(1, 1, 1), kIcons, 0, 0, true, {}, {}, 0},
        {"the end of the table ends the refill on its last row",
         Battle(1, 1, 1) + Battle(2, 1, 3),
         kIcons,
         0,
         5,
         false,
         {1, 3},
         {},
         2},
        // Template rows make the table yield battles past its end; none of them can be placed, so
        // only the bound on the attempts ends the refill.
        {"a table with no placeable battle never hangs",
         Battle(1, 4, 1) + Battle(2, 4, 3) + Battle(-1, 4, 4),
         kIcons,
         0,
         2,
         false,
         {},
         {},
         3},
    };
    // The cases share one system and one map, so each sets its whole starting state before the
    // refill.
    for (const RefillCase& c : cases) {
        SCOPED_TRACE(c.what);
        LoadTables(c.battles, c.icons);
        system->userData.dicMission().clear();
        // Clearing the missions directly leaves the taken positions behind; without this step
        // those of the previous case could still block areas.
        SyncListCurPosMission(*system);
        // Parked battles are offered before the table's rows, so a leftover would take a place
        // meant for this case.
        system->userData.listBattleWaitInit.clear();
        system->userData.curIndexMission = c.startIndex;
        map->isEasyPriority = c.easyPriority;
        map->InitNewMissionV2(c.count);
        EXPECT_EQ(Keys(), c.keys);
        EXPECT_EQ(system->listCurPosMission, c.keys);
        EXPECT_EQ(system->userData.listBattleWaitInit, c.parked);
        EXPECT_EQ(system->userData.curIndexMission, c.index);
        // Checked for every row: the refill of nothing starts with the flag set and must drop it
        // too.
        EXPECT_FALSE(map->isEasyPriority);
    }
}

TEST_F(MissionGenerationTest, AParkedBattleComesFirstOnceItsAreaIsFree)
{
    // Battle 2 is the only hard one, so the icon checked at the end can only come from its own
    // row.
    LoadTables(Battle(1, 1, 1) + Battle(2, 3, 2) + Battle(3, 1, 3) + Battle(4, 1, 4) + Battle(5, 1, 5));
    system->userData.curIndexMission = 0;
    map->InitNewMissionV2(2);
    ASSERT_EQ(Keys(), (std::vector<int32_t>{1, 3}));
    ASSERT_EQ(system->userData.listBattleWaitInit, std::vector<int32_t>{2});

    // Battle 1 is won; the refill offers the parked battle 2 before battle 4.
    RemoveMission(*system, 1);
    // A count of 1 is used up by the parked battle, so battle 4 stays unplaced.
    map->InitNewMissionV2(1);
    EXPECT_EQ(Keys(), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(system->userData.dicMission()[2].iconID, 3); // the hard icon of its difficulty
    EXPECT_TRUE(system->userData.listBattleWaitInit.empty());
    // Still 3, as the first refill left it: placing a parked battle reads no new row from the
    // table.
    EXPECT_EQ(system->userData.curIndexMission, 3);
}
