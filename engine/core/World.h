#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/routine/MainLoopQueue.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace engine {

namespace detail {
uint32_t NextTypeQueryId();
// A small number per type asked for by FindObjectOfType, shared by every world.
template <typename T> uint32_t TypeQueryId()
{
    static const uint32_t id = NextTypeQueryId();
    return id;
}
} // namespace detail

// The owner of everything that lives in a running game: scenes and their objects, the frame
// clocks, input, routines, delayed calls and the main-loop queue. One world is "current" at a
// time: a new world becomes current and gives the role back to the previous one when destroyed,
// so each test makes a fresh world. The static helpers (GameObject::Find, Time, Input,
// FindObjectOfType...) work on the current world. Main thread only, apart from the queues.
//
// One Step is one frame, in this order:
//   1. the clocks advance; input posted so far is taken; main-loop work runs; FrameStart hooks
//   2. as many fixed steps as the scaled time allows: PhysicsUpdate, then the Contacts hooks
//   3. OnFirstFrame for components not yet started (those enabled before this frame), then
//      FrameUpdate
//   4. delayed calls (Invoke) and routines due (next frame, waits, predicates, operations)
//   5. LateFrameUpdate
//   6. the Draw hooks, then OnGuiDraw
//   7. end-of-frame waits, deferred destroys, then the EndOfFrame hooks (scene activation)
// Components started in step 3 get their PhysicsUpdate from the next frame's step 2.
class World
{
public:
    // The clock source drives the wall clock (Clock::UtcNow) while this world is current, and
    // Step() without a frame time; nullptr keeps the current source.
    explicit World(const IClockSource* clockSource = nullptr);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();
    // A number no other world of the run has had: state kept outside a world (a static) that
    // belongs to one world is told apart by it, as a new world's frames count from 1 again.
    uint64_t serial() const { return serial_; }
    // Makes this world current (the constructor already does).
    void MakeCurrent();

    // --- The frame
    void Step(double frameSeconds);
    // A frame as long as the monotonic clock says since the last Step (a real front-end).
    void Step();
    // True while a Step runs.
    bool InFrame() const { return inFrame_; }

    FrameClock& clock() { return clock_; }
    const FrameClock& clock() const { return clock_; }
    InputState& input() { return input_; }
    InputQueue& inputQueue() { return inputQueue_; }
    RoutineScheduler& routines() { return routines_; }
    MainLoopQueue& mainLoop() { return mainLoop_; }

    enum class Phase
    {
        FrameStart, // step 1, after input and main-loop work
        Contacts,   // step 2, after each fixed step's PhysicsUpdate
        Draw,       // step 6, before OnGuiDraw
        EndOfFrame, // step 7, after deferred destroys
    };
    using HookId = uint64_t;
    // Hooks of a phase run in the order they were added. Removing one during its phase is safe.
    HookId AddHook(Phase phase, std::function<void()> hook);
    void RemoveHook(HookId id);

    // --- Objects
    // A new object under `parent` (in the parent's scene), or a root of the active scene.
    GameObject* CreateObject(std::string name = "GameObject", Transform* parent = nullptr);
    // A new root object of the given scene (loaded or being built).
    GameObject* CreateObjectInScene(std::string name, Scene* scene);
    // A copy of the object and its subtree (name, tag, layer, active flags, local poses, and
    // the components whose types can be copied; others are left out with a logged warning).
    // The copy's root is placed under `parent` with its local pose kept (or its world pose kept
    // when worldPositionStays), and OnCreated runs for the copy once the whole tree exists.
    // References held in copied fields still point where the original's did.
    GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
    GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);

    // Deferred destroy: the object (with its subtree) or component goes at step 7 of this frame,
    // or once `delay` seconds of scaled time have passed. Up to then it is alive and Refs to it
    // test true. Destroying a Transform is refused (destroy its object). At step 7 the delayed
    // destroys that are due go first, earliest first, then this frame's in the order asked.
    void Destroy(Object* object, double delay = 0.0);
    // At once: OnDisabled and OnDestroyed run, routines and delayed calls end, Refs test false.
    void DestroyImmediate(Object* object);

    // While a construction scope lives, new objects and components get no OnCreated/OnEnabled;
    // when the outermost scope ends, every object made meanwhile (in creation order) that is
    // active in the hierarchy gets them. Scene and template loaders build trees inside one.
    class ConstructionScope
    {
    public:
        explicit ConstructionScope(World& world);
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

    private:
        World& world_;
    };

    // --- Scenes (see Scene)
    // A new, empty, unloaded scene: objects can be built into it before it is marked loaded.
    Scene* CreateScene(int buildIndex, std::string name);
    // Loaded scenes take part in the frame and in finding; marking a scene loaded activates its
    // objects (OnCreated/OnEnabled), marking it unloaded deactivates them.
    void SetSceneLoaded(Scene* scene, bool loaded);
    Scene* activeScene() const { return activeScene_; }
    // New objects go to the active scene. Refused for an unloaded scene or another world's.
    bool SetActiveScene(Scene* scene);
    Scene* persistentScene() const { return persistentScene_; }
    // Moves a root object (with its tree) to another scene of this world.
    bool MoveObjectToScene(GameObject* root, Scene* scene);
    // Keeps the object's whole tree across scene loads: its root moves to the persistent scene.
    void KeepAcrossLoads(GameObject* object);
    // Destroys every object of the scene at once and removes the scene (Refs to it test false).
    // The persistent scene cannot be unloaded.
    void UnloadScene(Scene* scene);
    // Loading a scene in place of the others: unloads every scene except the persistent one and
    // `next`, then marks `next` loaded and active.
    void ReplaceLoadedScenes(Scene* next);
    // Scenes of the world, the persistent one first, then in creation order.
    std::vector<Scene*> scenes() const;
    std::vector<Scene*> loadedScenes() const;
    // The same into `out` (cleared first), whose room is kept from call to call.
    void loadedScenes(std::vector<Scene*>& out) const;
    Scene* GetSceneByBuildIndex(int buildIndex) const; // a loaded one, else any, else nullptr
    Scene* GetSceneByName(std::string_view name) const;

    // --- Finding in the loaded scenes, scene by scene in creation order with the objects kept
    // across loads last, each tree depth first. includeInactive also finds inactive objects.
    // By name, or by a path of names (see GameObject::Find); active objects only.
    GameObject* FindObject(std::string_view nameOrPath) const;
    // Calls `visit` for every object (active only unless includeInactive) until it answers false.
    void ForEachObject(const std::function<bool(GameObject&)>& visit, bool includeInactive = false) const;
    //
    // Finding by type answers from a registry: every component is kept in a list of its type
    // from the moment it is attached until it goes, so a look-up reads only the components that
    // are a T (none at all when there is no T) whatever the size of the scenes. When several
    // match, the first in the order above is chosen from their places in the hierarchy.
    template <typename T> T* FindObjectOfType(bool includeInactive = false) const
    {
        Component* found = FindFirstOfType(detail::TypeQueryId<T>(), &IsA<T>, includeInactive);
        return found ? dynamic_cast<T*>(found) : nullptr;
    }
    // The first T in that order that `accept` (called as accept(const T&)) takes, with nothing
    // allocated: for look-ups made every frame. `accept` must not look anything up itself.
    template <typename T, typename Accept>
    T* FindObjectOfTypeWhere(const Accept& accept, bool includeInactive = false) const
    {
        const auto call = [](const Component& c, const void* context) {
            return (*static_cast<const Accept*>(context))(dynamic_cast<const T&>(c));
        };
        Component* found = FindFirstOfType(detail::TypeQueryId<T>(), &IsA<T>, includeInactive, call, &accept);
        return found ? dynamic_cast<T*>(found) : nullptr;
    }
    template <typename T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const
    {
        std::vector<T*> found;
        for (Component* c : FindAllOfType(detail::TypeQueryId<T>(), &IsA<T>, includeInactive))
            found.push_back(dynamic_cast<T*>(c));
        return found;
    }
    // Debug statistics of the look-ups by type. A fallback search walks the scenes; it happens
    // only while the registry is stale (once the world has begun tearing down, when components
    // go without bookkeeping).
    struct LookupStats
    {
        uint64_t lookups = 0;
        uint64_t typeRefreshes = 0; // a type met for the first time by a look-up of a type
        uint64_t fallbackSearches = 0;
    };
    const LookupStats& lookupStats() const { return lookupStats_; }
    size_t objectCount() const { return objects_.size() - freeObjects_.size(); }

    // --- Application events, to every live component (OnCreated ran, not destroyed).
    void SendAppPause(bool paused);
    void SendAppFocus(bool focused);
    // Also ends the frame loop's use: the program stops stepping after this.
    void SendAppQuit();
    bool quitRequested() const { return quitRequested_; }
    // The game asks to quit (Application.Quit): delivers OnAppQuit once.
    void Quit();

private:
    uint64_t serial_ = 0;
    friend class GameObject;
    friend class Component;
    friend class Transform;

    struct ComponentList
    {
        std::vector<Component*> items;
        bool holes = false;
    };
    struct Hook
    {
        HookId id;
        Phase phase;
        std::function<void()> call;
        bool removed = false;
    };
    struct DeferredDestroy
    {
        double due;
        uint64_t seq;
        Ref<Object> object;
    };
    // A delayed call, in a slot that is reused once it ends.
    struct InvokeEntry
    {
        Ref<Component> owner;
        const Component* ownerKey = nullptr;
        std::string name;
        double due = 0.0;
        double repeat = 0.0;
        std::function<void()> call;
        uint64_t seq = 0; // of its entry in the queue
        uint32_t ownerIndex = 0;
        bool live = false;
    };
    struct InvokeQueued
    {
        double due;
        uint64_t seq;
        uint32_t slot;
    };

    using IsAFn = bool (*)(const Component*);
    template <typename T> static bool IsA(const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }
    // The live components of one dynamic type. A component that goes leaves a hole (null) that
    // the next one of the type takes, so that no other member is touched: a battle destroys
    // thousands of objects made at any time, and moving one more into each place would cost a
    // cache miss each. Holes at the end are dropped; an emptied bucket starts over.
    struct TypeBucket
    {
        std::vector<Component*> members;
        std::vector<uint32_t> holes; // may name places dropped or taken since: checked on use
        size_t live = 0;
        Component* First() const
        {
            for (Component* c : members) {
                if (c)
                    return c;
            }
            return nullptr;
        }
    };
    // What a look-up type knows of the buckets: those whose type is one, and those it could not
    // tell yet because they were empty when it looked (an empty bucket holds nothing to find).
    struct TypeQuery
    {
        std::vector<uint32_t> matching;
        std::vector<uint32_t> undecided;
        size_t bucketsSeen = 0;
        uint64_t revivalsSeen = 0;
    };
    using AcceptFn = bool (*)(const Component&, const void* context);
    Component* FindFirstOfType(uint32_t query, IsAFn isA, bool includeInactive, AcceptFn accept = nullptr,
                               const void* context = nullptr) const;
    std::vector<Component*> FindAllOfType(uint32_t query, IsAFn isA, bool includeInactive) const;
    Component* SearchFirstOfType(IsAFn isA, bool includeInactive, AcceptFn accept, const void* context) const;
    const TypeQuery& QueryFor(uint32_t query, IsAFn isA) const;
    bool Findable(const Component& c, bool includeInactive) const;
    void RegisterComponent(Component& c);
    void UnregisterComponent(Component& c);

    // Lifecycle plumbing (also used by GameObject, Component and Transform).
    void AttachComponent(GameObject& go, std::unique_ptr<Component> component, ComponentCloner cloner);
    void ActivateComponents(GameObject& go);
    void DeactivateComponents(GameObject& go);
    void ActivateComponent(Component& c);
    void EnterLoops(Component& c);
    void LeaveLoops(Component& c);
    void ListAdd(Component::Loop loop, Component& c);
    void ListRemove(Component::Loop loop, Component& c);
    void RunList(Component::Loop loop);
    void CompactList(Component::Loop loop);
    void RunStarts();
    void RunInvokes();
    void RunHooks(Phase phase);
    void RunDeferredDestroys();
    void UpdateActiveInHierarchy(GameObject& root);
    void DestroyObjectNow(GameObject& go);
    void ReleaseObject(GameObject& go);
    void DestroyComponentNow(Component& c);
    void CollectSubtree(GameObject& go, std::vector<Ref<GameObject>>& out) const;
    void RemoveFromParentOrScene(GameObject& go);
    void AddRoot(Scene& scene, GameObject& go, int index = -1);
    void SetSceneRecursive(GameObject& go, Scene* scene);
    GameObject* NewObject(std::string name);
    GameObject* CloneTree(const GameObject& original, Transform* parent);
    bool SceneOwnedHere(const Scene* scene) const;
    void ForEachLiveComponent(const std::function<void(Component&)>& call);
    void CancelInvokes(const Component& c, std::string_view name, bool all);
    bool IsInvoking(const Component& c, std::string_view name, bool any) const;
    void AddInvoke(Component& c, std::string name, double seconds, double repeat, std::function<void()> call);
    void EndInvoke(uint32_t slot, bool queued);
    void QueueInvoke(uint32_t slot);

    FrameClock clock_;
    InputState input_;
    InputQueue inputQueue_;
    RoutineScheduler routines_;
    MainLoopQueue mainLoop_;

    // Every object of the world, owned. A destroyed object leaves a hole that the next new one
    // takes (see TypeBucket).
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<size_t> freeObjects_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* persistentScene_ = nullptr;
    Scene* activeScene_ = nullptr;

    ComponentList lists_[Component::LoopCount];
    std::vector<Hook> hooks_;
    HookId nextHookId_ = 1;
    std::vector<Ref<Object>> destroyAtEnd_;     // Destroy without a delay, in call order
    std::vector<DeferredDestroy> destroyLater_; // with a delay: a min-heap on (due, seq)
    uint64_t destroySeq_ = 0;
    std::vector<InvokeEntry> invokes_;
    std::vector<uint32_t> freeInvokes_;
    std::unordered_map<const Component*, std::vector<uint32_t>> invokesOf_; // owner -> slots
    std::vector<InvokeQueued> invokeQueue_;                                 // a min-heap on (due, seq)
    uint64_t nextInvokeSeq_ = 1;
    size_t staleInvokes_ = 0;
    int constructionDepth_ = 0;
    std::vector<Ref<GameObject>> constructed_;

    std::vector<TypeBucket> typeBuckets_;
    std::unordered_map<std::type_index, uint32_t> bucketOfType_;
    uint64_t bucketRevivals_ = 0;                // counts buckets that went from empty to holding a component
    mutable std::vector<TypeQuery> typeQueries_; // by look-up type id
    mutable LookupStats lookupStats_;
    bool registryStale_ = false;
    uint64_t nextSceneOrder_ = 0;

    const IClockSource* clockSource_ = nullptr;
    const IClockSource* previousClockSource_ = nullptr;
    int hookDepth_ = 0;
    bool hooksRemoved_ = false;
    double lastMonotonic_ = -1.0;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool quitDelivered_ = false;
    bool tearingDown_ = false;
};

// The current world's versions, for game code (no-ops or nullptr without a world).
template <typename T> T* FindObjectOfType(bool includeInactive = false)
{
    World* w = World::Current();
    return w ? w->FindObjectOfType<T>(includeInactive) : nullptr;
}
template <typename T, typename Accept> T* FindObjectOfTypeWhere(const Accept& accept, bool includeInactive = false)
{
    World* w = World::Current();
    return w ? w->FindObjectOfTypeWhere<T>(accept, includeInactive) : nullptr;
}
template <typename T> std::vector<T*> FindObjectsOfType(bool includeInactive = false)
{
    World* w = World::Current();
    return w ? w->FindObjectsOfType<T>(includeInactive) : std::vector<T*>{};
}
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
// Instantiate through a component of the template: answers the copy's component of the same
// place (same type and index among that type's components).
template <typename T>
requires std::derived_from<T, Component> T* Instantiate(const T& original, Transform* parent = nullptr,
                                                        bool worldPositionStays = false)
{
    GameObject* copy = Instantiate(*original.gameObject(), parent, worldPositionStays);
    if (!copy)
        return nullptr;
    const auto originals = original.gameObject()->template GetComponents<T>();
    const auto copies = copy->template GetComponents<T>();
    for (size_t i = 0; i < originals.size() && i < copies.size(); ++i) {
        if (originals[i] == &original)
            return copies[i];
    }
    return nullptr;
}
void DontDestroyOnLoad(GameObject* object);

} // namespace engine
