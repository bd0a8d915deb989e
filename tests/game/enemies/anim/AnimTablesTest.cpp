/*
 * Writes small animation tables into a temporary folder and checks what the shared AnimationLoader
 * makes of them: variables, clips, states, transitions and the conditions that let a transition
 * fire. The fixture writes the files, points the content root at them and only then loads, so the
 * ids and times expected by its tests come from the rows in SetUp. Two tests call the parsing
 * helpers directly without any tables, and the last one checks the regular content instead of the
 * fixture's. The loader is shared between tests, so whatever fills it also unloads it.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "game/enemies/anim/AnimationLoader.h"
#include "game/enemies/anim/AnimationVars.h"

namespace {

// A content root of its own with one small Walk family: clip 0 is 1.5 s long, clip 1 is missing.
class AnimTablesFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The running test's name is part of the folder name, so different tests of this fixture
        // don't overwrite each other's tables when run at the same time.
        root_ = std::filesystem::temp_directory_path() /
                ("zanim_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was cut short never reached TearDown, so its files may still be here.
        std::filesystem::remove_all(root_);
        Write("Config/Animation/Variables.txt",
              "name\ttype\nCurrentStatus\tint\nSpeed\tfloat\nAlive\tbool\nX\tstring\n");
        Write("Config/Animation/Walk_Animations.txt", "id\tname\tfileName\twrapMode\tlayer\n"
                                                      "0\tIdle\tIdleClip\tLoop\t0\n"
                                                      "1\tGone\tNoSuchClip\tOnce\t0\n"
                                                      "2\tEvil\t../Secret\tOnce\t0\n");
        // Each state plays clip 0, so the 1.5 s length applies to all five of them, which the exit
        // time check relies on.
        Write("Config/Animation/Walk_States.txt", "id\tname\tanimID\ttype\n"
                                                  "0\tNormal.Idle\t0\tIdle\n"
                                                  "1\tMove.MoveWalk1\t0\tMove|1.2\n"
                                                  "2\tAttack.LeftHandDown\t0\tAttack|0.3|0.8\n"
                                                  "3\tDead.Head1\t0\tDead\n"
                                                  "4\tBeHit.Head\t0\tBeHit|0.5\n");
        // A condition item reads type<name<operator<value, and commas join items. Source -1 marks
        // a row that applies from any state. Rows 1 to 3 each carry an oddity to be tolerated: an
        // empty item between two commas, an unknown play mode, and an item of an unsupported type.
        Write("Config/Animation/Walk_Transitions.txt",
              "id\tsourceStateID\tdestStateID\tcondition\tplayMode\tfadeLength\n"
              "0\t-1\t3\tint<CurrentStatus<=<5\tPlay\t0.1\n"
              "1\t0\t1\tint<CurrentStatus<=<2,,float<Speed<!=<0\tBlend\t0.2\n"
              "2\t3\t0\tExitTime<3\tOdd\t0.2\n"
              "3\t0\t2\tstring<Name<=<x,int<CurrentStatus<=<3\tPlay\t0\n");
        Write("Clips/Zombies/Animation/IdleClip.json", R"({"length": 1.5, "wrapMode": "Loop"})");
        Write("Clips/Secret.json", R"({"length": 9})");
        scoped_ = std::make_unique<engine::ScopedContentRoot>(root_);
        // The loader may still hold families from an earlier test, so it is emptied before reading
        // from the new root.
        AnimationLoader::Shared().UnLoad();
        AnimationLoader::Shared().LoadAll();
    }
    // Runs in the reverse order of SetUp: the loader lets go of the tables, the content root is
    // given back, and only then is the folder deleted.
    void TearDown() override
    {
        AnimationLoader::Shared().UnLoad();
        scoped_.reset();
        std::filesystem::remove_all(root_);
    }
    void Write(const std::string& path, const std::string& text)
    {
        std::filesystem::create_directories((root_ / path).parent_path());
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before the loader reads it.
        std::ofstream(root_ / path) << text;
    }

    std::filesystem::path root_;
    // Held by pointer because the root must take effect after the files are written and end before
    // the folder is removed, not with the fixture's own lifetime.
    std::unique_ptr<engine::ScopedContentRoot> scoped_;
};

} // namespace

// The word before the first bar picks the kind and the numbers after it are kept as fractions.
// Only Move also takes its number as speed, so "Move|1.2" gives speed 1.2 and fractions {1.2}. A
// number on a kind that takes none, as in "Dead|0.5", turns the type into None but is still
// stored.
TEST(AnimTables, StateTypeTextGivesKindSpeedAndEventFractions)
{
    struct Case
    {
        const char* text;
        AnimationStateType type;
        float speed;
        std::vector<float> fractions;
    };
    const Case cases[] = {
        {"Attack|0.3|0.8", AnimationStateType::Attack, 1.0f, {0.3f, 0.8f}},
        {"Move|1.2", AnimationStateType::Move, 1.2f, {1.2f}},
        {"Dead", AnimationStateType::Dead, 1.0f, {}},
        {"Dead|0.5", AnimationStateType::None, 1.0f, {0.5f}},
        {"AppearJump", AnimationStateType::Jump, 1.0f, {}},
        {"AppearJumpWindow3", AnimationStateType::AppearJumpWindow3, 1.0f, {}},
        {"PowHit|0.5", AnimationStateType::PowHit, 1.0f, {0.5f}},
        {"Nonsense", AnimationStateType::None, 1.0f, {}},
    };
    for (const Case& c : cases) {
        AnimationStateData state;
        AnimationStatesLoader::ParseType(c.text, state);
        EXPECT_EQ(state.type, c.type) << c.text;
        EXPECT_FLOAT_EQ(state.speed, c.speed) << c.text;
        EXPECT_EQ(state.eventInfos, c.fractions) << c.text;
    }
}

TEST(AnimTables, ClipPathsStayInsideTheClipFolder)
{
    EXPECT_EQ(AnimConst::ClipResourcePath("Zombie_0001_Normal_Idle"),
              "Clips/Zombies/Animation/Zombie_0001_Normal_Idle");
    // The rule is stricter than staying inside the folder: "Sub/Clip" would stay inside and
    // "..Clip" is a plain file name, yet both are refused.
    for (const char* bad :
         {"", ".", "..", "../Secret", "a/../../b", "/etc/passwd", "Sub/Clip", "Sub\\Clip", "C:Clip", "..Clip"})
        EXPECT_EQ(AnimConst::ClipResourcePath(bad), "") << bad;
}

TEST_F(AnimTablesFixture, LoadsVariablesClipsStatesAndTransitions)
{
    AnimationLoader& loader = AnimationLoader::Shared();
    ASSERT_TRUE(loader.animVars);
    EXPECT_EQ(loader.animVars->count(), 3u); // the "string" row is skipped
    EXPECT_TRUE(loader.animVars->boolVar.at("Alive"));

    AnimationMapLoader* map = loader.Map(AnimGlobalState::Walk);
    ASSERT_TRUE(map);
    // Rows without a usable clip still count, which keeps each row's id equal to its position in
    // animData.
    ASSERT_EQ(map->count(), 3u);
    ASSERT_TRUE(map->animData[0].clip);
    // The clip carries the name from the table row, not the file name IdleClip.
    EXPECT_EQ(map->animData[0].clip->name, "Idle");
    EXPECT_EQ(map->animData[0].wrapMode, engine::WrapMode::Loop);
    // A missing clip and one whose name climbs out of the folder both stay as empty entries.
    EXPECT_FALSE(map->animData[1].clip);
    EXPECT_FALSE(map->animData[2].clip);
    EXPECT_EQ(map->animData[2].wrapMode, engine::WrapMode::Once);

    AnimationStatesLoader* states = loader.States(AnimGlobalState::Walk);
    ASSERT_TRUE(states);
    EXPECT_EQ(states->defaultState, 0);
    EXPECT_EQ(states->stateAttackType, std::vector<int32_t>{2});
    EXPECT_EQ(states->GetListStateType(AnimationStateType::Idle), std::vector<int32_t>{0});
    EXPECT_TRUE(states->GetListStateType(AnimationStateType::BeHit).empty()); // "BeHit|0.5" is None

    AnimationTransitionsLoader* trans = loader.Transitions(AnimGlobalState::Walk);
    ASSERT_TRUE(trans);
    EXPECT_EQ(trans->listAnyStateTransID, std::vector<int32_t>{0});
    EXPECT_EQ(trans->transData[0].playMode, AnimPlayMode::Play);
    EXPECT_EQ(trans->transData[1].playMode, AnimPlayMode::Blend);
    // The unknown mode "Odd" falls back to CrossFade.
    EXPECT_EQ(trans->transData[2].playMode, AnimPlayMode::CrossFade);
    EXPECT_EQ(trans->transCon.at(1)->count(), 2u); // the empty item between the commas is dropped
    EXPECT_EQ(trans->transCon.at(3)->count(), 1u); // the "string" item is dropped

    // The family without tables reads nothing.
    EXPECT_EQ(loader.Map(AnimGlobalState::Fly)->count(), 0u);
    EXPECT_EQ(loader.States(AnimGlobalState::Fly)->defaultState, -1);
}

TEST_F(AnimTablesFixture, ConditionsHoldForOneZombiesVariables)
{
    AnimationTransitionsLoader* trans = AnimationLoader::Shared().Transitions(AnimGlobalState::Walk);
    ASSERT_TRUE(trans);
    AnimationVars vars(*AnimationLoader::Shared().animVars);
    const AnimationConditions& toMove = *trans->transCon.at(1);
    EXPECT_FALSE(toMove.isEligible(nullptr));
    // All items of a condition must hold: the status now matches, but the second item also wants a
    // Speed other than 0.
    vars.SetInteger("CurrentStatus", 2);
    EXPECT_FALSE(toMove.isEligible(&vars)); // Speed is still 0
    vars.SetFloat("Speed", 1.0f);
    EXPECT_TRUE(toMove.isEligible(&vars));

    // Exit time: state 3 plays the 1.5 s clip, the fade is 0.2 s, so from 1.3 s in state 3 only.
    const AnimationConditions& exit = *trans->transCon.at(2);
    vars.curStateID = 3;
    vars.curDeltaTime = 1.29f;
    EXPECT_FALSE(exit.isEligible(&vars));
    vars.curDeltaTime = 1.3f;
    EXPECT_TRUE(exit.isEligible(&vars));
    // The time is still 1.3 s, so only the state id can make this fail.
    vars.curStateID = 0;
    EXPECT_FALSE(exit.isEligible(&vars));
}

TEST_F(AnimTablesFixture, MalformedConditionNeverFires)
{
    // The text has three fields where four are needed. CurrentStatus is set to the very number in
    // the text, so a false result comes from the malformed flag and not from a value that differs.
    AnimationTransitionData t;
    t.condition = "int<CurrentStatus<5";
    AnimationConditions c(nullptr, t);
    EXPECT_TRUE(c.malformed);
    AnimationVars vars;
    vars.SetInteger("CurrentStatus", 5);
    EXPECT_FALSE(c.isEligible(&vars));
}

TEST_F(AnimTablesFixture, MapReturnUnloadsOnlyTheOnDemandFamilies)
{
    AnimationLoader& loader = AnimationLoader::Shared();
    loader.LoadAnimation(AnimGlobalState::Troll);
    ASSERT_TRUE(loader.Map(AnimGlobalState::Troll));
    loader.UnLoadAllAnimation();
    EXPECT_TRUE(loader.Map(AnimGlobalState::Walk));
    // Map only looks a family up and gives null once it is unloaded, while MapLoaded reads it in
    // when it is absent.
    EXPECT_FALSE(loader.Map(AnimGlobalState::Troll));
    // A later request reads the family again.
    EXPECT_TRUE(loader.MapLoaded(AnimGlobalState::Troll));
}

TEST(AnimTables, ShippedFamiliesHaveEveryClip)
{
    engine::Resources::Reset();
    AnimationLoader& loader = AnimationLoader::Shared();
    loader.UnLoad();
    loader.LoadAll();
    for (int32_t f = 0; f < AnimConst::ANIM_NAME_OF_GLOBAL_STATE; ++f) {
        auto family = static_cast<AnimGlobalState>(f);
        // Fly has no tables, so the checks for a count above zero can't hold for it.
        if (family == AnimGlobalState::Fly)
            continue;
        AnimationMapLoader* map = loader.MapLoaded(family);
        AnimationStatesLoader* states = loader.StatesLoaded(family);
        AnimationTransitionsLoader* trans = loader.TransitionsLoaded(family);
        ASSERT_TRUE(map && states && trans) << f;
        EXPECT_GT(states->count(), 0u) << f;
        EXPECT_GT(trans->count(), 0u) << f;
        // Loading doesn't fail on a missing clip or a malformed condition; it leaves an empty
        // entry or a transition that never fires. These loops are what brings such mistakes in the
        // tables to light.
        for (const AnimationMapData& clip : map->animData)
            EXPECT_TRUE(clip.clip) << f << " " << clip.name;
        for (const auto& [id, con] : trans->transCon)
            EXPECT_FALSE(con->malformed) << f << " transition " << id;
    }
    loader.UnLoad();
}
