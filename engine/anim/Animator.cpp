/*
 * Reads layered state machines from JSON and plays them on an object's transforms. A loaded
 * controller is shared and read-only, while each component keeps its own parameter values and one
 * play position per layer. Reset builds both in the controller's order, so the indices stored in
 * conditions, transitions and states fit both sides. Step takes at most one listed transition per
 * layer, then moves the layer's time on and fires its events; Sample finally blends the clips of
 * all layers and writes the result to the bones. An event handler may switch state or controller
 * in mid-step, so the stepping code checks for that after each call.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/resources/Manifest.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace engine {

SP_REGISTER_COMPONENT(Animator, "Animator", Field("controller", &Animator::controller),
                      Field("speed", &Animator::speed));

namespace {

using Controller = AnimatorController;
using json = nlohmann::json;

// A loop may pass its events many times in one long step; beyond this many passes the rest are
// dropped (a frame that long is a hitch, not play).
constexpr int kMaxPassesPerStep = 64;

bool ParseType(std::string_view text, AnimatorParameterType& out)
{
    if (text == "int")
        out = AnimatorParameterType::Int;
    else if (text == "float")
        out = AnimatorParameterType::Float;
    else if (text == "bool")
        out = AnimatorParameterType::Bool;
    else if (text == "trigger")
        out = AnimatorParameterType::Trigger;
    else
        return false;
    return true;
}

// The parameter of that name, added with `type` when new; -1 (with `error`) when it is already
// there as another type.
int32_t UseParameter(Controller& c, const std::string& name, AnimatorParameterType type, std::string& error)
{
    // Conditions refer to parameters by index. The list only grows while a controller is read, so
    // an index handed out here stays right. A name that was not listed under "parameters" is added
    // with default 0, and later uses must agree with the type of the first.
    const int32_t at = c.FindParameter(name);
    if (at >= 0) {
        if (c.parameters[static_cast<size_t>(at)].type != type) {
            error = "parameter \"" + name + "\" is used as two types";
            return -1;
        }
        return at;
    }
    c.parameters.push_back({name, type, 0.0f});
    return static_cast<int32_t>(c.parameters.size() - 1);
}

// Reads the condition written on `j` (a transition or an entry of its "conditions"); false with
// `error` set when it is malformed, false without when `j` carries none.
bool ReadCondition(Controller& c, const json& j, Controller::Condition& out, bool& isTrigger, std::string& error)
{
    isTrigger = false;
    auto name = [&](const char* key) -> const std::string* {
        // Null has two meanings: the key is absent, or its value is not a string, in which case
        // `error` is set as well. The caller tells them apart by looking at `error`.
        auto it = j.find(key);
        if (it == j.end())
            return nullptr;
        if (!it->is_string()) {
            error = std::string("\"") + key + "\" must name a parameter";
            return nullptr;
        }
        return &it->get_ref<const std::string&>();
    };
    if (const std::string* n = name("trigger")) {
        out.parameter = UseParameter(c, *n, AnimatorParameterType::Trigger, error);
        out.mode = Controller::Mode::If;
        isTrigger = true;
    } else if (const std::string* n = name("int")) {
        out.parameter = UseParameter(c, *n, AnimatorParameterType::Int, error);
        out.threshold = static_cast<float>(j.value("value", 0));
        const std::string mode = j.value("mode", std::string("Equals"));
        if (mode == "Equals")
            out.mode = Controller::Mode::Equals;
        else if (mode == "NotEqual")
            out.mode = Controller::Mode::NotEqual;
        else if (mode == "Greater")
            out.mode = Controller::Mode::Greater;
        else if (mode == "Less")
            out.mode = Controller::Mode::Less;
        else {
            error = "\"mode\" must be one of Equals, NotEqual, Greater, Less";
            return false;
        }
    } else if (const std::string* n = name("bool")) {
        out.parameter = UseParameter(c, *n, AnimatorParameterType::Bool, error);
        // Without "value" the condition asks for true; {"bool": "x", "value": false} becomes
        // IfNot.
        out.mode = j.value("value", true) ? Controller::Mode::If : Controller::Mode::IfNot;
    } else if (const std::string* n = name("float")) {
        out.parameter = UseParameter(c, *n, AnimatorParameterType::Float, error);
        if (j.contains("greater")) {
            out.mode = Controller::Mode::Greater;
            out.threshold = j["greater"].get<float>();
        } else if (j.contains("less")) {
            out.mode = Controller::Mode::Less;
            out.threshold = j["less"].get<float>();
        } else {
            error = "a \"float\" condition needs \"greater\" or \"less\"";
            return false;
        }
    } else {
        return false;
    }
    // UseParameter gives -1 on a type clash and has already set `error`, so the condition is
    // refused here.
    return out.parameter >= 0;
}

// Fills one layer in two passes: first the states, then the links between them, so "next",
// "default" and transitions may name a state that is listed later. It takes the controller as well
// because a condition may add parameters to it. Missing or mistyped JSON values throw, and
// FromJson catches that.
bool ReadLayer(Controller& c, const json& j, Controller::Layer& layer, std::string& error)
{
    layer.name = j.value("name", std::string("Base Layer"));
    layer.weight = std::clamp(j.value("weight", 1.0f), 0.0f, 1.0f);
    const json& states = j.at("states");
    if (!states.is_array() || states.empty()) {
        error = "\"states\" must list the layer's states";
        return false;
    }
    for (const json& s : states) {
        Controller::State state;
        state.name = s.at("name").get<std::string>();
        if (auto it = s.find("clip"); it != s.end()) {
            state.clip = AnimationClip::Load(it->get<std::string>());
            if (!state.clip) {
                error = "state \"" + state.name + "\": the clip " + it->get<std::string>() + " does not load";
                return false;
            }
        }
        // The length is in seconds: the state's own "length", else the clip's, else 1. The floor
        // of 0.001 matters because Advance divides by it. A state length that differs from the
        // clip's stretches the clip: a 1 second clip in a state of length 2 plays at half speed.
        const float fallback = state.clip && state.clip->length > 0.0f ? state.clip->length : 1.0f;
        state.length = std::max(0.001f, s.value("length", fallback));
        state.speed = s.value("speed", 1.0f);
        state.loop = s.value("loop", false);
        state.nextFade = std::max(0.0f, s.value("fade", 0.0f));
        if (auto it = s.find("events"); it != s.end()) {
            for (const json& e : *it)
                state.events.push_back({e.value("time", 0.0f), e.at("function").get<std::string>()});
        }
        // State time runs from 0 to 1, while clip events are in seconds, so they are divided by
        // the clip's length: 0.6 in a clip of 1.2 becomes 0.5. Events written on the state itself
        // are taken as fractions already.
        if (state.clip && state.clip->length > 0.0f) {
            for (const AnimationEvent& e : state.clip->events())
                state.events.push_back({e.time / state.clip->length, e.functionName});
        }
        // Advance fires events in list order, so the list must be sorted by time. The stable sort
        // keeps events of equal time as they were added, the state's own before the clip's.
        std::stable_sort(state.events.begin(), state.events.end(),
                         [](const Controller::Event& a, const Controller::Event& b) { return a.time < b.time; });
        layer.states.push_back(std::move(state));
    }
    // Looks a state up by name and sets `error` when there is none. If two states share a name,
    // the first one is found.
    auto find = [&](const std::string& name, int32_t& out) {
        for (size_t i = 0; i < layer.states.size(); ++i) {
            if (layer.states[i].name == name) {
                out = static_cast<int32_t>(i);
                return true;
            }
        }
        error = "no state \"" + name + "\"";
        return false;
    };
    // Each manifest entry added exactly one state, so index i means the same state in both lists.
    for (size_t i = 0; i < states.size(); ++i) {
        if (auto it = states[i].find("next"); it != states[i].end() && !it->get<std::string>().empty()) {
            if (!find(it->get<std::string>(), layer.states[i].next))
                return false;
        }
    }
    if (auto it = j.find("default"); it != j.end() && !it->get<std::string>().empty()) {
        if (!find(it->get<std::string>(), layer.defaultState))
            return false;
    }
    if (auto it = j.find("transitions"); it != j.end()) {
        for (const json& t : *it) {
            Controller::Transition tr;
            // "*", also used when "from" is missing, leaves `from` at its default instead of a
            // state index. Holds compares `from` with the current state only when it is 0 or more.
            const std::string from = t.value("from", std::string("*"));
            if (from != "*" && !find(from, tr.from))
                return false;
            if (!find(t.at("to").get<std::string>(), tr.to))
                return false;
            Controller::Condition cond;
            bool trigger = false;
            // A transition may carry one condition directly on itself and more in "conditions";
            // all of them must hold. A false result with an empty `error` only means that nothing
            // was written here, which is allowed, since a transition can depend on its exit time
            // alone.
            if (ReadCondition(c, t, cond, trigger, error)) {
                tr.conditions.push_back(cond);
                tr.hasTrigger = trigger;
            } else if (!error.empty()) {
                return false;
            }
            if (auto list = t.find("conditions"); list != t.end()) {
                for (const json& entry : *list) {
                    // Inside the list an entry without a parameter is an error, unlike on the
                    // transition itself.
                    if (!ReadCondition(c, entry, cond, trigger, error)) {
                        if (error.empty())
                            error = "a condition names no parameter";
                        return false;
                    }
                    tr.conditions.push_back(cond);
                    tr.hasTrigger = tr.hasTrigger || trigger;
                }
            }
            // A negative exit time means there is none; Holds skips the check then.
            tr.exitTime = t.value("exitTime", -1.0f);
            tr.duration = std::max(0.0f, t.value("duration", 0.0f));
            layer.transitions.push_back(std::move(tr));
        }
    }
    return true;
}

Vector3 Scaled(const Vector3& v, float w)
{
    return v * w;
}

} // namespace

// ---- the controller --------------------------------------------------------------------------

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view path)
{
    // Both "Dir/Name" and "Dir/Name.json" lead to the same manifest path. The size test keeps the
    // substr start in range and leaves a bare ".json" as it is.
    if (path.size() > 5 && path.substr(path.size() - 5) == ".json")
        path.remove_suffix(5);
    return Manifests::Load<AnimatorController>(path);
}

// Builds the controller in a local and returns it only when everything was read, so a failure
// never yields half a controller. JSON exceptions from here and from ReadLayer end up as `error`
// and nullopt.
std::optional<AnimatorController> AnimatorController::FromJson(const json& manifest, std::string_view path,
                                                               std::string& error)
{
    (void)path;
    AnimatorController c;
    try {
        // The listed parameters come before the layers: their types and defaults are then in place
        // when conditions look them up, and a condition that uses one as another type is refused.
        if (auto it = manifest.find("parameters"); it != manifest.end()) {
            for (const json& p : *it) {
                Parameter param;
                param.name = p.at("name").get<std::string>();
                if (!ParseType(p.value("type", std::string("int")), param.type)) {
                    error = "parameter \"" + param.name + "\": the type must be int, float, bool or trigger";
                    return std::nullopt;
                }
                // All defaults are kept as floats, with true as 1 and false as 0; Reset turns them
                // back into the form each type needs.
                if (auto d = p.find("default"); d != p.end())
                    param.defaultValue = d->is_boolean() ? (d->get<bool>() ? 1.0f : 0.0f) : d->get<float>();
                if (c.FindParameter(param.name) >= 0) {
                    error = "parameter \"" + param.name + "\" is listed twice";
                    return std::nullopt;
                }
                c.parameters.push_back(std::move(param));
            }
        }
        // States written at the top level form layer 0, ahead of the entries of "layers". The
        // order counts: Play, IsName and the other queries by state work on layer 0, and later
        // layers are blended over earlier ones.
        std::vector<const json*> layers;
        if (manifest.contains("states"))
            layers.push_back(&manifest);
        if (auto it = manifest.find("layers"); it != manifest.end()) {
            for (const json& l : *it)
                layers.push_back(&l);
        }
        if (layers.empty()) {
            error = "a controller needs \"states\"";
            return std::nullopt;
        }
        for (const json* l : layers) {
            Layer layer;
            if (!ReadLayer(c, *l, layer, error))
                return std::nullopt;
            c.layers.push_back(std::move(layer));
        }
    } catch (const json::exception& e) {
        error = e.what();
        return std::nullopt;
    }
    return c;
}

int32_t AnimatorController::FindState(int32_t layer, std::string_view name) const
{
    if (layer < 0 || static_cast<size_t>(layer) >= layers.size())
        return -1;
    const auto& states = layers[static_cast<size_t>(layer)].states;
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name)
            return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t AnimatorController::FindParameter(std::string_view name) const
{
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name)
            return static_cast<int32_t>(i);
    }
    return -1;
}

// ---- the component ---------------------------------------------------------------------------

Animator::Animator(const Animator& other)
    : Component(other), controller(other.controller), speed(other.speed), controller_(other.controller_)
{
    // The copy shares the controller but not the play position: parameters start at their defaults
    // and layers in their default states, whatever `other` was doing.
    Reset();
}

void Animator::OnCreated()
{
    // A controller that is already there, through copying or SetController, wins over the one
    // named in the `controller` field.
    if (controller_ || controller.empty())
        return;
    if (auto c = AnimatorController::Load(controller))
        SetController(std::move(c));
    else
        Log::Warning("Animator: the controller {} does not load", controller);
}

bool Animator::LoadController(std::string_view text)
{
    std::string error;
    auto c = Manifests::Parse<AnimatorController>(text, "", error);
    // A text that does not parse leaves the present controller and its play state untouched.
    if (!c)
        return false;
    SetController(std::move(c));
    return true;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> c)
{
    controller_ = std::move(c);
    Reset();
}

// Puts parameters and layers back to the controller's starting values. Clearing `bound_` makes the
// next Sample look the bones up again, which a new controller needs because its clips may name
// other paths.
void Animator::Reset()
{
    params_.clear();
    layers_.clear();
    bound_ = false;
    if (!controller_)
        return;
    // The order must match the controller's list, because Holds and TryTransitions index `params_`
    // with the parameter numbers in the conditions. Touch only appends, so names first seen at run
    // time do not shift these.
    for (const auto& p : controller_->parameters) {
        Value v;
        v.type = p.type;
        v.f = p.defaultValue;
        v.i = static_cast<int32_t>(std::lround(p.defaultValue));
        // Only a bool can start out true; a trigger starts unset even if a default is given.
        v.b = p.defaultValue != 0.0f && p.type == AnimatorParameterType::Bool;
        params_.push_back({p.name, v});
    }
    for (const auto& layer : controller_->layers) {
        LayerState ls;
        ls.current = layer.defaultState;
        layers_.push_back(ls);
    }
}

Animator::Param* Animator::FindParam(std::string_view name)
{
    for (Param& p : params_) {
        if (p.name == name)
            return &p;
    }
    return nullptr;
}

const Animator::Param* Animator::FindParam(std::string_view name) const
{
    for (const Param& p : params_) {
        if (p.name == name)
            return &p;
    }
    return nullptr;
}

// Finds the parameter or appends one of the given type. An existing parameter keeps its type, and
// Holds chooses the int or float value by that type, which is why the number setters write both.
// The reference is good only until the next parameter is added.
Animator::Param& Animator::Touch(std::string_view name, AnimatorParameterType type)
{
    if (Param* p = FindParam(name))
        return *p;
    Param p;
    p.name = std::string(name);
    p.value.type = type;
    params_.push_back(std::move(p));
    return params_.back();
}

// The trigger stays set until a transition that uses it is taken or ResetTrigger clears it, so it
// may be set well before the state that waits for it is reached.
void Animator::SetTrigger(std::string_view name)
{
    Touch(name, AnimatorParameterType::Trigger).value.b = true;
}

void Animator::ResetTrigger(std::string_view name)
{
    if (Param* p = FindParam(name))
        p->value.b = false;
}

void Animator::SetInteger(std::string_view name, int32_t value)
{
    Value& v = Touch(name, AnimatorParameterType::Int).value;
    v.i = value;
    v.f = static_cast<float>(value);
}

int32_t Animator::GetInteger(std::string_view name) const
{
    const Param* p = FindParam(name);
    return p ? p->value.i : 0;
}

void Animator::SetBool(std::string_view name, bool value)
{
    Touch(name, AnimatorParameterType::Bool).value.b = value;
}

bool Animator::GetBool(std::string_view name) const
{
    const Param* p = FindParam(name);
    return p && p->value.b;
}

void Animator::SetFloat(std::string_view name, float value)
{
    Value& v = Touch(name, AnimatorParameterType::Float).value;
    v.f = value;
    // The int side drops the fraction: 2.7 is stored as 2. Reset rounds instead, so a default of
    // 2.7 gives 3.
    v.i = static_cast<int32_t>(value);
}

float Animator::GetFloat(std::string_view name) const
{
    const Param* p = FindParam(name);
    return p ? p->value.f : 0.0f;
}

// During a cross fade this answers for the state being faded in, because Enter switches `current`
// at once.
bool Animator::IsName(std::string_view name) const
{
    return !layers_.empty() && layers_[0].current >= 0 && stateName() == name;
}

const std::string& Animator::stateName() const
{
    // The function returns a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    if (!controller_ || layers_.empty() || layers_[0].current < 0)
        return none;
    return controller_->layers[0].states[static_cast<size_t>(layers_[0].current)].name;
}

// The position within the current pass of layer 0. Finished loops are not counted: half way
// through the third pass this is 0.5, not 2.5.
float Animator::normalizedTime() const
{
    return layers_.empty() ? 0.0f : layers_[0].time;
}

bool Animator::HasState(std::string_view name) const
{
    return controller_ && controller_->FindState(0, name) >= 0;
}

void Animator::Play(std::string_view name)
{
    CrossFade(name, 0.0f);
}

void Animator::CrossFade(std::string_view name, float duration)
{
    // A state found in layer 0 also proves that `layers_[0]` exists, since Reset makes one entry
    // for each layer of the controller. An unknown name leaves the running state alone.
    const int32_t at = controller_ ? controller_->FindState(0, name) : -1;
    if (at < 0) {
        Log::Warning("Animator: no state {} to play", name);
        return;
    }
    Enter(0, at, duration);
}

bool Animator::isInTransition() const
{
    return !layers_.empty() && layers_[0].previous >= 0;
}

// Starts a state from time 0. With a fade, the state left behind goes on as `previous` from where
// it was; one that was still fading out is dropped, so at most two states blend in a layer.
// `fresh` lets events at time 0 fire, and `entries` counts up even when the same state is entered
// again, so Advance notices a restart as well.
void Animator::Enter(size_t layer, int32_t state, float duration)
{
    LayerState& ls = layers_[layer];
    if (duration > 0.0f && ls.current >= 0) {
        ls.previous = ls.current;
        ls.previousTime = ls.time;
        ls.fade = duration;
        ls.faded = 0.0f;
    } else {
        ls.previous = -1;
    }
    ls.current = state;
    ls.time = 0.0f;
    ls.passes = 0;
    ls.fresh = true;
    ++ls.entries;
}

bool Animator::Holds(const AnimatorController::Transition& t, const LayerState& ls) const
{
    if (t.from >= 0 && t.from != ls.current)
        return false;
    // Without this, a condition that stays true, such as a bool, would restart its target state at
    // every step. A trigger is used up when taken, so it may restart the state it is in.
    if (!t.hasTrigger && t.to == ls.current)
        return false;
    // Exit time counts in state lengths since entry, finished loops included: after 2 passes and
    // 0.25 of the third the value is 2.25, which meets an exit time of 1.5. A state that does not
    // loop stops at 1, so a larger exit time is not reached there.
    if (t.exitTime >= 0.0f && static_cast<float>(ls.passes) + ls.time < t.exitTime)
        return false;
    for (const auto& c : t.conditions) {
        const Value& v = params_[static_cast<size_t>(c.parameter)].value;
        const bool isFloat = v.type == AnimatorParameterType::Float;
        bool ok = false;
        switch (c.mode) {
        case AnimatorController::Mode::If:
            ok = v.b;
            break;
        case AnimatorController::Mode::IfNot:
            ok = !v.b;
            break;
        case AnimatorController::Mode::Greater:
            ok = isFloat ? v.f > c.threshold : static_cast<float>(v.i) > c.threshold;
            break;
        case AnimatorController::Mode::Less:
            ok = isFloat ? v.f < c.threshold : static_cast<float>(v.i) < c.threshold;
            break;
        case AnimatorController::Mode::Equals:
            ok = v.i == static_cast<int32_t>(std::lround(c.threshold));
            break;
        case AnimatorController::Mode::NotEqual:
            ok = v.i != static_cast<int32_t>(std::lround(c.threshold));
            break;
        }
        if (!ok)
            return false;
    }
    return true;
}

// The first transition in list order that holds is taken, so the order is the priority. Only the
// triggers of that transition are used up; others stay set. Layers share the parameters, so a
// trigger taken by one layer is already clear when the next layer looks in the same step.
bool Animator::TryTransitions(size_t layer)
{
    const LayerState& ls = layers_[layer];
    for (const auto& t : controller_->layers[layer].transitions) {
        if (!Holds(t, ls))
            continue;
        for (const auto& c : t.conditions) {
            Value& v = params_[static_cast<size_t>(c.parameter)].value;
            if (v.type == AnimatorParameterType::Trigger)
                v.b = false;
        }
        Enter(layer, t.to, t.duration);
        return true;
    }
    return false;
}

// Moves one layer on by `deltaTime`. Returns true when the layer is still in the state it began
// with, and false when an event handler replaced it or it went on to its "next" state.
bool Animator::Advance(size_t layer, float deltaTime)
{
    const auto& states = controller_->layers[layer].states;
    LayerState& ls = layers_[layer];
    // The state fading out keeps moving but fires no events. The fade itself runs on plain
    // `deltaTime`, not scaled by `speed`, so it also finishes while the speed is 0.
    if (ls.previous >= 0) {
        const auto& prev = states[static_cast<size_t>(ls.previous)];
        ls.previousTime += deltaTime * speed * prev.speed / prev.length;
        if (prev.loop)
            ls.previousTime -= std::floor(ls.previousTime);
        else
            ls.previousTime = std::min(ls.previousTime, 1.0f);
        ls.faded += deltaTime;
        if (ls.faded >= ls.fade)
            ls.previous = -1;
    }
    const auto& state = states[static_cast<size_t>(ls.current)];
    const float delta = deltaTime * speed * state.speed / state.length;
    if (delta <= 0.0f)
        return true;
    // The step covers the times after `before` up to and including `end`, so an event on the
    // border of two steps fires once. In a loop `end` may pass 1: from 0.9 with a delta of 0.3 it
    // is 1.2, and an event at 0.1 is found in the second pass at 1.1.
    const float before = ls.time;
    const float after = before + delta;
    const float end = state.loop ? after : std::min(after, 1.0f);
    const uint32_t entries = ls.entries;
    if (onEvent && !state.events.empty()) {
        for (int pass = 0; pass < kMaxPassesPerStep; ++pass) {
            const float base = static_cast<float>(pass);
            for (const auto& e : state.events) {
                const float at = base + e.time;
                const bool due = (at > before || (ls.fresh && at == before)) && at <= end;
                if (!due)
                    continue;
                const AnimatorController* playing = controller_.get();
                onEvent(e.function);
                // The handler may have changed the state or the controller. The controller is
                // compared first because a new one rebuilds `layers_`, perhaps with fewer entries,
                // and `ls` then no longer refers to a valid element. Returning at once also keeps
                // the new state's time from being overwritten below.
                if (controller_.get() != playing || layers_[layer].entries != entries)
                    return false;
            }
            // The next pass starts at base + 1: its events at 0 are due when the step reaches it.
            if (!state.loop || base + 1.0f > end)
                break;
        }
    }
    ls.fresh = false;
    if (state.loop) {
        // 1.2 becomes time 0.2 and one more pass. The cap of a million keeps the float sum within
        // what an int32 can hold.
        const float whole = std::floor(after);
        ls.time = after - whole;
        ls.passes = static_cast<int32_t>(std::min(static_cast<float>(ls.passes) + whole, 1.0e6f));
    } else if (after >= 1.0f) {
        // A state that does not loop holds its last frame at 1 unless it has a "next". Time beyond
        // the end is not carried over; the next state starts at 0.
        ls.time = 1.0f;
        if (state.next >= 0) {
            Enter(layer, state.next, state.nextFade);
            return false;
        }
    } else {
        ls.time = after;
    }
    return true;
}

void Animator::Step(float deltaTime)
{
    if (!controller_)
        return;
    // An event handler may set another controller: this one stays alive until the step ends.
    const std::shared_ptr<const AnimatorController> keep = controller_;
    // Transitions are checked before time moves, so an exit time reached in this step is acted on
    // in the next one. The loop ends as soon as a handler has put in another controller, because
    // the layers then belong to that one.
    for (size_t layer = 0; layer < layers_.size() && controller_ == keep; ++layer) {
        TryTransitions(layer);
        if (deltaTime > 0.0f)
            Advance(layer, deltaTime);
    }
    Sample();
}

// Resolves the tracks' paths to transforms once, so sampling needs no search by name.
// `slots_[layer][state][track]` is an index into `bones_`, or -1 when the path was not found.
// Tracks with the same path share one bone, which is what lets states and layers blend. A child
// added afterwards is not seen until Bind runs again.
void Animator::Bind()
{
    bones_.clear();
    bonePaths_.clear();
    slots_.clear();
    Transform* root = transform();
    for (const auto& layer : controller_->layers) {
        auto& layerSlots = slots_.emplace_back();
        for (const auto& state : layer.states) {
            auto& stateSlots = layerSlots.emplace_back();
            // The empty slot list stays in place, so state indices still match.
            if (!state.clip)
                continue;
            for (const TransformTrack& track : state.clip->tracks) {
                auto it = std::find(bonePaths_.begin(), bonePaths_.end(), track.path);
                if (it != bonePaths_.end()) {
                    stateSlots.push_back(static_cast<int32_t>(it - bonePaths_.begin()));
                    continue;
                }
                Transform* target = track.path.empty() ? root : (root ? root->Find(track.path) : nullptr);
                if (!target) {
                    stateSlots.push_back(-1);
                    continue;
                }
                bonePaths_.push_back(track.path);
                bones_.emplace_back(target);
                stateSlots.push_back(static_cast<int32_t>(bones_.size() - 1));
            }
        }
    }
    layerPose_.assign(bones_.size(), Pose{});
    pose_.assign(bones_.size(), Pose{});
    bound_ = true;
}

// Adds the state's clip to the layer's pose as weighted sums, together with the weight each
// property received; Sample divides by that weight later. State time 0..1 is scaled to the clip's
// seconds here.
void Animator::AddState(const AnimatorController::State& state, const std::vector<int32_t>& slots, float time,
                        float weight)
{
    if (!state.clip || weight <= 0.0f)
        return;
    const float t = std::clamp(time, 0.0f, 1.0f) * state.clip->length;
    const auto& tracks = state.clip->tracks;
    for (size_t i = 0; i < tracks.size() && i < slots.size(); ++i) {
        if (slots[i] < 0)
            continue;
        Pose& acc = layerPose_[static_cast<size_t>(slots[i])];
        const TransformTrack& track = tracks[i];
        if (!track.position.empty()) {
            acc.position = acc.position + Scaled(TransformTrack::Sample(track.position, t), weight);
            acc.positionWeight += weight;
        }
        if (!track.rotation.empty()) {
            glm::quat q = detail::BlendRotationKeys(track.rotation, t);
            // q and -q are the same rotation, but adding them with opposite signs would cancel
            // out. The first one added meets an all-zero sum, gives a dot product of 0 and is kept
            // as it is.
            if (glm::dot(acc.rotation, q) < 0.0f)
                q = -q;
            acc.rotation += q * weight;
            acc.rotationWeight += weight;
        }
        if (!track.scale.empty()) {
            acc.scale = acc.scale + Scaled(TransformTrack::Sample(track.scale, t), weight);
            acc.scaleWeight += weight;
        }
    }
}

void Animator::Sample()
{
    if (!controller_)
        return;
    if (!bound_)
        Bind();
    if (bones_.empty())
        return;
    // The sums must start from a rotation of all zeros; an identity rotation would be blended in
    // as if it were a key.
    static const Pose kEmpty{Vector3::zero(), glm::quat(0.0f, 0.0f, 0.0f, 0.0f), Vector3::zero(), 0.0f, 0.0f, 0.0f};
    std::fill(pose_.begin(), pose_.end(), kEmpty);
    for (size_t layer = 0; layer < layers_.size(); ++layer) {
        const LayerState& ls = layers_[layer];
        const auto& states = controller_->layers[layer].states;
        std::fill(layerPose_.begin(), layerPose_.end(), kEmpty);
        // The share of the current state. With `faded` 0.1 of `fade` 0.4 it is 0.25, and the
        // previous state gets 0.75.
        const float w = ls.previous >= 0 && ls.fade > 0.0f ? std::clamp(ls.faded / ls.fade, 0.0f, 1.0f) : 1.0f;
        if (ls.previous >= 0 && w < 1.0f)
            AddState(states[static_cast<size_t>(ls.previous)], slots_[layer][static_cast<size_t>(ls.previous)],
                     ls.previousTime, 1.0f - w);
        AddState(states[static_cast<size_t>(ls.current)], slots_[layer][static_cast<size_t>(ls.current)], ls.time, w);
        // Layer 0 is the base and counts in full, whatever its own weight says.
        const float layerWeight = layer == 0 ? 1.0f : controller_->layers[layer].weight;
        for (size_t b = 0; b < pose_.size(); ++b) {
            const Pose& src = layerPose_[b];
            Pose& dst = pose_[b];
            if (src.positionWeight > 0.0f) {
                // Dividing by the weight received fills in for states that lack the track. With
                // shares 0.75 and 0.25 and y values 2 and 4 the result is 2.5; if only the first
                // state moves this bone, 1.5 / 0.75 gives back 2.
                const Vector3 v = Scaled(src.position, 1.0f / src.positionWeight);
                // A higher layer is mixed in by its weight only where a lower one has already set
                // the bone; otherwise its value is taken as it is. From here on the weight in
                // `dst` serves only as a mark that the property is set.
                dst.position = dst.positionWeight > 0.0f ? Vector3::LerpUnclamped(dst.position, v, layerWeight) : v;
                dst.positionWeight = 1.0f;
            }
            if (src.rotationWeight > 0.0f) {
                glm::quat q = glm::normalize(src.rotation);
                if (dst.rotationWeight > 0.0f) {
                    if (glm::dot(dst.rotation, q) < 0.0f)
                        q = -q;
                    q = glm::normalize(dst.rotation * (1.0f - layerWeight) + q * layerWeight);
                }
                dst.rotation = q;
                dst.rotationWeight = 1.0f;
            }
            if (src.scaleWeight > 0.0f) {
                const Vector3 v = Scaled(src.scale, 1.0f / src.scaleWeight);
                dst.scale = dst.scaleWeight > 0.0f ? Vector3::LerpUnclamped(dst.scale, v, layerWeight) : v;
                dst.scaleWeight = 1.0f;
            }
        }
    }
    for (size_t b = 0; b < bones_.size(); ++b) {
        // The bones were looked up earlier, so each one is checked again before it is written.
        Transform* target = bones_[b].Get();
        if (!target)
            continue;
        const Pose& p = pose_[b];
        // Properties that no playing clip animates keep the value the transform already has.
        if (p.positionWeight > 0.0f)
            target->localPosition(p.position);
        if (p.rotationWeight > 0.0f)
            target->localRotation(Quaternion(p.rotation));
        if (p.scaleWeight > 0.0f)
            target->localScale(p.scale);
    }
}

void Animator::FrameUpdate()
{
    Step(Time::deltaTime());
}

} // namespace engine
