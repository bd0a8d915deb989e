#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/enemies/anim/AnimationStateMachine.h"

namespace {

struct ClipEvents : engine::Component
{
    std::vector<std::pair<std::string, float>> calls;
    void OnCreated() override
    {
        for (const char* name : {"AttackDone", "UnlockBeHit", "DeadDone"})
            RegisterMessage(name, [this, name](const engine::MessageArg& arg) {
                const auto* event = engine::MessageValue<engine::AnimationEvent>(arg);
                calls.emplace_back(name, event ? event->floatParameter : -1.0f);
            });
    }
};

// A Walk family of its own: idle (2 s loop), move, an attack (2 s, events at 0.4 and 0.9), a
// hit (1 s) and a death (1.5 s). Any state dies on status 5; idle attacks on status 3 and moves
// on status 2; the attack and the hit go back to idle by exit time.
class MachineFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root_ = std::filesystem::temp_directory_path() /
                ("zanim_sm_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root_);
        Write("Config/Animation/Variables.txt", "name\ttype\nCurrentStatus\tint\nSpeed\tfloat\n");
        Write("Config/Animation/Walk_Animations.txt", "id\tname\tfileName\twrapMode\tlayer\n"
                                                      "0\tIdle\tIdle\tLoop\t0\n"
                                                      "1\tWalk\tWalk\tLoop\t0\n"
                                                      "2\tAttack\tAttack\tOnce\t0\n"
                                                      "3\tHit\tHit\tOnce\t0\n"
                                                      "4\tDie\tDie\tOnce\t0\n");
        Write("Config/Animation/Walk_States.txt", "id\tname\tanimID\ttype\n"
                                                  "0\tNormal.Idle\t0\tIdle\n"
                                                  "1\tMove.MoveWalk1\t1\tMove|1.0\n"
                                                  "2\tAttack.LeftHandDown\t2\tAttack|0.4|0.9\n"
                                                  "3\tBeHit.Head\t3\tBeHit\n"
                                                  "4\tDead.Head1\t4\tDead\n");
        Write("Config/Animation/Walk_Transitions.txt",
              "id\tsourceStateID\tdestStateID\tcondition\tplayMode\tfadeLength\n"
              "0\t-1\t4\tint<CurrentStatus<=<5\tCrossFade\t0.1\n"
              "1\t0\t2\tint<CurrentStatus<=<3\tCrossFade\t0.25\n"
              "2\t0\t1\tint<CurrentStatus<=<2\tBlend\t0.2\n"
              "3\t0\t3\tint<CurrentStatus<=<3\tCrossFade\t0.1\n"
              "4\t2\t0\tExitTime<2\tCrossFade\t0.2\n"
              "5\t1\t0\tint<CurrentStatus<=<1\tCrossFade\t0.2\n");
        for (auto [name, length, wrap] : {std::tuple{"Idle", 2.0, "Loop"},
                                          {"Walk", 1.0, "Loop"},
                                          {"Attack", 2.0, "Once"},
                                          {"Hit", 1.0, "Once"},
                                          {"Die", 1.5, "Once"}})
            Write(std::string("Clips/Zombies/Animation/") + name + ".json",
                  "{\"length\": " + std::to_string(length) + ", \"wrapMode\": \"" + wrap + "\"}");
        scoped_ = std::make_unique<engine::ScopedContentRoot>(root_);
        AnimationLoader::Shared().UnLoad();
        AnimationLoader::Shared().LoadAll();
        object = world.CreateObject("Zombie");
        events = object->AddComponent<ClipEvents>();
        world.clock().SetMaximumDeltaTime(10.0);
    }
    void TearDown() override
    {
        machine.reset();
        AnimationLoader::Shared().UnLoad();
        scoped_.reset();
        std::filesystem::remove_all(root_);
    }
    void Write(const std::string& path, const std::string& text)
    {
        std::filesystem::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path) << text;
    }
    // One frame: the machine's step, then the clip player's.
    void Frame(float dt)
    {
        machine->FrameUpdate(dt);
        world.Step(dt);
    }
    void Make()
    {
        machine = std::make_unique<AnimationManager>(AnimGlobalState::Walk, object);
        sub = machine->OnStateChanged.Subscribe([this](const AnimationInfo& from, const AnimationInfo& to) {
            changes.emplace_back(from.stateName, to.stateName);
        });
    }

    std::filesystem::path root_;
    std::unique_ptr<engine::ScopedContentRoot> scoped_;
    engine::World world;
    engine::GameObject* object = nullptr;
    ClipEvents* events = nullptr;
    std::unique_ptr<AnimationManager> machine;
    engine::Subscription sub;
    std::vector<std::pair<std::string, std::string>> changes;
};

using Changes = std::vector<std::pair<std::string, std::string>>;

} // namespace

TEST_F(MachineFixture, TransitionTableDrivesCrossFadeAndClipEventsAtTheirTimes)
{
    Make();
    ASSERT_TRUE(machine->animation);
    EXPECT_TRUE(machine->animation->IsPlaying("Idle"));
    EXPECT_EQ(machine->curStateID(), 0);
    Frame(0.1f); // plays the start state: no transition yet
    EXPECT_TRUE(machine->isSetDefaultState);
    EXPECT_TRUE(changes.empty());

    // Status 3: the earlier row (attack) wins over the later one (hit).
    machine->SetInteger("CurrentStatus", 3);
    Frame(0.1f);
    EXPECT_EQ(changes, (Changes{{"Normal.Idle", "Attack.LeftHandDown"}}));
    EXPECT_EQ(machine->curStateID(), 2);
    EXPECT_TRUE(machine->animation->IsPlaying("Attack"));

    // The attack's events at 0.4 x 2 s and 0.9 x 2 s; the switching frame already played 0.1 s.
    events->calls.clear();
    for (int i = 0; i < 6; ++i)
        Frame(0.1f);
    EXPECT_TRUE(events->calls.empty());
    Frame(0.1f); // clip time 0.8 reached
    ASSERT_EQ(events->calls.size(), 1u);
    EXPECT_EQ(events->calls[0].first, "AttackDone");
    for (int i = 0; i < 10; ++i)
        Frame(0.1f);
    EXPECT_EQ(events->calls.size(), 2u);

    // Exit time 2 - 0.2 = 1.8 s into the attack: back to idle (status 3 still set, so the table
    // would attack again at once: the managers clear it; here the test sets it back).
    machine->SetInteger("CurrentStatus", 1);
    Frame(0.1f);
    EXPECT_EQ(changes.back(), (std::pair<std::string, std::string>{"Attack.LeftHandDown", "Normal.Idle"}));
}

TEST_F(MachineFixture, AnyStateDeathStopsOtherClipsAndCarriesTheClipLength)
{
    Make();
    Frame(0.1f);
    machine->SetInteger("CurrentStatus", 2);
    Frame(0.1f);
    EXPECT_EQ(machine->curStateID(), 1);
    machine->SetInteger("CurrentStatus", 5);
    Frame(0.1f);
    EXPECT_EQ(machine->curStateID(), 4);
    EXPECT_FALSE(machine->animation->IsPlaying("Walk"));
    EXPECT_FALSE(machine->animation->IsPlaying("Idle"));
    Frame(0.05f);
    ASSERT_FALSE(events->calls.empty());
    EXPECT_EQ(events->calls.back().first, "DeadDone");
    EXPECT_FLOAT_EQ(events->calls.back().second, 1.5f);
}

TEST_F(MachineFixture, ClipEndReevaluatesInAnimationTime)
{
    Make();
    Frame(0.1f);
    machine->SetInteger("CurrentStatus", 3);
    Frame(0.1f);
    ASSERT_EQ(machine->curStateID(), 2);
    machine->SetAnimationSpeed(0.5f);
    // Exit time 1.8 s of animation time is 3.6 s of frame time at half speed.
    for (int i = 0; i < 35; ++i)
        Frame(0.1f);
    EXPECT_EQ(machine->curStateID(), 2);
    for (int i = 0; i < 6; ++i)
        Frame(0.1f);
    EXPECT_EQ(machine->curStateID(), 0);
}

TEST_F(MachineFixture, SecondMachineOfTheFamilyAddsNoEvents)
{
    Make();
    engine::GameObject* other = world.CreateObject("Zombie2");
    AnimationManager second(AnimGlobalState::Walk, other);
    const AnimationMapData& attack = AnimationLoader::Shared().Map(AnimGlobalState::Walk)->animData[2];
    EXPECT_EQ(attack.eventCount, 2);
    EXPECT_EQ(attack.clip->events().size(), 2u);
    EXPECT_FLOAT_EQ(attack.clip->events()[0].time, 0.8f);
    EXPECT_FLOAT_EQ(attack.clip->events()[1].time, 1.8f);
}

TEST(AnimationInfoNames, AttackAnimationFromStateName)
{
    EXPECT_EQ((AnimationInfo{"Attack.LeftHandUp", 1}).GetAttackAnimation(), eAttackAnimation::LeftHandUp);
    EXPECT_EQ((AnimationInfo{"Attack.LeftHandDown", 1}).GetAttackAnimation(), eAttackAnimation::LeftHandDown);
    EXPECT_EQ((AnimationInfo{"Attack.RightHandUp", 1}).GetAttackAnimation(), eAttackAnimation::RightHandUp);
    EXPECT_EQ((AnimationInfo{"Attack.Head", 1}).GetAttackAnimation(), eAttackAnimation::Head);
    EXPECT_EQ((AnimationInfo{"Normal.Throw", 1}).GetAttackAnimation(), eAttackAnimation::Throw);
}

TEST_F(MachineFixture, TheTransitionsOfAStateByIdIncludeTheAnyStateOnes)
{
    Make();
    ASSERT_TRUE(machine->animTrans);
    const auto idle = machine->animTrans->GetDictionaryTransitionOfState(0);
    ASSERT_TRUE(idle);
    std::vector<int32_t> ids;
    for (const auto& [id, t] : *idle) {
        ids.push_back(id);
        EXPECT_EQ(t->id, id);
    }
    EXPECT_EQ(ids, (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(idle->at(2)->destStateID, 1);
    // The death has no transitions of its own, only the any-state one.
    const auto dead = machine->animTrans->GetDictionaryTransitionOfState(4);
    ASSERT_TRUE(dead);
    EXPECT_EQ(dead->size(), 1u);
    EXPECT_FALSE(machine->animTrans->GetDictionaryTransitionOfState(-1));
}

// The candidates of each state, worked out once when the table is read: the any-state rows first,
// then the state's own in row order; a state without rows of its own (or past the table) has the
// any-state ones, and the list the machine walks follows its state.
TEST_F(MachineFixture, TheCandidatesOfAStateAreItsAnyStateRowsThenItsOwn)
{
    Make();
    ASSERT_TRUE(machine->animTrans);
    const AnimationTransitionsLoader* loader = machine->animTrans->loader();
    ASSERT_NE(loader, nullptr);
    using Ids = std::vector<int32_t>;
    struct Case
    {
        int32_t state;
        Ids ids;
    };
    for (const Case& c :
         {Case{0, {0, 1, 2, 3}}, Case{1, {0, 5}}, Case{2, {0, 4}}, Case{3, {0}}, Case{4, {0}}, Case{40, {0}}}) {
        const std::vector<int32_t>* ids = loader->TransitionsOfState(c.state);
        ASSERT_NE(ids, nullptr) << c.state;
        EXPECT_EQ(*ids, c.ids) << c.state;
        EXPECT_EQ(machine->animTrans->GetListTransitionOfState(c.state), c.ids) << c.state;
    }
    EXPECT_EQ(loader->TransitionsOfState(-1), nullptr);
    EXPECT_TRUE(machine->animTrans->GetListTransitionOfState(-1).empty());

    ASSERT_EQ(machine->curStateID(), 0);
    ASSERT_NE(machine->curListTransID(), nullptr);
    EXPECT_EQ(*machine->curListTransID(), (Ids{0, 1, 2, 3}));
    machine->SwitchState(2);
    ASSERT_NE(machine->curListTransID(), nullptr);
    EXPECT_EQ(*machine->curListTransID(), (Ids{0, 4}));
}

// A handler that switches the state again is told of that switch, and the handlers after it are
// still told of the first one as it was.
TEST_F(MachineFixture, ASwitchInsideAStateChangeHandlerLeavesTheFirstNoticeAsItWas)
{
    Make();
    engine::Subscription again =
        machine->OnStateChanged.Subscribe([this](const AnimationInfo&, const AnimationInfo& to) {
            if (to.IsName("Attack.LeftHandDown"))
                machine->SwitchState(3);
        });
    Changes later;
    engine::Subscription after =
        machine->OnStateChanged.Subscribe([&later](const AnimationInfo& from, const AnimationInfo& to) {
            later.emplace_back(from.stateName, to.stateName);
        });
    machine->SwitchState(2);
    machine->SwitchState(4);
    EXPECT_EQ(changes, (Changes{{"Normal.Idle", "Attack.LeftHandDown"},
                                {"Attack.LeftHandDown", "BeHit.Head"},
                                {"BeHit.Head", "Dead.Head1"}}));
    EXPECT_EQ(later, (Changes{{"Attack.LeftHandDown", "BeHit.Head"},
                              {"Normal.Idle", "Attack.LeftHandDown"},
                              {"BeHit.Head", "Dead.Head1"}}));
    EXPECT_EQ(machine->curStateID(), 4);
}
