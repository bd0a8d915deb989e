/*
 * Pins down what one World::Step does and in which order, by letting components, hooks and
 * routines write into a shared log. The fixture points g_log at its own vector, Recorder and
 * Waiter write to it through Note, and Take hands over what was logged since the last look and
 * empties it. Tests therefore read as a step followed by the exact list it must leave. Others
 * check time scaling, destruction during and at the end of a frame, nested worlds and the moment
 * input is taken.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"

using namespace engine;

namespace {

// Null outside a FrameTest, in which case Note drops the entry.
std::vector<std::string>* g_log = nullptr;

void Note(const std::string& what)
{
    if (g_log)
        g_log->push_back(what);
}

// Writes every call-back it gets into the log, with a label.
class Recorder : public Component
{
public:
    // AddComponent runs OnCreated and OnEnabled before the caller gets the pointer, so those two
    // are logged with this default even if the label is changed on the next line.
    std::string label = "R";
    void OnCreated() override { Note(label + ".OnCreated"); }
    void OnEnabled() override { Note(label + ".OnEnabled"); }
    void OnFirstFrame() override { Note(label + ".OnFirstFrame"); }
    void FrameUpdate() override { Note(label + ".FrameUpdate"); }
    void PhysicsUpdate() override { Note(label + ".PhysicsUpdate"); }
    void LateFrameUpdate() override { Note(label + ".LateFrameUpdate"); }
    void OnGuiDraw() override { Note(label + ".OnGuiDraw"); }
    void OnDisabled() override { Note(label + ".OnDisabled"); }
    void OnDestroyed() override { Note(label + ".OnDestroyed"); }
};

class FrameTest : public testing::Test
{
protected:
    FrameTest()
    {
        g_log = &log;
        world.clock().SetFixedDeltaTime(10.0); // no fixed steps unless a test wants them
    }
    // Runs before the members are destroyed, so the call-backs of the world's own teardown find a
    // null pointer and aren't logged.
    ~FrameTest() override { g_log = nullptr; }
    std::vector<std::string> log;
    World world;

    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        // Swapping with an empty vector returns the entries and clears the log in one go, so the
        // next check sees new entries only.
        taken.swap(log);
        return taken;
    }
};

// The label is taken by value so that the coroutine holds its own copy. A reference to the
// caller's temporary would dangle after the first suspension.
Routine Waiter(std::string label)
{
    for (;;) {
        co_await NextFrame();
        Note(label + ".routine");
        co_await EndOfFrame();
        Note(label + ".endOfFrame");
    }
}

} // namespace

TEST_F(FrameTest, OneFrameRunsTheStepsInOrder)
{
    world.clock().SetFixedDeltaTime(0.02);
    GameObject* go = world.CreateObject("A");
    auto* r = go->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (std::vector<std::string>{"R.OnCreated", "R.OnEnabled"}));

    world.AddHook(World::Phase::FrameStart, [] { Note("hook.FrameStart"); });
    world.AddHook(World::Phase::Contacts, [] { Note("hook.Contacts"); });
    world.AddHook(World::Phase::Draw, [] { Note("hook.Draw"); });
    world.AddHook(World::Phase::EndOfFrame, [] { Note("hook.EndOfFrame"); });
    // Posted work runs once, while the hooks stay: the second frame logs the hooks again but not
    // mainLoop.
    world.mainLoop().Post([] { Note("mainLoop"); });

    // First frame: not started yet, so no fixed step reaches it; it starts at step 3.
    world.Step(0.02);
    // One fixed step fits into 0.02, so the Contacts hook runs although no PhysicsUpdate comes
    // before it.
    EXPECT_EQ(Take(), (std::vector<std::string>{"mainLoop", "hook.FrameStart", "hook.Contacts", "R.OnFirstFrame",
                                                "R.FrameUpdate", "R.LateFrameUpdate", "hook.Draw", "R.OnGuiDraw",
                                                "hook.EndOfFrame"}));

    r->StartRoutine(Waiter("R"));
    // Only queued here. The object still gets its full frame, with the routine and its
    // end-of-frame part, before OnDisabled and OnDestroyed.
    r->Destroy(go);
    world.Step(0.04); // two fixed steps, then the routine, then the destroy at the very end
    EXPECT_EQ(Take(), (std::vector<std::string>{"hook.FrameStart", "R.PhysicsUpdate", "hook.Contacts",
                                                "R.PhysicsUpdate", "hook.Contacts", "R.FrameUpdate", "R.routine",
                                                "R.LateFrameUpdate", "hook.Draw", "R.OnGuiDraw", "R.endOfFrame",
                                                "R.OnDisabled", "R.OnDestroyed", "hook.EndOfFrame"}));
}

TEST_F(FrameTest, OnFirstFrameComesBeforeTheFirstFrameUpdateAndAfterAFrameBoundary)
{
    GameObject* go = world.CreateObject("A");
    go->AddComponent<Recorder>()->label = "A";
    Take();

    // A component added during a frame starts on the next frame's step 3.
    class Spawner : public Component
    {
    public:
        void FrameUpdate() override
        {
            if (!done) {
                done = true;
                // The new Recorder is logged as R while it is being added and as B from the next
                // frame on. The flag above keeps this to a single spawn.
                auto* b = gameObject()->AddComponent<Recorder>();
                b->label = "B";
                Note("spawned");
            }
        }
        bool done = false;
    };
    go->AddComponent<Spawner>();
    world.Step(0.016);
    // B gets no FrameUpdate, LateFrameUpdate or OnGuiDraw in the frame that created it.
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.OnFirstFrame", "A.FrameUpdate", "R.OnCreated", "R.OnEnabled",
                                                "spawned", "A.LateFrameUpdate", "A.OnGuiDraw"}));
    world.Step(0.016);
    // Every start of the frame comes before the frame's first FrameUpdate.
    EXPECT_EQ(Take(), (std::vector<std::string>{"B.OnFirstFrame", "A.FrameUpdate", "B.FrameUpdate", "A.LateFrameUpdate",
                                                "B.LateFrameUpdate", "A.OnGuiDraw", "B.OnGuiDraw"}));
}

TEST_F(FrameTest, DisabledComponentsAndInactiveObjectsGetNoFrameCallbacks)
{
    GameObject* go = world.CreateObject("A");
    auto* r = go->AddComponent<Recorder>();
    r->enabled(false);
    world.Step(0.016);
    // Switched off before its first frame, so OnFirstFrame isn't called yet; it comes once the
    // component is enabled.
    EXPECT_EQ(Take(), (std::vector<std::string>{"R.OnCreated", "R.OnEnabled", "R.OnDisabled"}));
    r->enabled(true); // enabled between frames: starts on the next frame
    world.Step(0.016);
    EXPECT_EQ(Take(), (std::vector<std::string>{"R.OnEnabled", "R.OnFirstFrame", "R.FrameUpdate", "R.LateFrameUpdate",
                                                "R.OnGuiDraw"}));
    go->SetActive(false);
    world.Step(0.016);
    EXPECT_EQ(Take(), (std::vector<std::string>{"R.OnDisabled"}));
    go->SetActive(true);
    world.Step(0.016);
    // Coming back from inactive repeats OnEnabled but not OnFirstFrame, which a component gets
    // once.
    EXPECT_EQ(Take(), (std::vector<std::string>{"R.OnEnabled", "R.FrameUpdate", "R.LateFrameUpdate", "R.OnGuiDraw"}));
}

TEST_F(FrameTest, TimeScaleZeroStopsScaledTimeButNotTheFrame)
{
    world.clock().SetFixedDeltaTime(0.02);
    struct Counter : Component
    {
        int frames = 0, physics = 0;
        void FrameUpdate() override { ++frames; }
        void PhysicsUpdate() override { ++physics; }
    };
    auto* c = world.CreateObject("A")->AddComponent<Counter>();
    bool scaledDone = false, realDone = false;
    struct Host : Component
    {};
    auto* host = world.CreateObject("Host")->AddComponent<Host>();
    // The flag is passed as a parameter rather than captured. The lambda is a temporary that is
    // gone when the routine resumes, and its captures with it, whereas the parameter is kept in
    // the coroutine and refers to the test's variable.
    host->StartRoutine([](bool& done) -> Routine {
        co_await WaitSeconds(0.5);
        done = true;
    }(scaledDone));
    host->StartRoutine([](bool& done) -> Routine {
        co_await WaitRealSeconds(0.5);
        done = true;
    }(realDone));
    world.Step(0.1);
    // Taken before time stops, so that the loop below can show that no further fixed step ran.
    const int physicsBefore = c->physics;
    Time::timeScale(0.0f);
    for (int i = 0; i < 20; ++i)
        world.Step(0.1);
    // One frame before the stop and twenty during it. Those twenty add 2 real seconds, enough for
    // the real wait of 0.5, but no scaled time.
    EXPECT_EQ(c->frames, 21);
    EXPECT_EQ(c->physics, physicsBefore);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(realDone);
    Time::timeScale(1.0f);
    // Adds 0.5 scaled seconds to the 0.1 from the first step, which takes the scaled wait past its
    // end.
    for (int i = 0; i < 5; ++i)
        world.Step(0.1);
    EXPECT_TRUE(scaledDone);
    EXPECT_GT(c->physics, physicsBefore);
}

TEST_F(FrameTest, DeferredDestroyTakesEffectAtTheEndOfTheFrame)
{
    GameObject* go = world.CreateObject("Doomed");
    GameObject* child = world.CreateObject("Child", go->transform());
    Ref<GameObject> ref(go);
    Ref<GameObject> childRef(child);
    // Sits on the child, so it shows that destroying the parent reaches the child's components
    // too.
    Ref<Recorder> rec(child->AddComponent<Recorder>());
    Take();

    struct Killer : Component
    {
        Ref<GameObject> target;
        bool sawAliveAfterDestroy = false;
        void FrameUpdate() override
        {
            // The reference turns null once the target is gone, so later frames don't destroy it
            // again.
            if (target) {
                Destroy(target);
                sawAliveAfterDestroy = static_cast<bool>(target); // still alive this frame
            }
        }
    };
    auto* killer = world.CreateObject("Killer")->AddComponent<Killer>();
    killer->target = ref;
    world.Step(0.016);
    EXPECT_TRUE(killer->sawAliveAfterDestroy);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(rec);
    EXPECT_EQ(rec.Get(), nullptr);
    EXPECT_EQ(world.FindObject("Doomed"), nullptr);
    const auto events = Take();
    ASSERT_GE(events.size(), 2u);
    // Only the end of the log matters here: the child's Recorder also logged its normal frame
    // before it went.
    EXPECT_EQ(events[events.size() - 2], "R.OnDisabled");
    EXPECT_EQ(events.back(), "R.OnDestroyed");

    // A delayed destroy waits for scaled time; DestroyImmediate is at once.
    GameObject* later = world.CreateObject("Later");
    Ref<GameObject> laterRef(later);
    world.Destroy(later, 0.05);
    // 0.02 is short of the 0.05 delay, and the next step brings the total to 0.06.
    world.Step(0.02);
    EXPECT_TRUE(laterRef);
    world.Step(0.04);
    EXPECT_FALSE(laterRef);
    GameObject* now = world.CreateObject("Now");
    Ref<GameObject> nowRef(now);
    world.DestroyImmediate(now);
    EXPECT_FALSE(nowRef);
}

TEST_F(FrameTest, DestroyingComponentsDuringTheLoopIsSafe)
{
    // A component that destroys the next one immediately while the frame walks the list.
    struct Bully : Component
    {
        Ref<Component> victim;
        void FrameUpdate() override
        {
            if (victim)
                DestroyImmediate(victim.Get());
        }
    };
    struct Victim : Component
    {
        int frames = 0;
        void FrameUpdate() override { ++frames; }
    };
    GameObject* go = world.CreateObject("A");
    auto* bully = go->AddComponent<Bully>();
    auto* victim = go->AddComponent<Victim>();
    bully->victim = victim;
    // The raw pointer is no use after the step, so a reference is taken beforehand to tell whether
    // the component is gone.
    Ref<Victim> v(victim);
    world.Step(0.016);
    EXPECT_FALSE(v);
    EXPECT_EQ(go->GetComponent<Victim>(), nullptr);
    // A second pass over the components would touch the destroyed one if it were still listed.
    world.Step(0.016); // the list holds no stale entry
    SUCCEED();
}

TEST_F(FrameTest, StepMakesTheWorldCurrentAndWorldsNest)
{
    EXPECT_EQ(World::Current(), &world);
    {
        World inner;
        // Creating a world makes it the current one, and destroying it gives the place back to the
        // one before. Time reads from the current world, hence 0.25 inside and 0 outside, where no
        // step was made.
        EXPECT_EQ(World::Current(), &inner);
        inner.Step(0.25);
        EXPECT_FLOAT_EQ(Time::time(), 0.25f);
    }
    EXPECT_EQ(World::Current(), &world);
    EXPECT_FLOAT_EQ(Time::time(), 0.0f);
}

TEST_F(FrameTest, InputIsTakenAtTheStartOfTheFrame)
{
    struct Reader : Component
    {
        std::vector<int> touches;
        bool back = false;
        void FrameUpdate() override
        {
            touches.push_back(Input::touchCount());
            // Kept once seen, because a key counts as going down in a single frame and the test
            // looks only after the last one.
            back = back || Input::GetKeyDown(KeyCode::Escape);
        }
    };
    auto* reader = world.CreateObject("Reader")->AddComponent<Reader>();
    world.Step(0.016);
    // Queued between frames, so the first frame saw no touch. The tap then lasts two frames, one
    // for its beginning and one for its end.
    world.inputQueue().Tap({10, 10});
    world.inputQueue().KeyPress(KeyCode::Escape);
    world.Step(0.016); // began
    world.Step(0.016); // ended
    world.Step(0.016); // gone
    EXPECT_EQ(reader->touches, (std::vector<int>{0, 1, 1, 0}));
    EXPECT_TRUE(reader->back);
}
