// The state-machine animator: transitions on triggers, integers, bools and exit times, cross-fades
// blending a bone between two clips' poses, clip events once per pass, and the shipped controllers.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/resources/Manifest.h"
#include "engine/resources/Resources.h"

namespace {

using engine::Animator;
using engine::AnimatorController;

// Clips held in memory, by file name.
struct Clips : engine::IResourceProvider
{
    // std::less<> lets find take the string_view in Find as it is, without building a std::string
    // for each lookup.
    std::map<std::string, std::string, std::less<>> files;
    std::optional<std::string> Find(std::string_view fileName) override
    {
        auto it = files.find(fileName);
        return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
};

// A clip that holds the child "Arm" turned `degrees` about x.
std::string HoldClip(float degrees, float length = 1.0f)
{
    // The same text goes into both keys, so the arm reads this angle wherever the clip is sampled,
    // and a blended angle depends on the fade alone.
    const std::string d = std::to_string(degrees);
    return R"({"kind": "AnimationClip", "length": )" + std::to_string(length) +
           R"(, "curves": [{"path": "Arm", "rotation": [[0, )" + d + R"(, 0, 0], [)" + std::to_string(length) + ", " +
           d + R"(, 0, 0]]}]})";
}

struct AnimatorFixture : ::testing::Test
{
    // Stays declared above object and arm: members initialise in declaration order, and both are
    // created from it.
    engine::World world;
    engine::GameObject* object = world.CreateObject("Boss");
    engine::GameObject* arm = world.CreateObject("Arm");
    std::shared_ptr<Clips> clips = std::make_shared<Clips>();
    Animator* animator = nullptr;
    std::vector<std::string> calls;

    AnimatorFixture()
    {
        arm->transform()->SetParent(object->transform(), false);
        // Find compares whole keys, so these are bare names, although the controllers write
        // "Clips/TestAnimatorLow".
        clips->files["TestAnimatorLow"] = HoldClip(0.0f);
        clips->files["TestAnimatorHigh"] = HoldClip(80.0f);
        engine::Resources::AddProvider(clips);
        animator = object->AddComponent<Animator>();
        animator->onEvent = [this](const std::string& f) { calls.push_back(f); };
    }
    ~AnimatorFixture() override
    {
        // The provider list outlives the fixture, so the clips are taken out here, while the
        // shared pointer still holds them. Clearing the cache then keeps a later test from being
        // served what was parsed from them.
        engine::Resources::RemoveProvider(clips.get());
        engine::Manifests::ClearCache();
    }

    // Takes n separate steps, which is not the same as one step of n * dt: transitions get a look
    // at each step.
    void Steps(int n, float dt)
    {
        for (int i = 0; i < n; ++i)
            animator->Step(dt);
    }
    float ArmAngle() const { return arm->transform()->localEulerAngles().x; }
    int Count(const std::string& f) const { return static_cast<int>(std::count(calls.begin(), calls.end(), f)); }
};

TEST_F(AnimatorFixture, TriggersAndIntegersMoveBetweenStatesAndATriggerIsSpentWhenTaken)
{
    ASSERT_TRUE(animator->LoadController(R"({
        "default": "Idle",
        "states": [{"name": "Idle", "length": 1.0, "loop": true},
                   {"name": "Attack", "length": 0.5, "next": "Idle"},
                   {"name": "Dead", "length": 1.0}],
        "transitions": [{"from": "*", "int": "State", "value": 5, "to": "Dead"},
                        {"from": "Idle", "trigger": "Attack", "to": "Attack"}]})"));
    EXPECT_TRUE(animator->IsName("Idle"));
    animator->SetTrigger("Attack");
    // The transition is taken and the same step's time counts in the new state: 0.1 s of a 0.5 s
    // length reads 0.2.
    animator->Step(0.1f);
    EXPECT_TRUE(animator->IsName("Attack"));
    EXPECT_FALSE(animator->GetBool("Attack")) << "the transition spent the trigger";
    EXPECT_NEAR(animator->normalizedTime(), 0.2f, 1e-4f);
    // With the step above this makes 0.6 s in a state of 0.5 s, clear of the end, so float
    // rounding cannot decide the result.
    Steps(5, 0.1f);
    EXPECT_TRUE(animator->IsName("Idle")) << "the attack went on to its next state";
    Steps(3, 0.1f);
    EXPECT_TRUE(animator->IsName("Idle")) << "a spent trigger does not attack again";

    animator->SetInteger("State", 5);
    animator->Step(0.1f);
    EXPECT_TRUE(animator->IsName("Dead"));
    // State is still 5, so the "*" transition's condition holds on each of these steps.
    // Re-entering Dead would restart its time and the 1.0 below would never be reached.
    Steps(20, 0.1f);
    EXPECT_TRUE(animator->IsName("Dead")) << "an integer transition never re-enters its state";
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.0f) << "a state without a next holds its last frame";
    // No transition leaves Dead on the trigger: it stays set until one takes it, or it is cleared.
    animator->SetTrigger("Attack");
    animator->Step(0.1f);
    EXPECT_TRUE(animator->GetBool("Attack"));
    animator->ResetTrigger("Attack");
    EXPECT_FALSE(animator->GetBool("Attack"));
}

TEST_F(AnimatorFixture, AnExitTimeWaitsForThePassesOfALoopAndEveryConditionMustHold)
{
    // No "default" is given here, so the animator starts in the first state listed.
    ASSERT_TRUE(animator->LoadController(R"({
        "states": [{"name": "Idle", "length": 1.0, "loop": true}, {"name": "Wave", "length": 1.0, "loop": true}],
        "transitions": [{"from": "Idle", "to": "Wave", "exitTime": 1.5,
                         "conditions": [{"bool": "Awake", "value": true}, {"float": "Speed", "greater": 0.5}]}]})"));
    animator->SetBool("Awake", true);
    animator->SetFloat("Speed", 1.0f);
    Steps(14, 0.1f);
    // A step of zero adds no time but gives the transitions another look at 1.4 passes, short of
    // the 1.5 asked for.
    animator->Step(0.0f);
    EXPECT_TRUE(animator->IsName("Idle")) << "1.4 passes played";
    EXPECT_NEAR(animator->normalizedTime(), 0.4f, 1e-4f) << "a loop reads its pass's time";
    animator->SetFloat("Speed", 0.2f);
    // Now at 1.7 passes, so only the speed, 0.2 against a bound of 0.5, holds the transition back.
    Steps(3, 0.1f);
    EXPECT_TRUE(animator->IsName("Idle")) << "past the exit time, but too slow";
    animator->SetFloat("Speed", 0.8f);
    // The exit time is a threshold, not a moment: once it is passed, the transition can be taken
    // on whichever later step the other conditions hold.
    animator->Step(0.1f);
    EXPECT_TRUE(animator->IsName("Wave"));
}

TEST_F(AnimatorFixture, ACrossFadeBlendsTheBoneBetweenTheTwoClipsPoses)
{
    ASSERT_TRUE(animator->LoadController(R"({
        "states": [{"name": "Low", "clip": "Clips/TestAnimatorLow", "loop": true},
                   {"name": "High", "clip": "Clips/TestAnimatorHigh", "loop": true}],
        "transitions": [{"from": "Low", "trigger": "Up", "to": "High", "duration": 0.4}]})"));
    // Starts the arm away from 0, so the reading of 0 below can only come from the clip.
    arm->transform()->localEulerAngles({30.0f, 0.0f, 0.0f});
    animator->Step(0.1f);
    EXPECT_NEAR(ArmAngle(), 0.0f, 0.01f) << "the clip poses the bone";
    animator->SetTrigger("Up");
    // The fade begins in this step and uses its time: 0.2 of 0.4 s is half, and half way from 0 to
    // 80 degrees is 40.
    animator->Step(0.2f);
    EXPECT_TRUE(animator->IsName("High")) << "the new state is current while the fade runs";
    EXPECT_TRUE(animator->isInTransition());
    EXPECT_NEAR(ArmAngle(), 40.0f, 0.5f) << "half way through the fade";
    // 0.3 of 0.4 s gives 0.75 x 80 = 60. The wider tolerance leaves room for a blend that is not
    // quite linear in degrees.
    animator->Step(0.1f);
    EXPECT_NEAR(ArmAngle(), 60.0f, 1.5f);
    animator->Step(0.1f);
    EXPECT_FALSE(animator->isInTransition());
    EXPECT_NEAR(ArmAngle(), 80.0f, 0.01f);
}

TEST_F(AnimatorFixture, ClipEventsReachTheOwnerOncePerPass)
{
    // Added before LoadController, because a controller whose clip does not load is refused.
    clips->files["TestAnimatorEvents"] = R"({"length": 2.0, "events": [{"time": 1.0, "function": "Middle"}]})";
    ASSERT_TRUE(animator->LoadController(R"({
        "states": [{"name": "Loop", "clip": "Clips/TestAnimatorEvents", "loop": true,
                    "events": [{"time": 0.0, "function": "Start"}, {"time": 0.75, "function": "Hit"}]},
                   {"name": "Other", "length": 1.0}],
        "transitions": [{"from": "*", "trigger": "Go", "to": "Other"}]})"));
    // 3.75 s in all: Start falls at 0 and 2 s, Middle at 1 and 3 s.
    Steps(15, 0.25f); // nearly two passes of the two-second state
    EXPECT_EQ(Count("Start"), 2) << "at the start of each pass (the first step fires the one at 0)";
    EXPECT_EQ(Count("Middle"), 2) << "the clip's own event, at its half";
    EXPECT_EQ(Count("Hit"), 2);
    calls.clear();
    // Runs from 3.75 to 9.75 s, so Middle is due at 5, 7 and 9 s. A step longer than a pass must
    // fire the events of each pass it covers.
    animator->Step(6.0f); // three passes in one long step
    EXPECT_EQ(Count("Hit"), 3);
    EXPECT_EQ(Count("Middle"), 3);
    calls.clear();
    animator->speed = 0.0f;
    Steps(4, 0.5f);
    EXPECT_TRUE(calls.empty()) << "nothing fires while the animator is held";

    // A handler that plays another state ends the old state's events for that step.
    animator->speed = 1.0f;
    animator->Play("Loop");
    // Replaces the fixture's recorder, so it has to record the name itself. It calls Play from
    // inside Step, while that step's events are still being sent.
    animator->onEvent = [this](const std::string& f) {
        calls.push_back(f);
        animator->Play("Other");
    };
    calls.clear();
    // Long enough for both Start and Middle to fall due; comparing the whole list shows that
    // nothing followed Start.
    animator->Step(1.8f);
    EXPECT_EQ(calls, std::vector<std::string>{"Start"});
    EXPECT_TRUE(animator->IsName("Other"));
}

TEST(AnimatorController, RefusesWhatDoesNotHoldTogether)
{
    struct Case
    {
        const char* text;
        const char* why;
    };
    const Case cases[] = {
        {R"({"transitions": []})", "no states"},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "B"}]})", "a transition to no state"},
        {R"({"states": [{"name": "A", "next": "B"}]})", "a next that is no state"},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "trigger": "X"}, {"to": "A", "int": "X"}]})",
         "one parameter as two types"},
        {R"({"states": [{"name": "A", "clip": "Clips/NoSuchClipHere"}]})", "a clip that does not load"},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "float": "F"}]})", "a float with no bound"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a message left by an earlier row cannot satisfy the check.
        std::string error;
        EXPECT_EQ(engine::Manifests::Parse<AnimatorController>(c.text, "Animator/Test", error), nullptr) << c.why;
        EXPECT_FALSE(error.empty()) << c.why;
    }
}

TEST(AnimatorController, TheShippedControllersLoadWithAClipForEveryState)
{
    const auto dir = engine::Resources::ContentRoot() / "Animator";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().stem().string();
        auto c = AnimatorController::Load("Animator/" + name + ".json");
        // Must be an ASSERT, since the loop below dereferences c.
        ASSERT_NE(c, nullptr) << name;
        for (const auto& state : c->layers[0].states)
            EXPECT_NE(state.clip, nullptr) << name << " " << state.name;
        ++count;
    }
    // A lower bound lets controllers be added freely, yet keeps an empty folder from passing with
    // nothing checked.
    EXPECT_GE(count, 5);
}

} // namespace
