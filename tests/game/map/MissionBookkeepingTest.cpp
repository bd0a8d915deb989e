// The open missions and the positions they take stay in step through every way in and out.
#include <functional>

#include "MapFixture.h"
#include "game/map/Missions.h"
#include "game/profile/MisssionInfo.h"

namespace {

class MissionBookkeepingTest : public MapFixture
{};

} // namespace

TEST_F(MissionBookkeepingTest, EveryAddAndRemovalKeepsTheTakenPositionsInStepWithTheMissions)
{
    // Battle 5 stands on position 2 in the table; battle 12 is a boss battle on position 4.
    LoadTables(Battle(5, 1, 2) + Battle(6, 1, 3) + Battle(7, 1, 5) + Battle(12, 3, 4) + Battle(30, 1, 6, 2));
    struct Step
    {
        const char* what;
        std::function<void()> run;
        std::vector<int32_t> keys;
    };
    const std::vector<Step> steps = {
        // The mission follows its battle's position, and so does the list.
        {"added on a position the table moves", [&] { AddMissionToData(*system, 5, 1, 40); }, {2}},
        {"battle 0 opens nothing", [&] { AddMissionToData(*system, 0, 1, 3); }, {2}},
        {"added where the table puts it", [&] { AddMissionToData(*system, 6, 1, 3); }, {2, 3}},
        {"a second add on a taken position replaces the mission", [&] { AddMissionToData(*system, 6, 2, 3); }, {2, 3}},
        {"a boss mission", [&] { AddMissionToData(*system, 12, 3, 4); }, {2, 3, 4}},
        {"a won mission leaves with its position", [&] { RemoveMission(*system, 3); }, {2, 4}},
        {"removing a position that is not open changes nothing", [&] { RemoveMission(*system, 3); }, {2, 4}},
        {"a dropped mission leaves with its position", [&] { DropMission(*system, 2); }, {4}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.run();
        EXPECT_EQ(Keys(), step.keys);
        EXPECT_EQ(system->listCurPosMission, step.keys);
        for (const auto& [key, mission] : system->userData.dicMission())
            EXPECT_EQ(mission.idPosition, key);
    }
    EXPECT_EQ(system->userData.dicMission()[4].battleInfoID, 12);

    // Icons that cannot be placed (this map has no anchors) take their missions off the map,
    // and their positions with them.
    AddMissionToData(*system, 7, 1, 5);
    ASSERT_EQ(system->listCurPosMission, (std::vector<int32_t>{4, 5}));
    map->InitIconMission();
    EXPECT_TRUE(system->userData.dicMission().empty());
    EXPECT_TRUE(system->listCurPosMission.empty());
}

TEST_F(MissionBookkeepingTest, AWonMissionPaysItsBookkeeping)
{
    LoadTables(Battle(12, 3, 4) + Battle(13, 1, 5));
    struct Case
    {
        int32_t battle;
        bool rated;
        bool showRate;
        int32_t bossCount;
    };
    // Battle 12 asks for the rating unless the player rated; it is a hard battle without a boss
    // in these rows, so it counts no boss.
    for (const Case& c : {Case{12, false, true, 0}, Case{12, true, false, 0}, Case{13, false, false, 0}}) {
        system->userData.dicMission().clear();
        system->isShowRate = !c.showRate;
        system->userData.isRate5OK = c.rated;
        system->userData.curLevelBossMission = 0;
        system->userData.dataPreviewZombie = "1;";
        system->userData.dataPreviewZombieTemp = "7;";
        AddMissionToData(*system, c.battle, 1, 0);
        const int32_t key = Keys().front();
        RemoveMission(*system, key);
        EXPECT_EQ(system->isShowRate, c.battle == 12 ? c.showRate : !c.showRate) << c.battle << " rated " << c.rated;
        EXPECT_EQ(system->userData.dataPreviewZombie, "1;7;");
        EXPECT_EQ(system->userData.curLevelBossMission, c.bossCount);
    }
}

TEST_F(MissionBookkeepingTest, AReloadMovesMissionsToTheirBattlesNewPositions)
{
    LoadTables(Battle(5, 1, 2) + Battle(6, 1, 3));
    AddMissionToData(*system, 5, 1, 2);
    AddMissionToData(*system, 6, 1, 3);
    // The reloaded table moves battle 5 to position 5 and puts battle 6 on it too: one stays.
    LoadTables(Battle(5, 1, 5) + Battle(6, 1, 5));
    ReloadConfigMissions(*system);
    EXPECT_EQ(Keys(), std::vector<int32_t>{5});
    EXPECT_EQ(system->listCurPosMission, std::vector<int32_t>{5});
    EXPECT_EQ(system->userData.dicMission()[5].battleInfoID, 6);
}

TEST_F(MissionBookkeepingTest, TheTextFormOfMissionsReadsBackWithoutRecheck)
{
    LoadTables(Battle(12, 1, 4) + Battle(7, 1, 5));
    std::string text;
    FillDataMissionToString(text, {{"a", MisssionInfo{12, 3, 40}}, {"b", MisssionInfo{7, 255, 41}}});
    EXPECT_EQ(text, "12:3:40;7:255:41;");
    std::map<int32_t, MisssionInfo> read;
    FillDataMissionToDic(text, &read);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[40].battleInfoID, 12);
    EXPECT_EQ(read[40].iconID, 3);
    EXPECT_EQ(read[41].iconID, 255);
    // Pieces without a position both take the position of battle 0: the later one stays.
    FillDataMissionToDic("5;;6:1", &read);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read.begin()->second.battleInfoID, 6);
    EXPECT_EQ(read.begin()->second.iconID, 1);
}
