#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

void RefFatalDeadAccess()
{
    Log::Error("a Ref to a destroyed object was dereferenced");
    std::abort();
}

Component::Component(const Component& other)
    : Object(other), cloner_(other.cloner_), pruned_(other.pruned_), enabled_(other.enabled_)
{
    for (const MessageHandler& h : other.messages_) {
        if (h.copyable)
            messages_.push_back(h);
    }
}

Component::~Component()
{
    // The world takes a component out of its registry before freeing it; this covers a
    // component freed by any other road, so that no look-up ever meets a freed one.
    if (typeBucket_ >= 0 && gameObject_ && gameObject_->world())
        gameObject_->world()->UnregisterComponent(*this);
}

Transform* Component::transform() const
{
    return gameObject_ ? gameObject_->transform() : nullptr;
}

World* Component::world() const
{
    return gameObject_ ? gameObject_->world() : nullptr;
}

const std::string& Component::name() const
{
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

const std::string& Component::tag() const
{
    static const std::string none;
    return gameObject_ ? gameObject_->tag() : none;
}

bool Component::CompareTag(std::string_view tag) const
{
    return gameObject_ && gameObject_->CompareTag(tag);
}

bool Component::isActiveAndEnabled() const
{
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !destroying_;
}

void Component::enabled(bool value)
{
    if (enabled_ == value)
        return;
    enabled_ = value;
    if (!gameObject_ || !created_ || destroying_ || !gameObject_->activeInHierarchy())
        return;
    World& w = *gameObject_->world();
    if (value) {
        if (!enabledCalled_) {
            enabledCalled_ = true;
            Ref<Component> self(this);
            OnEnabled();
            if (self && enabledCalled_)
                w.EnterLoops(*this);
        }
    } else if (enabledCalled_) {
        enabledCalled_ = false;
        w.LeaveLoops(*this);
        OnDisabled();
    }
}

void Component::Prune(Loop loop)
{
    pruned_ |= static_cast<uint8_t>(1u << loop);
    if (World* w = world())
        w->ListRemove(loop, *this);
}

void Component::FrameUpdate()
{
    Prune(LoopFrame);
}
void Component::PhysicsUpdate()
{
    Prune(LoopPhysics);
}
void Component::LateFrameUpdate()
{
    Prune(LoopLate);
}
void Component::OnGuiDraw()
{
    Prune(LoopGui);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    World* w = world();
    if (!w || destroying_ || !gameObject_->activeInHierarchy()) {
        Log::Error("routine not started: the object \"{}\" is inactive", name());
        return {};
    }
    hasRoutines_ = true;
    return w->routines().Start(std::move(routine), this);
}

bool Component::StopRoutine(RoutineHandle handle)
{
    World* w = world();
    return w && w->routines().Stop(handle);
}

void Component::StopAllRoutines()
{
    if (World* w = world(); w && hasRoutines_)
        w->routines().StopAll(this);
}

void Component::Invoke(std::string name, float seconds)
{
    if (World* w = world())
        w->AddInvoke(*this, std::move(name), seconds, 0.0, nullptr);
}

void Component::Invoke(std::string name, float seconds, std::function<void()> call)
{
    if (World* w = world())
        w->AddInvoke(*this, std::move(name), seconds, 0.0, std::move(call));
}

void Component::InvokeRepeating(std::string name, float seconds, float repeatRate)
{
    InvokeRepeating(std::move(name), seconds, repeatRate, nullptr);
}

void Component::InvokeRepeating(std::string name, float seconds, float repeatRate, std::function<void()> call)
{
    // A rate of 0 would call it without end within one frame.
    if (!(repeatRate > 0.0f)) {
        Log::Error("InvokeRepeating \"{}\" refused: the repeat rate must be above 0", name);
        return;
    }
    if (World* w = world())
        w->AddInvoke(*this, std::move(name), seconds, repeatRate, std::move(call));
}

void Component::CancelInvoke()
{
    if (World* w = world())
        w->CancelInvokes(*this, {}, true);
}

void Component::CancelInvoke(std::string_view name)
{
    if (World* w = world())
        w->CancelInvokes(*this, name, false);
}

bool Component::IsInvoking() const
{
    const World* w = world();
    return w && w->IsInvoking(*this, {}, true);
}

bool Component::IsInvoking(std::string_view name) const
{
    const World* w = world();
    return w && w->IsInvoking(*this, name, false);
}

namespace {

// A handler given as a function of the argument alone.
struct ArgumentHandler
{
    std::function<void(const MessageArg&)> handler;
    void operator()(Component&, const MessageArg& arg) const { handler(arg); }
};

} // namespace

void Component::RegisterMessage(std::string name, std::function<void(const MessageArg&)> handler)
{
    if (!handler)
        return;
    messages_.push_back({std::move(name), ArgumentHandler{std::move(handler)}, false});
}

bool Component::AnswersMessage(std::string_view name) const
{
    for (const MessageHandler& h : messages_) {
        if (h.name == name)
            return true;
    }
    return false;
}

bool Component::ReceiveMessage(std::string_view name, const MessageArg& arg)
{
    bool answered = false;
    Ref<Component> self(this);
    // Handlers may register more handlers (the list may grow) or destroy this component.
    for (size_t i = 0; self && i < messages_.size(); ++i) {
        if (messages_[i].name != name)
            continue;
        answered = true;
        // Called through a copy, which lives on should the handler destroy this component or
        // register more (the list may move). A handler of the argument alone is copied without
        // its wrapper: the copy of a small function (a lambda over `this`) takes no heap room.
        if (const auto* plain = messages_[i].call.target<ArgumentHandler>()) {
            const std::function<void(const MessageArg&)> call = plain->handler;
            call(arg);
        } else {
            const auto call = messages_[i].call;
            call(*this, arg);
        }
    }
    return answered;
}

namespace {
// The world an object lives in (the current one for objects of no world).
World* WorldOf(Object* object)
{
    if (auto* go = dynamic_cast<GameObject*>(object))
        return go->world();
    if (auto* c = dynamic_cast<Component*>(object); c && c->world())
        return c->world();
    return World::Current();
}
} // namespace

void Component::Destroy(Object* object, float delay)
{
    if (World* w = object ? WorldOf(object) : nullptr)
        w->Destroy(object, delay);
}

void Component::DestroyImmediate(Object* object)
{
    if (World* w = object ? WorldOf(object) : nullptr)
        w->DestroyImmediate(object);
}

} // namespace engine
