#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Message.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

class World;
namespace detail {
// Ticks once for every change of any object's layer.
extern uint64_t layerClock;
} // namespace detail

// An object of a scene: name, tag, layer, own active flag, a Transform (always its first
// component), further components in the order they were added, the scene it belongs to and
// whether it is kept across scene loads. Objects are created and owned by a World
// (World::CreateObject, GameObject::Create, Instantiate) and destroyed with Destroy or
// DestroyImmediate; hold them as Ref<GameObject>.
class GameObject final : public Object
{
public:
    // A new root object in the current world's active scene (nullptr when there is no world).
    static GameObject* Create(std::string name = "GameObject");

    const std::string& name() const { return name_; }
    void name(std::string value) { name_ = std::move(value); }
    const std::string& tag() const { return tag_; }
    void tag(std::string value) { tag_ = std::move(value); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    // 0..31; other values are refused with a logged error.
    void layer(int value);

    // Its own flag. SetActive changes only this flag (descendants keep theirs); the object is
    // active in the hierarchy when it and all its parents are.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    // Sets the own flag of this object and of every descendant (the other form the game uses).
    void SetActiveRecursively(bool value);

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    World* world() const { return world_; }
    // Set by World::KeepAcrossLoads (roots only: the whole tree is kept).
    bool keepAcrossLoads() const;

    // --- Components. Adding calls OnCreated (and OnEnabled) at once when the object is active in
    // the hierarchy, unless the world is building a tree (World::ConstructionScope).
    template <typename T, typename... Args> T* AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T> && !std::is_same_v<T, Transform>,
                      "AddComponent takes a component type other than Transform");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AddComponent(std::move(component), ClonerFor<T>());
        return raw;
    }
    // For registries that make components by type name. nullptr when `component` is null or a
    // Transform (refused).
    Component* AddComponent(std::unique_ptr<Component> component, ComponentCloner cloner = nullptr);

    // The first component that is a T (is-a, so a base type finds derived components).
    template <typename T> T* GetComponent() const
    {
        for (const auto& c : components_) {
            if (T* t = dynamic_cast<T*>(c.get()); t && !c->destroying_)
                return t;
        }
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        AppendComponents(found);
        return found;
    }
    // Itself, then its descendants depth first; only objects active in the hierarchy unless
    // includeInactive.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !activeInHierarchy_)
            return nullptr;
        if (T* t = GetComponent<T>())
            return t;
        for (Transform* child : transform_->children()) {
            if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive))
                return t;
        }
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // Calls `visit(T*)` for what GetComponentsInChildren<T> lists, in the same order, with no list
    // made: `visit` must not add or remove components or children on the way.
    template <typename T, typename Visit>
    void ForEachComponentInChildren(Visit&& visit, bool includeInactive = false) const
    {
        if (!includeInactive && !activeInHierarchy_)
            return;
        for (const auto& c : components_) {
            if (T* t = dynamic_cast<T*>(c.get()); t && !c->destroying_)
                visit(t);
        }
        for (Transform* child : transform_->children())
            child->gameObject()->ForEachComponentInChildren<T>(visit, includeInactive);
    }
    // Itself, then its parents up to the root; only active objects unless includeInactive.
    template <typename T> T* GetComponentInParent(bool includeInactive = false) const
    {
        for (const Transform* t = transform_; t; t = t->parent()) {
            const GameObject* go = t->gameObject();
            if (!includeInactive && !go->activeInHierarchy_)
                continue;
            if (T* found = go->GetComponent<T>())
                return found;
        }
        return nullptr;
    }
    // Every component, the Transform first (raw pointers for immediate use only).
    std::vector<Component*> GetAllComponents() const;
    // Calls `visit(Component*)` for the same components in the same order, with no list made:
    // `visit` must not add or remove components of this object.
    template <typename Visit> void ForEachComponent(Visit&& visit) const
    {
        for (const auto& c : components_) {
            if (!c->destroying_)
                visit(c.get());
        }
    }
    size_t componentCount() const { return components_.size(); }
    // Changes whenever a component is added or removed, so that what is worked out from the
    // list can be kept until then.
    uint32_t componentsRevision() const { return componentsRevision_; }

    // --- Messages by name to the components that registered the name, on objects active in
    // the hierarchy. Answers whether any component received it; with requireReceiver, no
    // receiver is logged as an error.
    bool SendMessage(std::string_view name, const MessageArg& arg = {}, bool requireReceiver = true);
    // To this object and every active descendant, depth first.
    bool BroadcastMessage(std::string_view name, const MessageArg& arg = {}, bool requireReceiver = true);
    // To this object and each of its parents.
    bool SendMessageUpwards(std::string_view name, const MessageArg& arg = {}, bool requireReceiver = true);

    // --- Finding in the current world's loaded scenes (active objects only). A name with '/' is
    // a path of names ("Panel/Button" under any object named Panel; "/Canvas/Panel" from a root).
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

private:
    friend class World;
    friend class Transform;
    friend class Component;

    GameObject(World* world, std::string name);

    template <typename T> void AppendComponents(std::vector<T*>& out) const
    {
        for (const auto& c : components_) {
            if (T* t = dynamic_cast<T*>(c.get()); t && !c->destroying_)
                out.push_back(t);
        }
    }
    template <typename T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const
    {
        if (!includeInactive && !activeInHierarchy_)
            return;
        AppendComponents(out);
        for (Transform* child : transform_->children())
            child->gameObject()->CollectInChildren(out, includeInactive);
    }

    World* world_;
    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>, detail::PoolAllocator<std::unique_ptr<Component>>> components_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false; // until placed in a loaded scene by the world
    bool destroying_ = false;
    size_t storeIndex_ = 0; // place in the world's object store
    uint32_t componentsRevision_ = 0;
};

} // namespace engine
