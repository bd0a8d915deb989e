#pragma once

#include <any>
#include <functional>
#include <map>

#include "engine/core/Event.h"

// A small table-driven state machine: one handler per int key serves the three phases of its
// state. Bosses and protectors own one, register their states, switch to the first at once and
// call FrameUpdate with their time step every frame.
class StateMachine
{
public:
    enum class Phase
    {
        Enter = 0,
        Update = 1,
        Exit = 2,
    };
    using Handler = std::function<void(StateMachine&, Phase)>;

    explicit StateMachine(std::any owner = {});

    // Adds the handler under the key. An existing key keeps its handler unless allowOverride;
    // a replacement takes effect from the next switch into the key.
    void RegisterState(int key, Handler handler, bool allowOverride = false);
    // Exit of the old state, then Enter of the new one, then OnStateChanged. Switching to the
    // current key does nothing; a negative or unregistered key leaves no active handler.
    void SwitchState(int key);
    void FrameUpdate(float timeStep);
    void UpdatePhase(Phase phase);
    bool IsCurrentState(int key) const { return key == cur_state; }

    int cur_state = -1;
    int prev_state = -1;
    float deltaTime = 0.0f;
    Handler active_state;
    std::map<int, Handler> states;
    // The enemy that owns the machine.
    std::any Owner;
    // Raised after every switch, also into a state without a handler.
    engine::Event<StateMachine&> OnStateChanged;
};
