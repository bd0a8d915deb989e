#pragma once

// The state-machine animator: a controller asset of layers of named states, each playing a clip,
// with transitions between them on parameters; the component holds the parameters by name, steps
// the states on the frame clock, poses the bones below its object from the clips (cross-fades
// blend the two poses) and hands clip events to its owner by the name of the operation they call.
//
// Controller manifest ("Animator/Butcher" -> content/Animator/Butcher.json):
//   {"kind": "AnimatorController",                       optional
//    "parameters": [{"name": "State", "type": "int", "default": 0}],    optional; types int,
//                                                        float, bool, trigger. Parameters named
//                                                        only by conditions take their type there.
//    "default": "Idle",                                  layer 0's first state (the first listed)
//    "states": [{"name": "Idle", "clip": "Clips/Bosses/Butcher_Idle", "length": 1.0,
//                "speed": 1.0, "loop": true},
//               {"name": "Attack", "length": 1.2, "next": "Idle", "fade": 0.15,
//                "events": [{"time": 0.5, "function": "AttackDone"}]}],
//    "transitions": [{"from": "*", "trigger": "Attack", "to": "Attack", "duration": 0.1},
//                    {"from": "Idle", "int": "State", "value": 3, "to": "Attack"},
//                    {"from": "Attack", "to": "Idle", "exitTime": 0.9,
//                     "conditions": [{"bool": "Angry", "value": false},
//                                    {"float": "Speed", "greater": 0.5},
//                                    {"int": "State", "mode": "NotEqual", "value": 5}]}],
//    "layers": [{"name": "Upper", "weight": 1.0, "default": ..., "states": [...],
//                "transitions": [...]}]}                 optional layers above layer 0
//
// A state's "length" is its seconds (the clip's length when left out, 1 without a clip); its
// clip is sampled over that span by normalised time. Event times are normalised; the clip's own
// events join them (clip seconds over the clip's length). "next" is where a state that does not
// loop goes when it ends (cross-fading over "fade" seconds); without one it holds its last frame.
//
// A transition's conditions all have to hold: the condition written on the transition itself
// ("trigger", "int" with "value", "bool" with "value", "float" with "greater" or "less") and
// those listed under "conditions" (an "int" compares by "mode": Equals, NotEqual, Greater, Less).
// "exitTime" (normalised, passes of a loop counted) waits for the state to have played that far.
// The transitions of a layer are tried in their order each step, before time advances; the first
// that holds is taken and consumes its triggers. A transition without a trigger never re-enters
// the state playing. The new state is the current one at once (its name and time are what the
// owner reads); for "duration" seconds the old state keeps playing underneath and the two poses
// blend.
//
// Events: each event whose time the state passes is sent once per pass, in time order, also when
// one step crosses several passes of a loop; an event at 0 fires on the state's first step. An
// event that changes the state (a Play, or a trigger taken on the next step) ends the sending of
// the old state's events.
//
// Layers: layer 0 poses every bone its clips animate; a higher layer overrides, by its weight,
// the bones its own clips animate.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

enum class AnimatorParameterType : int32_t
{
    Float = 1,
    Int = 3,
    Bool = 4,
    Trigger = 9,
};

class AnimatorController
{
public:
    static constexpr std::string_view kKind = "AnimatorController";

    enum class Mode : int32_t
    {
        If,       // a bool or trigger set
        IfNot,    // a bool clear
        Greater,  // an int or float above the value
        Less,     // an int or float below the value
        Equals,   // an int equal to the value
        NotEqual, // an int other than the value
    };
    struct Condition
    {
        int32_t parameter = -1; // index in `parameters`
        Mode mode = Mode::If;
        float threshold = 0.0f;
    };
    struct Transition
    {
        int32_t from = -1; // -1: any state
        int32_t to = -1;
        std::vector<Condition> conditions;
        bool hasTrigger = false;
        float exitTime = -1.0f; // below 0: none
        float duration = 0.0f;
    };
    struct Event
    {
        float time = 0.0f; // normalised
        std::string function;
    };
    struct State
    {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float length = 1.0f;
        float speed = 1.0f;
        bool loop = false;
        int32_t next = -1;
        float nextFade = 0.0f;
        std::vector<Event> events; // in time order
    };
    struct Layer
    {
        std::string name;
        float weight = 1.0f;
        int32_t defaultState = 0;
        std::vector<State> states;
        std::vector<Transition> transitions;
    };
    struct Parameter
    {
        std::string name;
        AnimatorParameterType type = AnimatorParameterType::Int;
        float defaultValue = 0.0f;
    };

    // Loads (and caches) a controller; a path ending in ".json" is read without it.
    static std::shared_ptr<const AnimatorController> Load(std::string_view path);
    static std::optional<AnimatorController> FromJson(const nlohmann::json& manifest, std::string_view path,
                                                      std::string& error);

    std::vector<Parameter> parameters;
    std::vector<Layer> layers; // never empty once read

    int32_t FindState(int32_t layer, std::string_view name) const;
    int32_t FindParameter(std::string_view name) const;
};

class Animator : public Component
{
public:
    Animator() = default;
    // A copy (Instantiate) has the same controller and speed, started afresh.
    Animator(const Animator& other);

    // Resource path of the controller (serialised).
    std::string controller;
    // Playback speed of every layer.
    float speed = 1.0f;
    // Receives each clip event by the name of the operation it calls.
    std::function<void(const std::string&)> onEvent;

    // Loads the controller named by `controller` unless one is set.
    void OnCreated() override;
    void FrameUpdate() override;

    // Reads a controller from its manifest text; false (nothing changed) when it is not one.
    bool LoadController(std::string_view json);
    void SetController(std::shared_ptr<const AnimatorController> c);
    const std::shared_ptr<const AnimatorController>& runtimeController() const { return controller_; }

    // Parameters by name. Setting one the controller does not list adds it; reading an unknown
    // one answers 0 / false.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetInteger(std::string_view name, int32_t value);
    int32_t GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // Layer 0's current state.
    bool IsName(std::string_view name) const;
    const std::string& stateName() const;
    // The current state's time: within 0..1 (a loop's pass; a finished state holds at 1).
    float normalizedTime() const;
    bool HasState(std::string_view name) const;
    // Plays a state of layer 0 from its start, at once (no cross-fade).
    void Play(std::string_view name);
    // Cross-fades a state of layer 0 in from its start over `duration` seconds.
    void CrossFade(std::string_view name, float duration);
    // Whether layer 0 is blending from a previous state.
    bool isInTransition() const;

    // One step by a frame time (scaled by the speed): transitions, time, events, then the pose.
    void Step(float deltaTime);
    // Poses the bones from the states as they stand.
    void Sample();

private:
    struct Value
    {
        AnimatorParameterType type = AnimatorParameterType::Int;
        float f = 0.0f;
        int32_t i = 0;
        bool b = false;
    };
    struct Param
    {
        std::string name;
        Value value;
    };
    struct LayerState
    {
        int32_t current = -1;
        float time = 0.0f; // normalised, passes counted
        bool fresh = true; // events at the start time are still due
        int32_t previous = -1;
        float previousTime = 0.0f;
        float fade = 0.0f;    // seconds the blend lasts
        float faded = 0.0f;   // seconds of it gone
        int32_t passes = 0;   // passes of a loop completed (for exit times)
        uint32_t entries = 0; // counts the states entered, so a step sees an event handler's Play
    };
    struct Pose
    {
        Vector3 position;
        glm::quat rotation;
        Vector3 scale;
        float positionWeight, rotationWeight, scaleWeight;
    };

    Param* FindParam(std::string_view name);
    const Param* FindParam(std::string_view name) const;
    Param& Touch(std::string_view name, AnimatorParameterType type);
    void Reset();
    bool Holds(const AnimatorController::Transition& t, const LayerState& ls) const;
    bool TryTransitions(size_t layer);
    void Enter(size_t layer, int32_t state, float duration);
    // Advances a layer; false when an event handler changed the current state.
    bool Advance(size_t layer, float deltaTime);
    void Bind();
    void AddState(const AnimatorController::State& state, const std::vector<int32_t>& slots, float time, float weight);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Param> params_;
    std::vector<LayerState> layers_;
    // Per layer, per state, per track of its clip: the slot of the bone it poses (-1: not found).
    std::vector<std::vector<std::vector<int32_t>>> slots_;
    std::vector<Ref<Transform>> bones_;
    std::vector<std::string> bonePaths_;
    std::vector<Pose> layerPose_;
    std::vector<Pose> pose_;
    bool bound_ = false;
};

} // namespace engine
