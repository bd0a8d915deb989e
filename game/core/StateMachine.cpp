/*
 * Keeps a table of handlers by key and a copy of the active one; SwitchState swaps that copy, and
 * FrameUpdate and UpdatePhase call it.
 */
#include "game/core/StateMachine.h"

#include <utility>

#include "engine/log/Log.h"

StateMachine::StateMachine(std::any owner) : Owner(std::move(owner)) {}

void StateMachine::RegisterState(int key, Handler handler, bool allowOverride)
{
    auto it = states.find(key);
    if (it == states.end()) {
        states.emplace(key, std::move(handler));
        return;
    }
    if (allowOverride) {
        it->second = std::move(handler);
        return;
    }
    engine::Log::Error("State {} was registed!!!!", key);
}

void StateMachine::SwitchState(int key)
{
    // A new machine is at -1, so switching it to -1 returns here without raising the event.
    if (key == cur_state)
        return;
    // The exit runs while cur_state still names the state being left. The handler is copied
    // first: it may register or switch again from inside.
    if (Handler leaving = active_state)
        leaving(*this, Phase::Exit);
    active_state = nullptr;
    prev_state = cur_state;
    cur_state = key;
    if (key >= 0) {
        auto it = states.find(key);
        if (it != states.end())
            active_state = it->second;
    }
    if (Handler entering = active_state)
        entering(*this, Phase::Enter);
    OnStateChanged.Invoke(*this);
}

void StateMachine::FrameUpdate(float timeStep)
{
    // Handlers receive no time argument; they read the step from deltaTime, so it is stored before
    // the call.
    deltaTime = timeStep;
    UpdatePhase(Phase::Update);
}

void StateMachine::UpdatePhase(Phase phase)
{
    // The local copy keeps the running handler alive if it switches state and so replaces
    // active_state.
    if (Handler handler = active_state)
        handler(*this, phase);
}
