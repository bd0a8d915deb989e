#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/core/StateMachine.h"

namespace {

// Records "key:phase" for every handler call, with the machine's cur_state at that moment.
struct Recorder
{
    std::vector<std::string> calls;
    StateMachine::Handler For(int key)
    {
        return [this, key](StateMachine& m, StateMachine::Phase phase) {
            calls.push_back(std::to_string(key) + ":" + std::to_string(static_cast<int>(phase)) + "@" +
                            std::to_string(m.cur_state));
        };
    }
};

} // namespace

TEST(StateMachineTest, SwitchRunsExitThenEnterAndRaisesTheEventEveryTime)
{
    int owner = 7;
    StateMachine machine(&owner);
    EXPECT_EQ(machine.cur_state, -1);
    EXPECT_EQ(machine.prev_state, -1);
    EXPECT_EQ(std::any_cast<int*>(machine.Owner), &owner);

    Recorder rec;
    machine.RegisterState(1, rec.For(1));
    machine.RegisterState(2, rec.For(2));
    int changes = 0;
    engine::Subscription sub = machine.OnStateChanged.Subscribe([&](StateMachine& m) {
        ++changes;
        EXPECT_EQ(&m, &machine);
    });

    machine.SwitchState(1);
    machine.SwitchState(1); // the current key: nothing at all
    machine.SwitchState(2);
    // Exit of 1 sees cur_state still 1; Enter of 2 sees 2.
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"1:0@1", "1:2@1", "2:0@2"}));
    EXPECT_EQ(machine.prev_state, 1);
    EXPECT_TRUE(machine.IsCurrentState(2));
    EXPECT_EQ(changes, 2);

    // -1: the old state's Exit, no Enter, still an event.
    machine.SwitchState(-1);
    EXPECT_EQ(rec.calls.back(), "2:2@2");
    EXPECT_EQ(machine.cur_state, -1);
    EXPECT_EQ(machine.prev_state, 2);
    EXPECT_FALSE(machine.active_state);
    EXPECT_EQ(changes, 3);

    // An unregistered key: no handler, but the switch and the event happen.
    machine.SwitchState(9);
    EXPECT_EQ(machine.cur_state, 9);
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(rec.calls.size(), 4u);
}

TEST(StateMachineTest, RegisteringAKeyTwiceKeepsTheFirstUnlessOverrideIsAllowed)
{
    StateMachine machine;
    Recorder first, second, third;
    machine.RegisterState(3, first.For(3));
    {
        engine::ScopedLogCapture log;
        machine.RegisterState(3, second.For(3));
        EXPECT_TRUE(log.Contains("State 3 was registed!!!!"));
    }
    machine.SwitchState(3);
    EXPECT_EQ(first.calls.size(), 1u);
    EXPECT_TRUE(second.calls.empty());

    // The replacement is used from the next switch into the key, not for the active state.
    machine.RegisterState(3, third.For(3), true);
    machine.FrameUpdate(0.5f);
    EXPECT_EQ(first.calls.back(), "3:1@3");
    EXPECT_TRUE(third.calls.empty());
    machine.SwitchState(-1);
    machine.SwitchState(3);
    EXPECT_EQ(third.calls, (std::vector<std::string>{"3:0@3"}));
}

TEST(StateMachineTest, FrameUpdateStoresTheStepAndRunsUpdateOnlyWithAHandler)
{
    StateMachine machine;
    machine.FrameUpdate(0.25f); // no handler: only the step is kept
    EXPECT_FLOAT_EQ(machine.deltaTime, 0.25f);

    float seen = 0.0f;
    machine.RegisterState(0, [&](StateMachine& m, StateMachine::Phase phase) {
        if (phase == StateMachine::Phase::Update)
            seen = m.deltaTime;
    });
    machine.SwitchState(0);
    machine.FrameUpdate(0.04f);
    EXPECT_FLOAT_EQ(seen, 0.04f);
}
