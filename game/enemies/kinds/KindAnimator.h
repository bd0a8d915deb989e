#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

// The animator of the bosses that drive their clips by parameters: integer, bool and trigger
// parameters by name, a controller of named states with their lengths, follow-on states and clip
// events, and transitions on a trigger or an integer value. The owner reads the current state of
// layer 0 by name with its normalised time, sets the playback speed, and receives the clip events
// by the name of the operation they call.
//
// The controller is a JSON resource:
//   {"default": "Idle",
//    "states": [{"name": "Idle", "length": 1.0, "loop": true},
//               {"name": "Attack", "length": 1.2, "next": "Idle",
//                "events": [{"time": 0.5, "function": "AttackDone"}]}],
//    "transitions": [{"from": "*", "trigger": "Attack", "to": "Attack"},
//                    {"from": "Idle", "int": "State", "value": 3, "to": "Attack"}]}
class KindAnimator : public engine::Component
{
public:
    struct Event
    {
        float time = 0.0f; // normalised
        std::string function;
    };
    struct State
    {
        std::string name;
        float length = 1.0f;
        bool loop = false;
        std::string next; // where a finished state goes; empty: it holds its last frame
        std::vector<Event> events;
    };
    struct Transition
    {
        std::string from; // "*": any state
        std::string trigger;
        std::string intParam;
        int32_t value = 0;
        std::string to;
    };
    struct Controller
    {
        std::string defaultState;
        std::vector<State> states;
        std::vector<Transition> transitions;
    };

    // Resource path of the controller.
    std::string controller;
    float speed = 1.0f;
    // Receives each clip event by its function name.
    std::function<void(const std::string&)> onEvent;

    KindAnimator() = default;
    KindAnimator(const KindAnimator& other);

    void OnCreated() override;
    void FrameUpdate() override;

    // Reads a controller; false (and nothing changed) when the text is not one.
    bool LoadController(std::string_view json);
    void SetController(Controller c);

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetInteger(const std::string& name, int32_t value);
    int32_t GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    bool IsName(std::string_view name) const { return current_ == name; }
    const std::string& stateName() const { return current_; }
    float normalizedTime() const { return time_; }
    bool HasState(std::string_view name) const;
    // Plays a state from its start.
    void Play(const std::string& name);
    // One step of the animator by a frame time (scaled by the speed).
    void Step(float deltaTime);

private:
    const State* Find(std::string_view name) const;
    bool TryTransitions();

    std::shared_ptr<const Controller> controller_;
    std::map<std::string, int32_t, std::less<>> ints_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, bool, std::less<>> triggers_;
    std::string current_;
    float time_ = 0.0f;
};
