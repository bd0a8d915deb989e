#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/routine/RoutineScheduler.h"

using namespace engine;

namespace {

// Drives a scheduler the way the frame loop does: a frame pass, then an end-of-frame pass.
class SchedulerTest : public testing::Test
{
protected:
    FrameClock clock;
    RoutineScheduler scheduler{clock};
    std::vector<std::string> log;
    int owner = 0;

    void Frame(double seconds = 0.1)
    {
        clock.BeginFrame(seconds);
        log.push_back("|");
        scheduler.ResumeFramePhase();
        scheduler.ResumeEndOfFramePhase();
    }
};

struct FakeOperation : IAsyncOperation
{
    bool done = false;
    bool isDone() const override { return done; }
    float progress() const override { return done ? 1.0f : 0.5f; }
};

} // namespace

TEST_F(SchedulerTest, WaitsResumeInTheirPhaseAndNeverInThePassTheyWereMadeIn)
{
    auto body = [](std::vector<std::string>& log) -> Routine {
        log.push_back("start");
        co_await NextFrame();
        log.push_back("next");
        co_await EndOfFrame();
        log.push_back("end");
        co_await EndOfFrame(); // made during the end-of-frame pass: the next frame's
        log.push_back("end2");
        co_await WaitSeconds(0.25);
        log.push_back("waited");
    };
    scheduler.Start(body(log), &owner);
    for (int i = 0; i < 6; ++i)
        Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"start", "|", "next", "end", "|", "end2", "|", "|", "|", "waited", "|"}));
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(SchedulerTest, NestedRoutinesPredicatesOperationsAndOtherRoutines)
{
    auto inner = [](std::vector<std::string>& log) -> Routine {
        log.push_back("inner");
        co_await NextFrame();
        log.push_back("inner done");
    };
    bool flag = false;
    FakeOperation op;
    auto outer = [&](std::vector<std::string>& log) -> Routine {
        co_await inner(log);
        log.push_back("outer after inner"); // same frame as the inner routine's end
        co_await WaitUntil([&] { return flag; });
        log.push_back("flag");
        co_await WaitUntil([] { return true; }); // already true: no wait
        co_await WaitFor(op);
        log.push_back("op");
    };
    const RoutineHandle h = scheduler.Start(outer(log), &owner);
    Frame();
    Frame();
    flag = true;
    Frame();
    Frame();
    op.done = true;
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "|", "inner done", "outer after inner", "|", "|", "flag", "|",
                                             "|", "op"}));
    EXPECT_FALSE(scheduler.IsRunning(h));

    // Waiting for another started routine.
    log.clear();
    const RoutineHandle slow = scheduler.Start(
        [](std::vector<std::string>& log) -> Routine {
            co_await NextFrame();
            co_await NextFrame();
            log.push_back("slow done");
        }(log),
        &owner);
    scheduler.Start(
        [](std::vector<std::string>& log, RoutineHandle other) -> Routine {
            co_await WaitForRoutine(other);
            log.push_back("after slow");
        }(log, slow),
        &owner);
    Frame();
    Frame();
    Frame();
    // The waiter comes after the routine it waits for in the same pass.
    EXPECT_EQ(log, (std::vector<std::string>{"|", "|", "slow done", "after slow", "|"}));
}

TEST_F(SchedulerTest, StoppingEndsTheWholeChainAndRunsDestructors)
{
    struct Guard
    {
        int* count;
        ~Guard() { ++*count; }
    };
    int destroyed = 0;
    auto inner = [](int& destroyed) -> Routine {
        Guard g{&destroyed};
        for (;;)
            co_await NextFrame();
    };
    auto outer = [&](int& destroyed) -> Routine {
        Guard g{&destroyed};
        co_await inner(destroyed);
    };
    const RoutineHandle h = scheduler.Start(outer(destroyed), &owner);
    Frame();
    EXPECT_TRUE(scheduler.Stop(h));
    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(scheduler.Stop(h));

    // A routine that stops itself ends at its next wait, and code after the stop still runs.
    bool ranAfterStop = false;
    RoutineHandle self;
    // (A capturing lambda must outlive its routine: it is named, not a temporary.)
    auto stopper = [&]() -> Routine {
        co_await NextFrame();
        scheduler.Stop(self);
        ranAfterStop = true;
        co_await NextFrame();
        ADD_FAILURE() << "resumed after being stopped";
    };
    self = scheduler.Start(stopper(), &owner);
    Frame();
    Frame();
    EXPECT_TRUE(ranAfterStop);
    EXPECT_EQ(scheduler.Count(), 0u);

    // StopAll by owner.
    int other = 0;
    scheduler.Start(inner(destroyed), &owner);
    const RoutineHandle keep = scheduler.Start(inner(destroyed), &other);
    scheduler.StopAll(&owner);
    EXPECT_TRUE(scheduler.IsRunning(keep));
    EXPECT_EQ(scheduler.Count(), 1u);
}

TEST_F(SchedulerTest, ExceptionsAndStrayWaitsAreContained)
{
    ScopedLogCapture capture;
    const RoutineHandle h = scheduler.Start(
        []() -> Routine {
            co_await NextFrame();
            throw std::runtime_error("boom");
        }(),
        &owner);
    Frame();
    EXPECT_FALSE(scheduler.IsRunning(h));
    EXPECT_TRUE(capture.Contains("boom"));

    // A routine that is never started never runs.
    bool ran = false;
    auto body = [&]() -> Routine {
        ran = true;
        co_return;
    };
    {
        Routine r = body();
    }
    EXPECT_FALSE(ran);
    EXPECT_FALSE(scheduler.Start(Routine(), &owner));
}

TEST_F(SchedulerTest, TimedWaitsWakeInTimeOrderEachOnItsOwnClock)
{
    auto sleeper = [](std::vector<std::string>& log, std::string label, double seconds, bool real) -> Routine {
        if (real)
            co_await WaitRealSeconds(seconds);
        else
            co_await WaitSeconds(seconds);
        log.push_back(label);
        co_await WaitSeconds(0.0); // due at once even at time scale 0, but only from the next pass
        log.push_back(label + "+");
    };
    // Started out of order on both clocks.
    scheduler.Start(sleeper(log, "s3", 0.3, false), &owner);
    scheduler.Start(sleeper(log, "r2", 0.25, true), &owner);
    scheduler.Start(sleeper(log, "s1", 0.1, false), &owner);
    scheduler.Start(sleeper(log, "r1", 0.05, true), &owner);
    scheduler.Start(sleeper(log, "s2", 0.2, false), &owner);

    // Time scale 0: scaled waits stand still, real ones wake on their own clock.
    clock.SetTimeScale(0.0);
    Frame(0.1); // real 0.1
    Frame(0.1); // real 0.2
    Frame(0.1); // real 0.3
    EXPECT_EQ(log, (std::vector<std::string>{"|", "r1", "|", "r1+", "|", "r2"}));
    log.clear();
    clock.SetTimeScale(1.0);
    Frame(0.3); // scaled 0.3: all three are due in one pass and wake earliest first
    Frame(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"|", "r2+", "s1", "s2", "s3", "|", "s1+", "s2+", "s3+"}));
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(SchedulerTest, OnlyTheSleepersThatWakeAreTouchedAndStoppedOnesLeaveTheQueue)
{
    // A thousand sleepers waking ten per frame, in wake order.
    std::vector<int> woke;
    std::vector<size_t> perFrame;
    auto sleeper = [](std::vector<int>& woke, int i) -> Routine {
        co_await WaitSeconds(0.01 * (1000 - i));
        woke.push_back(1000 - i);
    };
    for (int i = 0; i < 1000; ++i)
        scheduler.Start(sleeper(woke, i), &owner);
    for (int f = 0; f < 100; ++f) {
        const size_t before = woke.size();
        Frame(0.1);
        perFrame.push_back(woke.size() - before);
    }
    ASSERT_EQ(woke.size(), 1000u);
    EXPECT_TRUE(std::is_sorted(woke.begin(), woke.end()));
    EXPECT_EQ(perFrame.front(), 10u);
    EXPECT_EQ(std::count(perFrame.begin(), perFrame.end(), 10u), 100);

    // Routines stopped while they sleep do not pile up in the timed queues.
    std::vector<int> none;
    int other = 0;
    for (int round = 0; round < 50; ++round) {
        for (int i = 0; i < 200; ++i)
            scheduler.Start(sleeper(none, i), &other);
        scheduler.StopAll(&other);
    }
    EXPECT_EQ(scheduler.Count(), 0u);
    EXPECT_LT(scheduler.TimedQueueSize(), 400u);
    Frame(100.0);
    EXPECT_TRUE(none.empty());
}

TEST_F(SchedulerTest, AStaleHandleNeverReachesTheRoutineThatTakesItsPlace)
{
    auto forever = []() -> Routine {
        for (;;)
            co_await NextFrame();
    };
    const RoutineHandle first = scheduler.Start(forever(), &owner);
    ASSERT_TRUE(scheduler.Stop(first));
    // The next routine reuses the first one's place.
    const RoutineHandle second = scheduler.Start(forever(), &owner);
    EXPECT_NE(first, second);
    EXPECT_FALSE(scheduler.IsRunning(first));
    EXPECT_FALSE(scheduler.Stop(first));
    EXPECT_TRUE(scheduler.IsRunning(second));
    EXPECT_FALSE(scheduler.IsRunning(RoutineHandle{0xFFFFFFFFFFull}));
    // Handles order as their routines were started.
    EXPECT_LT(first.id, second.id);
    // A routine that ends before it waits answers no handle.
    EXPECT_FALSE(scheduler.Start([]() -> Routine { co_return; }(), &owner));
    EXPECT_EQ(scheduler.Count(), 1u);
    EXPECT_EQ(scheduler.CountOwnedBy(&owner), 1u);
}

TEST_F(SchedulerTest, ManyOwnersKeepTheirRoutinesApartAndEachStopsOldestFirst)
{
    struct Guard
    {
        std::vector<int>* ended;
        int label;
        ~Guard() { ended->push_back(label); }
    };
    auto body = [](std::vector<int>& ended, int label) -> Routine {
        Guard g{&ended, label};
        for (;;)
            co_await NextFrame();
    };
    constexpr int kOwners = 300;
    std::vector<int> owners(kOwners);
    std::vector<int> ended;
    // Three rounds over every owner: an owner's routines are started apart from one another.
    for (int round = 0; round < 3; ++round)
        for (int o = 0; o < kOwners; ++o)
            scheduler.Start(body(ended, o * 10 + round), &owners[o]);
    scheduler.Start(body(ended, -1), nullptr);
    EXPECT_EQ(scheduler.Count(), static_cast<size_t>(3 * kOwners + 1));
    EXPECT_EQ(scheduler.CountOwnedBy(nullptr), 1u);

    for (int o = 0; o < kOwners; o += 2)
        scheduler.StopAll(&owners[o]);
    EXPECT_EQ(scheduler.Count(), static_cast<size_t>(3 * kOwners / 2 + 1));
    for (int o = 0; o < kOwners; ++o)
        ASSERT_EQ(scheduler.CountOwnedBy(&owners[o]), o % 2 == 0 ? 0u : 3u) << o;
    ASSERT_EQ(ended.size(), static_cast<size_t>(3 * kOwners / 2));
    EXPECT_EQ(std::vector<int>(ended.begin(), ended.begin() + 6), (std::vector<int>{0, 1, 2, 20, 21, 22}));

    // The routines left still run, and an owner's new routine joins its list.
    Frame();
    scheduler.Start(body(ended, 13), &owners[1]);
    EXPECT_EQ(scheduler.CountOwnedBy(&owners[1]), 4u);
    ended.clear();
    scheduler.StopAll(&owners[1]);
    EXPECT_EQ(ended, (std::vector<int>{10, 11, 12, 13}));
    for (int o = 3; o < kOwners; o += 2)
        scheduler.StopAll(&owners[o]);
    EXPECT_EQ(scheduler.Count(), 1u);
    scheduler.StopAll(nullptr);
    EXPECT_EQ(scheduler.Count(), 0u);
    EXPECT_EQ(scheduler.CountOwnedBy(&owners[5]), 0u);
}

TEST_F(SchedulerTest, StoppingAnOwnerWhoseRoutineStopsAnotherOwnerOnItsWayOut)
{
    int other = 0;
    struct StopsOther
    {
        RoutineScheduler* scheduler;
        const void* other;
        ~StopsOther() { scheduler->StopAll(other); }
    };
    auto leader = [](RoutineScheduler& scheduler, const void* other) -> Routine {
        StopsOther g{&scheduler, other};
        for (;;)
            co_await NextFrame();
    };
    auto follower = []() -> Routine {
        for (;;)
            co_await NextFrame();
    };
    scheduler.Start(leader(scheduler, &other), &owner);
    const RoutineHandle second = scheduler.Start(follower(), &owner);
    scheduler.Start(follower(), &other);
    scheduler.Start(follower(), &other);
    scheduler.StopAll(&owner);
    EXPECT_FALSE(scheduler.IsRunning(second));
    EXPECT_EQ(scheduler.CountOwnedBy(&other), 0u);
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(SchedulerTest, RoutineFramesAreTakenBackByTheNextRoutines)
{
    auto small = [](int frames) -> Routine {
        for (int i = 0; i < frames; ++i)
            co_await NextFrame();
    };
    // Its frame holds the scratch across the waits: a larger size class.
    int sink = 0;
    auto large = [](int frames, int& sink) -> Routine {
        char scratch[600] = {};
        for (int i = 0; i < frames; ++i) {
            scratch[i % 600] = static_cast<char>(i + 1);
            co_await NextFrame();
        }
        sink += scratch[0];
    };
    const auto round = [&] {
        for (int i = 0; i < 40; ++i) {
            scheduler.Start(small(i % 3 + 1), &owner);
            scheduler.Start(large(i % 2 + 1, sink), &owner);
        }
        for (int f = 0; f < 4; ++f)
            Frame();
        ASSERT_EQ(scheduler.Count(), 0u);
    };
    round();
    EXPECT_EQ(sink, 40);
    const size_t made = Routine::promise_type::PooledFrames();
    for (int i = 0; i < 5; ++i)
        round();
    EXPECT_EQ(Routine::promise_type::PooledFrames(), made);
}
