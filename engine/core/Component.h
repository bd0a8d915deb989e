#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Message.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Component;
// Filled in by the physics module.
class Collider;
struct Collision;

// Makes a copy of a component for Instantiate (nullptr: the type cannot be copied).
using ComponentCloner = std::unique_ptr<Component> (*)(const Component&);

// Base of everything attached to a GameObject. The call-backs are virtual and empty by default;
// the world calls them in the frame order of World::Step:
//   OnCreated      once, when its object is first active in the hierarchy (even if disabled)
//   OnEnabled      each time it becomes enabled on an active object (after OnCreated)
//   OnFirstFrame   once, before its first FrameUpdate (on the frame after it was enabled)
//   PhysicsUpdate  each fixed step; FrameUpdate, LateFrameUpdate, OnGuiDraw each frame
//   OnDisabled     when disabled, deactivated or destroyed while enabled
//   OnDestroyed    when destroyed, if OnCreated ran
//   OnAppPause/OnAppFocus/OnAppQuit  to every live component
// Only started, enabled components of active objects get the per-frame call-backs. Never call
// Component::FrameUpdate (or the other per-frame bases) from an override: the base versions
// tell the world that the type does not use that call-back.
//
// A component type that can be copied (copy constructor) can be cloned by Instantiate. Copies
// get a fresh identity, the enabled flag and the message handlers registered with a member
// function; handlers registered as free functions are not copied (they may capture `this`).
class Component : public Object
{
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    // The world of its object.
    World* world() const;
    // Its object's name and tag.
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    // Calls OnEnabled/OnDisabled at once when its object is active and OnCreated has run.
    void enabled(bool value);
    bool isActiveAndEnabled() const;

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnFirstFrame() {}
    virtual void FrameUpdate();
    virtual void PhysicsUpdate();
    virtual void LateFrameUpdate();
    virtual void OnGuiDraw();
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}
    // Triggers (entered, staying, left) and solid collisions, called by the physics module.
    virtual void OnContactEnter(Collider& /*other*/) {}
    virtual void OnContactStay(Collider& /*other*/) {}
    virtual void OnContactExit(Collider& /*other*/) {}
    virtual void OnCollide(const Collision& /*collision*/) {}

    // --- Components of the same object and around it (see GameObject; include
    // "engine/core/GameObject.h" to use these).
    template <typename T, typename G = GameObject> T* GetComponent() const
    {
        return static_cast<const G*>(gameObject_)->template GetComponent<T>();
    }
    template <typename T, typename G = GameObject> std::vector<T*> GetComponents() const
    {
        return static_cast<const G*>(gameObject_)->template GetComponents<T>();
    }
    template <typename T, typename G = GameObject> T* GetComponentInChildren(bool includeInactive = false) const
    {
        return static_cast<const G*>(gameObject_)->template GetComponentInChildren<T>(includeInactive);
    }
    template <typename T, typename G = GameObject> T* GetComponentInParent(bool includeInactive = false) const
    {
        return static_cast<const G*>(gameObject_)->template GetComponentInParent<T>(includeInactive);
    }

    // --- Routines. They belong to this component: they stop when its object is deactivated or
    // destroyed (disabling the component alone does not stop them). Starting on an inactive
    // object fails with a logged error and an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    bool StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // --- Delayed calls by name, in scaled time (step 4 of the frame). The name is a message
    // this component answers (RegisterMessage), or the given function is called. They keep
    // running while the object is inactive and end when the component is destroyed.
    void Invoke(std::string name, float seconds);
    void Invoke(std::string name, float seconds, std::function<void()> call);
    // First call after `seconds`, then every `repeatRate` seconds (at most once per frame); a
    // repeat rate <= 0 is refused with a logged error.
    void InvokeRepeating(std::string name, float seconds, float repeatRate);
    void InvokeRepeating(std::string name, float seconds, float repeatRate, std::function<void()> call);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

    // --- Messages by name. A component answers the names it registers; several handlers for a
    // name are called in registration order.
    void RegisterMessage(std::string name, std::function<void(const MessageArg&)> handler);
    template <typename T> void RegisterMessage(std::string name, void (T::*method)(const MessageArg&));
    template <typename T> void RegisterMessage(std::string name, void (T::*method)());
    bool AnswersMessage(std::string_view name) const;
    // Calls this component's handlers for the name; false when it has none.
    bool ReceiveMessage(std::string_view name, const MessageArg& arg = {});

    // --- Object lifetime (see World::Destroy): at the end of the frame, or after `delay` seconds
    // of scaled time.
    static void Destroy(Object* object, float delay = 0.0f);
    template <typename T> static void Destroy(const Ref<T>& object, float delay = 0.0f)
    {
        Destroy(static_cast<Object*>(object.Get()), delay);
    }
    static void DestroyImmediate(Object* object);

private:
    friend class World;
    friend class GameObject;
    template <typename T> friend ComponentCloner ClonerFor();

    enum Loop : uint8_t
    {
        LoopStart = 0,
        LoopPhysics,
        LoopFrame,
        LoopLate,
        LoopGui,
        LoopCount
    };
    void Prune(Loop loop);

    struct MessageHandler
    {
        std::string name;
        std::function<void(Component&, const MessageArg&)> call;
        bool copyable = false;
    };

    GameObject* gameObject_ = nullptr;
    std::vector<MessageHandler> messages_;
    ComponentCloner cloner_ = nullptr;
    int64_t startQueuedFrame_ = 0;
    int32_t loopIndex_[LoopCount] = {-1, -1, -1, -1, -1};
    int32_t typeBucket_ = -1; // the world's list of live components of its type (-1: none)
    uint32_t typeIndex_ = 0;  // place in that list
    uint32_t pendingInvokes_ = 0;
    uint8_t pruned_ = 0; // bits of Loop: call-backs the type does not override
    bool enabled_ = true;
    bool created_ = false;       // OnCreated ran
    bool enabledCalled_ = false; // OnEnabled delivered, OnDisabled not since
    bool started_ = false;       // OnFirstFrame ran
    bool destroying_ = false;
    bool hasRoutines_ = false;
};

// A copy-cloner for a component type (nullptr when T cannot be copied).
template <typename T> ComponentCloner ClonerFor()
{
    static_assert(std::is_base_of_v<Component, T>);
    if constexpr (std::is_copy_constructible_v<T>) {
        return [](const Component& original) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(original));
        };
    } else {
        return nullptr;
    }
}

template <typename T> void Component::RegisterMessage(std::string name, void (T::*method)(const MessageArg&))
{
    static_assert(std::is_base_of_v<Component, T>);
    messages_.push_back({std::move(name),
                         [method](Component& self, const MessageArg& arg) { (static_cast<T&>(self).*method)(arg); },
                         true});
}

template <typename T> void Component::RegisterMessage(std::string name, void (T::*method)())
{
    static_assert(std::is_base_of_v<Component, T>);
    messages_.push_back(
        {std::move(name), [method](Component& self, const MessageArg&) { (static_cast<T&>(self).*method)(); }, true});
}

} // namespace engine
