#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SlotList.h"

namespace engine {

class GameObject;
class World;

namespace detail {
// A root's place among its scene's roots (kept in its Transform).
uint32_t& RootSlot(GameObject* go);
} // namespace detail

// A runtime scene: a numbered, named list of root objects, owned by a World. Hold it as
// Ref<Scene> across frames: it tests false once unloaded. Every world has a persistent scene
// (build index -1, name "KeepAcrossLoads") holding the objects kept across scene loads, and
// starts with one empty loaded scene (build index -1, name "Untitled") as the active scene.
class Scene final : public Object
{
public:
    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    // Loaded scenes are searched by the Find functions and updated by the frame.
    bool isLoaded() const { return loaded_; }
    bool isPersistent() const { return persistent_; }
    World* world() const { return world_; }
    // Root objects in order (raw pointers for immediate use only).
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_.Dense(); }
    int rootCount() const { return static_cast<int>(roots_.Count()); }

private:
    friend class World;
    friend class Transform;
    friend class GameObject;
    Scene(World* world, int buildIndex, std::string name)
        : world_(world), buildIndex_(buildIndex), name_(std::move(name))
    {}

    World* world_;
    int buildIndex_;
    std::string name_;
    bool loaded_ = false;
    bool persistent_ = false;
    uint64_t order_ = 0; // creation order; the persistent scene comes after every other
    detail::SlotList<GameObject, &detail::RootSlot> roots_;
};

} // namespace engine
