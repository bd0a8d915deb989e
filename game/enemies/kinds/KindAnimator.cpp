/*
 * Runs a small state machine over named clips: parameters set by the owner select transitions, and
 * Step advances a normalised time and reports the events it passes. A controller is read from JSON
 * or set directly and is then shared as immutable data, while the parameters, current state and
 * time belong to each animator. Step tries transitions first, so a parameter set before it takes
 * effect in the same step.
 */
#include "game/enemies/kinds/KindAnimator.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

// A copy shares the controller and current state but starts at time 0 with no parameters. onEvent
// is not copied, so the copy reports no events until its owner sets a callback.
KindAnimator::KindAnimator(const KindAnimator& other)
    : engine::Component(other), controller(other.controller), speed(other.speed), controller_(other.controller_),
      current_(other.current_)
{}

void KindAnimator::OnCreated()
{
    // A controller that was copied or set beforehand wins over the resource.
    if (controller_ || controller.empty())
        return;
    if (auto text = engine::Resources::LoadText(controller)) {
        if (!LoadController(*text))
            engine::Log::Warning("KindAnimator: the controller {} does not read", controller);
    } else {
        engine::Log::Warning("KindAnimator: the controller {} is missing", controller);
    }
}

bool KindAnimator::LoadController(std::string_view json)
{
    // With exceptions turned off, unreadable text yields a discarded value, which fails the
    // is_object test below.
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_object() || !doc.contains("states") || !doc["states"].is_array())
        return false;
    // Filled locally and installed only at the end, so an entry that throws halfway leaves the
    // running controller in place.
    Controller c;
    c.defaultState = doc.value("default", std::string{});
    try {
        for (const auto& s : doc["states"]) {
            State state;
            state.name = s.at("name").get<std::string>();
            // Step divides by the length, hence the lower bound. Controllers passed straight to
            // SetController skip it and must bring lengths above 0.
            state.length = std::max(0.001f, s.value("length", 1.0f));
            state.loop = s.value("loop", false);
            state.next = s.value("next", std::string{});
            if (s.contains("events")) {
                for (const auto& e : s["events"])
                    state.events.push_back({e.value("time", 0.0f), e.at("function").get<std::string>()});
            }
            c.states.push_back(std::move(state));
        }
        if (doc.contains("transitions")) {
            for (const auto& t : doc["transitions"]) {
                Transition tr;
                tr.from = t.value("from", std::string{"*"});
                tr.trigger = t.value("trigger", std::string{});
                tr.intParam = t.value("int", std::string{});
                tr.value = t.value("value", 0);
                tr.to = t.at("to").get<std::string>();
                c.transitions.push_back(std::move(tr));
            }
        }
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    SetController(std::move(c));
    return true;
}

// Parameters survive the change, so a trigger still pending can fire a transition of the new
// controller.
void KindAnimator::SetController(Controller c)
{
    controller_ = std::make_shared<const Controller>(std::move(c));
    current_ = controller_->defaultState;
    time_ = 0.0f;
}

// Stays pending until a transition consumes it or ResetTrigger removes it, even across state
// changes.
void KindAnimator::SetTrigger(const std::string& name)
{
    triggers_[name] = true;
}

void KindAnimator::ResetTrigger(const std::string& name)
{
    triggers_.erase(name);
}

void KindAnimator::SetInteger(const std::string& name, int32_t value)
{
    ints_[name] = value;
}

// An integer never set reads as 0, so a transition waiting for value 0 matches from the start.
int32_t KindAnimator::GetInteger(const std::string& name) const
{
    const auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

// Bools are only stored for GetBool; TryTransitions does not look at them.
void KindAnimator::SetBool(const std::string& name, bool value)
{
    bools_[name] = value;
}

bool KindAnimator::GetBool(const std::string& name) const
{
    const auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

const KindAnimator::State* KindAnimator::Find(std::string_view name) const
{
    if (!controller_)
        return nullptr;
    for (const State& s : controller_->states) {
        if (s.name == name)
            return &s;
    }
    return nullptr;
}

bool KindAnimator::HasState(std::string_view name) const
{
    return Find(name) != nullptr;
}

// The name is not checked. With an unknown one, Step finds no state and time stands still until a
// transition or another Play leads out.
void KindAnimator::Play(const std::string& name)
{
    current_ = name;
    time_ = 0.0f;
}

bool KindAnimator::TryTransitions()
{
    if (!controller_)
        return false;
    // List order is priority: the first match wins, and at most one transition is taken per call.
    for (const Transition& t : controller_->transitions) {
        if (t.from != "*" && t.from != current_)
            continue;
        // A transition with a trigger ignores its integer condition. The trigger is erased on use,
        // so it fires once, and it may restart the current state.
        if (!t.trigger.empty()) {
            auto it = triggers_.find(t.trigger);
            if (it == triggers_.end() || !it->second)
                continue;
            triggers_.erase(it);
            Play(t.to);
            return true;
        }
        // The integer keeps its value after the transition, so without the check against the
        // current state the clip would restart at every step.
        if (!t.intParam.empty() && GetInteger(t.intParam) == t.value && current_ != t.to) {
            Play(t.to);
            return true;
        }
    }
    return false;
}

void KindAnimator::Step(float deltaTime)
{
    if (!controller_)
        return;
    TryTransitions();
    const State* state = Find(current_);
    if (!state)
        return;
    const float before = time_;
    float after = before + deltaTime * speed / state->length;
    // A copy is needed because the callback may call Play, which overwrites current_.
    const std::string playing = current_;
    for (const Event& e : state->events) {
        // With length 1.2 and speed 1, a frame of 0.06 adds 0.05: going from 0.48 to 0.53 fires an
        // event at 0.5. The extra clause lets an event at 0 fire, which the strict comparison
        // would exclude.
        const bool crossed = (e.time > before || (before == 0.0f && e.time == 0.0f)) && e.time <= after;
        if (crossed && onEvent) {
            onEvent(e.function);
            // The callback has moved to another state, so the old state's remaining events are
            // dropped and the new state's time is not overwritten below.
            if (current_ != playing)
                return;
        }
    }
    if (after >= 1.0f) {
        if (state->loop) {
            // Removes all whole rounds at once, so 2.3 becomes 0.3 after a long frame.
            after -= static_cast<float>(static_cast<int>(after));
        } else if (!state->next.empty()) {
            // Time beyond the end is not carried over; the next state starts at 0.
            Play(state->next);
            return;
        } else {
            // Holding at exactly 1 keeps an event at time 1 from firing again in later steps.
            after = 1.0f;
        }
    }
    time_ = after;
}

void KindAnimator::FrameUpdate()
{
    Step(engine::Time::deltaTime());
}

SP_REGISTER_COMPONENT(KindAnimator, "KindAnimator", engine::Field("controller", &KindAnimator::controller),
                      engine::Field("speed", &KindAnimator::speed));
