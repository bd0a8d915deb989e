/*
 * Covers what a game object does itself: switching active flags, taking on components, passing
 * named messages to components and looking objects up by name or tag. The world does the rest,
 * since it creates objects, attaches components and works out the hierarchy's active state after a
 * flag here has changed. All three message calls go through Deliver, one object at a time, and
 * hold their targets as Refs because a handler may destroy any of them. The static calls use the
 * current world and return null or an empty list when there is none.
 */
#include "engine/core/GameObject.h"

#include <array>

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

GameObject::GameObject(World* world, std::string name) : world_(world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name)
{
    World* w = World::Current();
    return w ? w->CreateObject(std::move(name)) : nullptr;
}

void GameObject::layer(int value)
{
    if (value < 0 || value > 31) {
        Log::Error("layer {} refused for \"{}\": layers are 0..31", value, name_);
        return;
    }
    // The counter is shared by all objects and moves only on a real change, so setting the same
    // layer again leaves it alone.
    if (value != layer_)
        ++detail::layerClock;
    layer_ = value;
}

uint64_t detail::layerClock = 0;

void GameObject::SetActive(bool value)
{
    if (activeSelf_ == value)
        return;
    activeSelf_ = value;
    // An object being destroyed still stores the flag, but the world is not told.
    if (!destroying_)
        world_->UpdateActiveInHierarchy(*this);
}

void GameObject::SetActiveRecursively(bool value)
{
    if (destroying_)
        return;
    // Nothing is called while the flags are set: the tree is walked in place.
    const auto set = [value](const auto& self, GameObject& go) -> void {
        go.activeSelf_ = value;
        const auto& children = go.transform_->children_;
        for (size_t i = 0; i < children.RawSize(); ++i) {
            if (Transform* child = children.Raw(i))
                self(self, *child->gameObject_);
        }
    };
    set(set, *this);
    // One pass over the tree delivers every call-back with all flags already set.
    world_->UpdateActiveInHierarchy(*this);
}

bool GameObject::keepAcrossLoads() const
{
    // Without the first test, an object with no scene would count as kept whenever the persistent
    // scene is null too.
    return scene_ && scene_ == world_->persistentScene();
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component, ComponentCloner cloner)
{
    if (!component)
        return nullptr;
    // The cast also catches types derived from Transform. A refused component is freed on return,
    // because the pointer was passed by value.
    if (dynamic_cast<Transform*>(component.get())) {
        Log::Error("a second Transform refused on \"{}\"", name_);
        return nullptr;
    }
    if (destroying_) {
        Log::Error("component refused on \"{}\": the object is being destroyed", name_);
        return nullptr;
    }
    // Taken before the move, which leaves `component` empty.
    Component* raw = component.get();
    world_->AttachComponent(*this, std::move(component), cloner);
    return raw;
}

std::vector<Component*> GameObject::GetAllComponents() const
{
    std::vector<Component*> all;
    all.reserve(components_.size());
    for (const auto& c : components_) {
        if (!c->destroying_)
            all.push_back(c.get());
    }
    return all;
}

namespace {

// Delivers the message to the components of one object; answers whether any received it.
bool Deliver(GameObject& go, std::string_view name, const MessageArg& arg)
{
    // An inactive object counts as no receiver, so a sender that requires one logs the error.
    if (!go.activeInHierarchy())
        return false;
    // The receivers are held first (a handler may add or destroy components); an object has
    // few, kept on the stack, so that the animation events sent each frame allocate nothing.
    constexpr size_t kOnStack = 8;
    std::array<Ref<Component>, kOnStack> held;
    std::vector<Ref<Component>> more;
    size_t count = 0;
    go.ForEachComponent([&](Component* c) {
        if (!c->AnswersMessage(name))
            return;
        // `count` runs across both stores: with 10 receivers, 0 to 7 sit in `held`, and 8 and 9
        // become more[0] and more[1].
        if (count < kOnStack)
            held[count] = c;
        else
            more.emplace_back(c);
        ++count;
    });
    bool answered = false;
    for (size_t i = 0; i < count; ++i) {
        // ReceiveMessage stands left of the `||` so that it runs even after an earlier component
        // has answered; swapped, only the first would be called.
        if (Component* c = (i < kOnStack ? held[i] : more[i - kOnStack]).Get())
            answered = c->ReceiveMessage(name, arg) || answered;
    }
    return answered;
}

void NoReceiver(std::string_view name, const GameObject& go)
{
    Log::Error("SendMessage \"{}\" has no receiver on \"{}\"", name, go.name());
}

} // namespace

bool GameObject::SendMessage(std::string_view name, const MessageArg& arg, bool requireReceiver)
{
    const bool answered = Deliver(*this, name, arg);
    if (!answered && requireReceiver)
        NoReceiver(name, *this);
    return answered;
}

bool GameObject::BroadcastMessage(std::string_view name, const MessageArg& arg, bool requireReceiver)
{
    std::vector<Ref<GameObject>> tree;
    // The list is complete before the first handler runs, so objects parented here during the
    // broadcast are not reached.
    world_->CollectSubtree(*this, tree);
    bool answered = false;
    for (const Ref<GameObject>& r : tree) {
        if (GameObject* go = r.Get())
            answered = Deliver(*go, name, arg) || answered;
    }
    if (!answered && requireReceiver)
        NoReceiver(name, *this);
    return answered;
}

bool GameObject::SendMessageUpwards(std::string_view name, const MessageArg& arg, bool requireReceiver)
{
    std::vector<Ref<GameObject>> chain;
    // Starts with this object and ends at the root. A handler that changes a parent does not alter
    // who is called.
    for (Transform* t = transform_; t; t = t->parent())
        chain.emplace_back(t->gameObject());
    bool answered = false;
    for (const Ref<GameObject>& r : chain) {
        if (GameObject* go = r.Get())
            answered = Deliver(*go, name, arg) || answered;
    }
    if (!answered && requireReceiver)
        NoReceiver(name, *this);
    return answered;
}

GameObject* GameObject::Find(std::string_view nameOrPath)
{
    World* w = World::Current();
    return w ? w->FindObject(nameOrPath) : nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag)
{
    World* w = World::Current();
    if (!w)
        return nullptr;
    GameObject* found = nullptr;
    w->ForEachObject([&](GameObject& go) {
        if (go.CompareTag(tag))
            found = &go;
        // True only while nothing is found, so that the first match ends the walk.
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag)
{
    std::vector<GameObject*> found;
    if (World* w = World::Current()) {
        w->ForEachObject([&](GameObject& go) {
            if (go.CompareTag(tag))
                found.push_back(&go);
            return true;
        });
    }
    return found;
}

} // namespace engine
