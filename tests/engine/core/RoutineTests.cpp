/*
 * Checks how routines and delayed calls are tied to the component that starts them. A host starts
 * an endless routine or schedules calls by name, the world is stepped by set times, and the log
 * and counters show what ran. Routines end when their object goes inactive, while delayed calls
 * carry on until they are cancelled or their owner is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/log/Log.h"

using namespace engine;

namespace {

struct Host : Component
{
    std::vector<std::string> log;
    int pings = 0;
    // The handler takes no argument, which registration also allows. Invoke finds it under this
    // same name.
    Host() { RegisterMessage("Ping", &Host::Ping); }
    void Ping() { ++pings; }

    // Logs once per frame and never returns, so it ends only by being stopped. It uses the host's
    // fields after every wait, so it must not outlive the host.
    Routine Ticker()
    {
        for (int i = 0;; ++i) {
            log.push_back("tick" + std::to_string(i));
            co_await NextFrame();
        }
    }
};

class RoutineOwnerTest : public testing::Test
{
protected:
    // The fixed step is set to 10 seconds, while the frames stepped in any one test add up to
    // little more than one second.
    RoutineOwnerTest() { world.clock().SetFixedDeltaTime(10.0); }
    World world;
};

} // namespace

TEST_F(RoutineOwnerTest, ARoutineStopsWhenItsObjectIsDeactivatedOrDestroyed)
{
    GameObject* parent = world.CreateObject("Parent");
    auto* host = world.CreateObject("Host", parent->transform())->AddComponent<Host>();
    const RoutineHandle h = host->StartRoutine(host->Ticker());
    EXPECT_TRUE(h);
    EXPECT_EQ(host->log, std::vector<std::string>{"tick0"}); // runs at once up to its first wait
    world.Step(0.016);
    EXPECT_EQ(host->log.size(), 2u);

    host->enabled(false); // disabling the component alone does not stop it
    world.Step(0.016);
    EXPECT_EQ(host->log.size(), 3u);

    parent->SetActive(false); // deactivating an ancestor does
    EXPECT_FALSE(world.routines().IsRunning(h));
    // Reactivating does not bring the stopped routine back: the log stays at 3 entries until a new
    // one is started.
    parent->SetActive(true);
    world.Step(0.016);
    EXPECT_EQ(host->log.size(), 3u);

    // Starting on an inactive object is refused.
    parent->SetActive(false);
    {
        ScopedLogCapture capture;
        EXPECT_FALSE(host->StartRoutine(host->Ticker()));
        EXPECT_TRUE(capture.Contains("inactive"));
    }
    parent->SetActive(true);
    host->StartRoutine(host->Ticker());
    // Just the newest routine counts; the one stopped earlier and the one refused leave nothing
    // behind.
    EXPECT_EQ(world.routines().CountOwnedBy(host), 1u);
    world.DestroyImmediate(host->gameObject());
    EXPECT_EQ(world.routines().Count(), 0u);
}

TEST_F(RoutineOwnerTest, StopByHandleAndAll)
{
    auto* host = world.CreateObject("Host")->AddComponent<Host>();
    const RoutineHandle a = host->StartRoutine(host->Ticker());
    const RoutineHandle b = host->StartRoutine(host->Ticker());
    EXPECT_TRUE(host->StopRoutine(a));
    // The handle is spent after the first stop, so a second stop reports false. The other routine,
    // started from the same function, runs on.
    EXPECT_FALSE(host->StopRoutine(a));
    EXPECT_TRUE(world.routines().IsRunning(b));
    host->StopAllRoutines();
    EXPECT_FALSE(world.routines().IsRunning(b));
}

TEST_F(RoutineOwnerTest, InvokeAndCancelInvoke)
{
    auto* host = world.CreateObject("Host")->AddComponent<Host>();
    host->Invoke("Ping", 0.1f);
    int repeats = 0;
    // With a callable given, the name is only a label for IsInvoking and CancelInvoke; no message
    // called "Count" is registered.
    host->InvokeRepeating("Count", 0.05f, 0.1f, [&] { ++repeats; });
    EXPECT_TRUE(host->IsInvoking("Ping"));
    EXPECT_TRUE(host->IsInvoking());
    world.Step(0.05); // t = 0.05: the repeating call is due, the single one not yet
    EXPECT_EQ(host->pings, 0);
    EXPECT_EQ(repeats, 1);
    world.Step(0.05); // t = 0.10
    EXPECT_EQ(host->pings, 1);
    EXPECT_FALSE(host->IsInvoking("Ping"));
    for (int i = 0; i < 4; ++i)
        world.Step(0.05);  // t = 0.30
    EXPECT_EQ(repeats, 3); // 0.05, 0.15, 0.25
    host->CancelInvoke("Count");
    EXPECT_FALSE(host->IsInvoking());
    for (int i = 0; i < 4; ++i)
        world.Step(0.05);
    EXPECT_EQ(repeats, 3);

    // Cancelled before it is due: never called. Inactive objects keep their invokes.
    host->Invoke("Ping", 0.1f);
    host->gameObject()->SetActive(false);
    world.Step(0.2);
    // The count rises from 1 to 2 although the object is inactive, unlike a routine, which would
    // have been stopped.
    EXPECT_EQ(host->pings, 2);
    host->Invoke("Ping", 0.1f);
    host->CancelInvoke();
    world.Step(0.2);
    EXPECT_EQ(host->pings, 2);

    ScopedLogCapture capture;
    // A repeat rate of zero is refused with a log line, and nothing is scheduled.
    host->InvokeRepeating("Ping", 0.0f, 0.0f); // would never end
    EXPECT_FALSE(host->IsInvoking());
    EXPECT_TRUE(capture.Contains("repeat rate"));
    // No handler has this name, so the frame logs it and goes on.
    host->Invoke("Missing", 0.0f);
    world.Step(0.016);
    EXPECT_TRUE(capture.Contains("Missing"));

    // A destroyed owner's invokes end with it.
    host->Invoke("Ping", 0.1f);
    Ref<Host> ref(host);
    // The call is still pending here. Stepping past its due time must not reach the destroyed
    // host.
    world.DestroyImmediate(host->gameObject());
    world.Step(0.2);
    EXPECT_FALSE(ref);
}
