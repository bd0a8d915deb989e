#include "engine/core/World.h"

#include <algorithm>
#include <typeinfo>

#include "engine/log/Log.h"

namespace engine {

namespace {

// Delays are often given in float seconds (0.05f is 0.0500000007): a call that is due but for
// such rounding is due.
constexpr double TimeTolerance = 1e-6;

// Asks for the cache line at `p`. (GCC 12 at -O2 drops __builtin_prefetch in the destroy loop
// below, so on x86 the instruction is written out.)
inline void Prefetch(const void* p)
{
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("prefetcht0 %0" : : "m"(*static_cast<const char*>(p)));
#else
    __builtin_prefetch(p);
#endif
}

// Asks for every cache line that `bytes` bytes at `p` touch (nothing for null): a block of the
// pools starts anywhere in a line, so its last bytes may lie one line further than its size.
void PrefetchLines(const void* p, size_t bytes)
{
    if (!p || bytes == 0)
        return;
    const auto first = reinterpret_cast<uintptr_t>(p) & ~uintptr_t{63};
    const auto last = reinterpret_cast<uintptr_t>(p) + bytes - 1;
    for (uintptr_t line = first; line <= last; line += 64)
        Prefetch(reinterpret_cast<const void*>(line));
}

// A short list kept on the stack: the destroy and (de)activation paths collect a handful of
// handles per object, and a heap block for each would cost an allocation (and a cold cache
// line) per object.
template <typename T, size_t N> class ShortList
{
public:
    ShortList() = default;
    ShortList(const ShortList&) = delete;
    ShortList& operator=(const ShortList&) = delete;
    ~ShortList()
    {
        // The block goes back, emptied, for the next list that spills.
        if (spill_.capacity() > 0) {
            spill_.clear();
            SpareBlocks().push_back(std::move(spill_));
        }
    }

    void push_back(const T& value)
    {
        if (size_ < N) {
            inline_[size_] = value;
        } else {
            // A list that spills is a large tree's (a zombie's, a limb's): a block an earlier
            // list gave back, else one for most of them rather than a block for each doubling.
            if (spill_.capacity() == 0) {
                std::vector<std::vector<T>>& spare = SpareBlocks();
                if (!spare.empty()) {
                    spill_ = std::move(spare.back());
                    spare.pop_back();
                } else {
                    spill_.reserve(8 * N);
                }
            }
            spill_.push_back(value);
        }
        ++size_;
    }
    template <typename... Args> void emplace_back(Args&&... args) { push_back(T(std::forward<Args>(args)...)); }
    size_t size() const { return size_; }
    const T& operator[](size_t i) const { return i < N ? inline_[i] : spill_[i - N]; }

    class Iterator
    {
    public:
        Iterator(const ShortList* list, size_t i) : list_(list), i_(i) {}
        const T& operator*() const { return (*list_)[i_]; }
        const T* operator->() const { return &(*list_)[i_]; }
        Iterator& operator++()
        {
            ++i_;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return i_ != other.i_; }

    private:
        const ShortList* list_;
        size_t i_;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size_}; }

private:
    // The blocks of lists that spilled, one per list alive at once at most (a call-back that
    // activates another tree nests a second list). Never freed: a world destroyed while the
    // program ends still finds them.
    static std::vector<std::vector<T>>& SpareBlocks()
    {
        static auto* spare = new std::vector<std::vector<T>>();
        return *spare;
    }

    T inline_[N];
    std::vector<T> spill_;
    size_t size_ = 0;
};

// A list (or text) taken from room kept for the next one, given back emptied when it goes: for
// what a frame makes and drops again and again (the due calls, a copy of an owner's calls, the
// name of a call). Those alive at once (a call that runs the world's calls again) take room of
// their own.
template <typename C> class Kept
{
public:
    Kept()
    {
        std::vector<C>& spare = Spare();
        if (!spare.empty()) {
            list_ = std::move(spare.back());
            spare.pop_back();
        }
    }
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;
    ~Kept()
    {
        list_.clear();
        Spare().push_back(std::move(list_));
    }
    C& operator*() { return list_; }
    C* operator->() { return &list_; }

private:
    // Never freed, as ShortList's blocks.
    static std::vector<C>& Spare()
    {
        static auto* spare = new std::vector<C>();
        return *spare;
    }

    C list_;
};

// The owner-to-calls map's entries that emptied, kept with their room for the next owner that
// starts a call: a battle's objects start and end delayed calls all the time, and each new entry
// would cost a node and a list.
using InvokesOfMap = std::unordered_map<const Component*, std::vector<uint32_t>>;
std::vector<InvokesOfMap::node_type>& SpareInvokeEntries()
{
    static auto* spare = new std::vector<InvokesOfMap::node_type>();
    return *spare;
}
constexpr size_t kSpareInvokeEntries = 256;

constexpr auto LaterDestroy = [](const auto& a, const auto& b) {
    return a.due != b.due ? a.due > b.due : a.seq > b.seq;
};

// Worlds alive, the current one last.
std::vector<World*>& WorldStack()
{
    static std::vector<World*> stack;
    return stack;
}

// A copy is refused a parent of another world (logged).
bool ParentOfOtherWorld(const Transform* parent, const World& world)
{
    if (!parent || parent->gameObject()->world() == &world)
        return false;
    Log::Error("Instantiate: the parent belongs to another world");
    return true;
}

// Calls one call-back on the first `count` components of a list, skipping the holes. The list is
// indexed afresh on each call: a call-back may add components, which moves the list's storage.
template <void (Component::*CallBack)()> void CallEach(const std::vector<Component*>& items, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        if (Component* c = items[i])
            (c->*CallBack)();
    }
}

} // namespace

uint32_t& detail::RootSlot(GameObject* go)
{
    return detail::SiblingSlot(go->transform());
}

World* World::Current()
{
    auto& stack = WorldStack();
    return stack.empty() ? nullptr : stack.back();
}

void World::MakeCurrent()
{
    auto& stack = WorldStack();
    if (!stack.empty() && stack.back() == this)
        return;
    std::erase(stack, this);
    stack.push_back(this);
    FrameClock::SetCurrent(&clock_);
    InputState::SetCurrent(&input_);
}

World::World(const IClockSource* clockSource) : routines_(clock_), clockSource_(clockSource)
{
    static uint64_t lastSerial = 0;
    serial_ = ++lastSerial;
    if (clockSource_)
        previousClockSource_ = Clock::SetSource(clockSource_);
    auto persistent = std::unique_ptr<Scene>(new Scene(this, -1, "KeepAcrossLoads"));
    persistent->loaded_ = true;
    persistent->persistent_ = true;
    persistent->order_ = UINT64_MAX; // found after every other scene
    persistentScene_ = persistent.get();
    scenes_.push_back(std::move(persistent));
    auto untitled = std::unique_ptr<Scene>(new Scene(this, -1, "Untitled"));
    untitled->loaded_ = true;
    untitled->order_ = nextSceneOrder_++;
    activeScene_ = untitled.get();
    scenes_.push_back(std::move(untitled));
    MakeCurrent();
}

World::~World()
{
    tearingDown_ = true;
    // Everything goes: the registry is dropped at once rather than kept up to date object by
    // object, and look-ups made by call-backs from here on search the scenes.
    registryStale_ = true;
    typeBuckets_.clear();
    bucketOfType_.clear();
    // Objects go first (their call-backs may still use the world), the persistent scene last.
    for (size_t guard = 0; guard < 8 && scenes_.size() > 1; ++guard) {
        std::vector<Scene*> doomed;
        for (auto& s : scenes_) {
            if (!s->persistent_)
                doomed.push_back(s.get());
        }
        for (Scene* s : doomed)
            UnloadScene(s);
    }
    for (size_t guard = 0; guard < 8 && !persistentScene_->roots_.Empty(); ++guard) {
        const std::vector<GameObject*> roots = persistentScene_->roots_.Dense();
        for (GameObject* go : roots)
            DestroyObjectNow(*go);
    }
    // Anything left (made by call-backs during the teardown) goes without call-backs.
    while (!objects_.empty())
        objects_.pop_back();
    freeObjects_.clear();
    scenes_.clear();

    auto& stack = WorldStack();
    std::erase(stack, this);
    World* next = stack.empty() ? nullptr : stack.back();
    FrameClock::SetCurrent(next ? &next->clock_ : nullptr);
    InputState::SetCurrent(next ? &next->input_ : nullptr);
    if (clockSource_ && &Clock::Source() == clockSource_)
        Clock::SetSource(previousClockSource_);
}

// ---------------------------------------------------------------------------------------------
// The frame

void World::Step(double frameSeconds)
{
    if (inFrame_) {
        Log::Error("World::Step called during a frame: ignored");
        return;
    }
    MakeCurrent();
    inFrame_ = true;
    // (1)
    clock_.BeginFrame(frameSeconds);
    input_.BeginFrame(inputQueue_.TakeAll(), clock_.RealtimeSinceStartup());
    mainLoop_.RunPending();
    RunHooks(Phase::FrameStart);
    // (2)
    while (clock_.NextFixedStep()) {
        RunList(Component::LoopPhysics);
        RunHooks(Phase::Contacts);
    }
    clock_.EndFixedSteps();
    // (3)
    RunStarts();
    RunList(Component::LoopFrame);
    // (4)
    RunInvokes();
    routines_.ResumeFramePhase();
    // (5)
    RunList(Component::LoopLate);
    // (6)
    RunHooks(Phase::Draw);
    RunList(Component::LoopGui);
    // (7)
    routines_.ResumeEndOfFramePhase();
    RunDeferredDestroys();
    RunHooks(Phase::EndOfFrame);
    inFrame_ = false;
}

void World::Step()
{
    const double now = Clock::MonotonicSeconds();
    const double frame = lastMonotonic_ < 0.0 ? 0.0 : now - lastMonotonic_;
    lastMonotonic_ = now;
    Step(frame);
}

World::HookId World::AddHook(Phase phase, std::function<void()> hook)
{
    const HookId id = nextHookId_++;
    hooks_.push_back({id, phase, std::move(hook)});
    return id;
}

void World::RemoveHook(HookId id)
{
    for (Hook& h : hooks_) {
        if (h.id == id) {
            h.removed = true;
            hooksRemoved_ = true;
        }
    }
    if (hookDepth_ == 0 && hooksRemoved_) {
        std::erase_if(hooks_, [](const Hook& h) { return h.removed; });
        hooksRemoved_ = false;
    }
}

void World::RunHooks(Phase phase)
{
    ++hookDepth_;
    const size_t count = hooks_.size();
    for (size_t i = 0; i < count; ++i) {
        if (hooks_[i].removed || hooks_[i].phase != phase)
            continue;
        // Moved out for the call (the list may grow while it runs, which moves its storage) and
        // back after: a copy would cost an allocation for every hook that holds more than a
        // pointer, in every phase of every frame. A hook of a phase run again from within its
        // own call is out then, and is skipped by that inner run.
        std::function<void()> call = std::move(hooks_[i].call);
        if (!call)
            continue;
        call();
        hooks_[i].call = std::move(call);
    }
    --hookDepth_;
    if (hookDepth_ == 0 && hooksRemoved_) {
        std::erase_if(hooks_, [](const Hook& h) { return h.removed; });
        hooksRemoved_ = false;
    }
}

void World::ListAdd(Component::Loop loop, Component& c)
{
    if (c.loopIndex_[loop] >= 0)
        return;
    ComponentList& list = lists_[loop];
    c.loopIndex_[loop] = static_cast<int32_t>(list.items.size());
    list.items.push_back(&c);
}

void World::ListRemove(Component::Loop loop, Component& c)
{
    const int32_t index = c.loopIndex_[loop];
    if (index < 0)
        return;
    ComponentList& list = lists_[loop];
    list.items[static_cast<size_t>(index)] = nullptr;
    list.holes = true;
    c.loopIndex_[loop] = -1;
}

void World::CompactList(Component::Loop loop)
{
    ComponentList& list = lists_[loop];
    if (!list.holes)
        return;
    size_t out = 0;
    for (Component* c : list.items) {
        if (!c)
            continue;
        c->loopIndex_[loop] = static_cast<int32_t>(out);
        list.items[out++] = c;
    }
    list.items.resize(out);
    list.holes = false;
}

void World::RunList(Component::Loop loop)
{
    ComponentList& list = lists_[loop];
    // Components entering the list during the pass wait for the next one.
    const size_t count = list.items.size();
    switch (loop) {
    case Component::LoopPhysics:
        CallEach<&Component::PhysicsUpdate>(list.items, count);
        break;
    case Component::LoopFrame:
        CallEach<&Component::FrameUpdate>(list.items, count);
        break;
    case Component::LoopLate:
        CallEach<&Component::LateFrameUpdate>(list.items, count);
        break;
    case Component::LoopGui:
        CallEach<&Component::OnGuiDraw>(list.items, count);
        break;
    default:
        break;
    }
    CompactList(loop);
}

void World::RunStarts()
{
    ComponentList& list = lists_[Component::LoopStart];
    const int64_t frame = clock_.FrameCount();
    const size_t count = list.items.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list.items[i];
        // Enabled during this frame: starts on the next one.
        if (!c || c->startQueuedFrame_ >= frame)
            continue;
        ListRemove(Component::LoopStart, *c);
        c->started_ = true;
        Ref<Component> self(c);
        c->OnFirstFrame();
        if (self && c->enabledCalled_)
            EnterLoops(*c);
    }
    CompactList(Component::LoopStart);
}

void World::EnterLoops(Component& c)
{
    if (!c.enabledCalled_ || c.destroying_)
        return;
    if (!c.started_) {
        if (c.loopIndex_[Component::LoopStart] < 0) {
            c.startQueuedFrame_ = clock_.FrameCount();
            ListAdd(Component::LoopStart, c);
        }
        return;
    }
    for (int loop = Component::LoopPhysics; loop < Component::LoopCount; ++loop) {
        if (!(c.pruned_ & (1u << loop)))
            ListAdd(static_cast<Component::Loop>(loop), c);
    }
}

void World::LeaveLoops(Component& c)
{
    for (int loop = 0; loop < Component::LoopCount; ++loop)
        ListRemove(static_cast<Component::Loop>(loop), c);
}

// ---------------------------------------------------------------------------------------------
// Delayed calls

void World::EndInvoke(uint32_t slot, bool queued)
{
    InvokeEntry& e = invokes_[slot];
    if (!e.live)
        return;
    e.live = false;
    if (queued)
        ++staleInvokes_; // its entry in the queue is left behind
    if (Component* c = e.owner.Get(); c && c->pendingInvokes_ > 0)
        --c->pendingInvokes_;
    if (auto it = invokesOf_.find(e.ownerKey); it != invokesOf_.end()) {
        std::vector<uint32_t>& mine = it->second;
        if (e.ownerIndex < mine.size() && mine[e.ownerIndex] == slot) {
            mine[e.ownerIndex] = mine.back();
            invokes_[mine[e.ownerIndex]].ownerIndex = e.ownerIndex;
            mine.pop_back();
        }
        if (mine.empty()) {
            if (SpareInvokeEntries().size() < kSpareInvokeEntries)
                SpareInvokeEntries().push_back(invokesOf_.extract(it));
            else
                invokesOf_.erase(it);
        }
    }
    e.owner.Reset();
    e.call = nullptr;
    freeInvokes_.push_back(slot);
}

void World::QueueInvoke(uint32_t slot)
{
    InvokeEntry& e = invokes_[slot];
    e.seq = nextInvokeSeq_++;
    invokeQueue_.push_back({e.due, e.seq, slot});
    std::push_heap(invokeQueue_.begin(), invokeQueue_.end(), LaterDestroy);
}

void World::AddInvoke(Component& c, std::string name, double seconds, double repeat, std::function<void()> call)
{
    if (c.destroying_)
        return;
    uint32_t slot;
    if (!freeInvokes_.empty()) {
        slot = freeInvokes_.back();
        freeInvokes_.pop_back();
    } else {
        slot = static_cast<uint32_t>(invokes_.size());
        invokes_.emplace_back();
    }
    InvokeEntry& e = invokes_[slot];
    e.owner = Ref<Component>(&c);
    e.ownerKey = &c;
    e.name = std::move(name);
    e.due = clock_.Time() + std::max(0.0, seconds);
    e.repeat = repeat;
    e.call = std::move(call);
    e.live = true;
    auto found = invokesOf_.find(&c);
    if (found == invokesOf_.end() && !SpareInvokeEntries().empty()) {
        InvokesOfMap::node_type entry = std::move(SpareInvokeEntries().back());
        SpareInvokeEntries().pop_back();
        entry.key() = &c;
        found = invokesOf_.insert(std::move(entry)).position;
    } else if (found == invokesOf_.end()) {
        found = invokesOf_.try_emplace(&c).first;
    }
    std::vector<uint32_t>& mine = found->second;
    e.ownerIndex = static_cast<uint32_t>(mine.size());
    mine.push_back(slot);
    ++c.pendingInvokes_;
    QueueInvoke(slot);
}

void World::CancelInvokes(const Component& c, std::string_view name, bool all)
{
    if (c.pendingInvokes_ == 0)
        return; // the common case when an object goes: nothing to look through
    auto it = invokesOf_.find(&c);
    if (it == invokesOf_.end())
        return;
    Kept<std::vector<uint32_t>> mine;
    mine->assign(it->second.begin(), it->second.end());
    for (uint32_t slot : *mine) {
        const InvokeEntry& e = invokes_[slot];
        if (e.live && e.owner.Get() == &c && (all || e.name == name))
            EndInvoke(slot, true);
    }
}

bool World::IsInvoking(const Component& c, std::string_view name, bool any) const
{
    if (c.pendingInvokes_ == 0)
        return false;
    auto it = invokesOf_.find(&c);
    if (it == invokesOf_.end())
        return false;
    for (uint32_t slot : it->second) {
        const InvokeEntry& e = invokes_[slot];
        if (e.live && e.owner.Get() == &c && (any || e.name == name))
            return true;
    }
    return false;
}

void World::RunInvokes()
{
    // The due calls are taken before any runs, earliest first: calls made from here on, and
    // repeats, wait for the next pass (a repeating call runs at most once per frame).
    const double now = clock_.Time();
    Kept<std::vector<InvokeQueued>> due;
    while (!invokeQueue_.empty() && invokeQueue_.front().due <= now + TimeTolerance) {
        std::pop_heap(invokeQueue_.begin(), invokeQueue_.end(), LaterDestroy);
        const InvokeQueued q = invokeQueue_.back();
        invokeQueue_.pop_back();
        if (invokes_[q.slot].live && invokes_[q.slot].seq == q.seq)
            due->push_back(q);
        else if (staleInvokes_ > 0)
            --staleInvokes_;
    }
    for (const InvokeQueued& q : *due) {
        InvokeEntry& e = invokes_[q.slot];
        if (!e.live || e.seq != q.seq)
            continue; // cancelled by an earlier call of this pass
        if (!e.owner) {
            EndInvoke(q.slot, false);
            continue;
        }
        // Copies: the call may add invokes (the list may move, the slot be taken again) or
        // destroy the owner. A call that ends here gives its function up rather than a copy.
        const Ref<Component> owner = e.owner;
        std::function<void()> call;
        Kept<std::string> name;
        if (!e.call)
            name->assign(e.name);
        if (e.repeat > 0.0) {
            call = e.call;
            e.due += e.repeat;
            QueueInvoke(q.slot);
        } else {
            call = std::move(e.call);
            EndInvoke(q.slot, false);
        }
        if (call)
            call();
        else if (Component* c = owner.Get(); c && !c->ReceiveMessage(*name))
            Log::Error("Invoke \"{}\" has no receiver on \"{}\"", *name, c->name());
    }
    // Entries of cancelled calls are dropped once they are most of the queue.
    if (staleInvokes_ >= 64 && staleInvokes_ * 2 >= invokeQueue_.size()) {
        std::erase_if(invokeQueue_, [this](const InvokeQueued& q) {
            return !invokes_[q.slot].live || invokes_[q.slot].seq != q.seq;
        });
        std::make_heap(invokeQueue_.begin(), invokeQueue_.end(), LaterDestroy);
        staleInvokes_ = 0;
    }
}

// ---------------------------------------------------------------------------------------------
// Objects and components

GameObject* World::NewObject(std::string name)
{
    auto go = std::unique_ptr<GameObject>(new GameObject(this, std::move(name)));
    GameObject* raw = go.get();
    if (!freeObjects_.empty()) {
        raw->storeIndex_ = freeObjects_.back();
        freeObjects_.pop_back();
        objects_[raw->storeIndex_] = std::move(go);
    } else {
        raw->storeIndex_ = objects_.size();
        objects_.push_back(std::move(go));
    }
    auto transform = std::make_unique<Transform>();
    Transform* t = transform.get();
    t->gameObject_ = raw;
    t->pruned_ = 0xFF; // a Transform takes part in no per-frame call-back
    t->started_ = true;
    raw->transform_ = t;
    raw->components_.push_back(std::move(transform));
    RegisterComponent(*t);
    return raw;
}

GameObject* World::CreateObject(std::string name, Transform* parent)
{
    if (parent && parent->gameObject()->world() != this) {
        Log::Error("\"{}\" not created: its parent belongs to another world", name);
        return nullptr;
    }
    GameObject* go = NewObject(std::move(name));
    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.PushBack(go->transform_);
        go->transform_->MarkChanged();
        go->scene_ = parent->gameObject()->scene();
    } else {
        if (!activeScene_)
            activeScene_ = CreateScene(-1, "Untitled"), activeScene_->loaded_ = true;
        AddRoot(*activeScene_, *go);
    }
    UpdateActiveInHierarchy(*go);
    return go;
}

GameObject* World::CreateObjectInScene(std::string name, Scene* scene)
{
    if (!SceneOwnedHere(scene)) {
        Log::Error("\"{}\" not created: the scene is not of this world", name);
        return nullptr;
    }
    GameObject* go = NewObject(std::move(name));
    AddRoot(*scene, *go);
    UpdateActiveInHierarchy(*go);
    return go;
}

void World::AttachComponent(GameObject& go, std::unique_ptr<Component> component, ComponentCloner cloner)
{
    Component& c = *component;
    c.gameObject_ = &go;
    if (cloner)
        c.cloner_ = cloner;
    go.components_.push_back(std::move(component));
    ++go.componentsRevision_;
    RegisterComponent(c);
    if (!go.activeInHierarchy_)
        return;
    if (constructionDepth_ > 0) {
        constructed_.emplace_back(&go);
        return;
    }
    ActivateComponent(c);
}

void World::ActivateComponent(Component& c)
{
    GameObject& go = *c.gameObject_;
    if (!go.activeInHierarchy_ || c.destroying_)
        return;
    Ref<Component> self(&c);
    if (!c.created_) {
        c.created_ = true;
        c.OnCreated();
        if (!self || !go.activeInHierarchy_)
            return;
    }
    if (c.enabled_ && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        c.OnEnabled();
        if (self && c.enabledCalled_)
            EnterLoops(c);
    }
}

void World::ActivateComponents(GameObject& go)
{
    if (constructionDepth_ > 0) {
        constructed_.emplace_back(&go);
        return;
    }
    ShortList<Ref<Component>, 8> components;
    for (const auto& c : go.components_)
        components.emplace_back(c.get());
    Ref<GameObject> self(&go);
    for (const Ref<Component>& r : components) {
        if (!self || !go.activeInHierarchy_)
            return;
        if (Component* c = r.Get())
            ActivateComponent(*c);
    }
}

void World::DeactivateComponents(GameObject& go)
{
    ShortList<Ref<Component>, 8> components;
    for (const auto& c : go.components_)
        components.emplace_back(c.get());
    for (const Ref<Component>& r : components) {
        Component* c = r.Get();
        if (!c || !c->enabledCalled_)
            continue;
        c->enabledCalled_ = false;
        LeaveLoops(*c);
        c->OnDisabled();
    }
    // A routine belongs to its component and ends when the object is deactivated.
    for (const Ref<Component>& r : components) {
        if (Component* c = r.Get(); c && c->hasRoutines_)
            routines_.StopAll(c);
    }
}

void World::CollectSubtree(GameObject& go, std::vector<Ref<GameObject>>& out) const
{
    out.emplace_back(&go);
    const auto& children = go.transform_->children_;
    for (size_t i = 0; i < children.RawSize(); ++i) {
        if (Transform* child = children.Raw(i))
            CollectSubtree(*child->gameObject_, out);
    }
}

void World::UpdateActiveInHierarchy(GameObject& root)
{
    // The tree on the stack: the game sets the same flags again frame after frame.
    ShortList<Ref<GameObject>, 16> tree;
    const auto collect = [&tree](const auto& self, GameObject& g) -> void {
        tree.emplace_back(&g);
        const auto& children = g.transform_->children_;
        for (size_t i = 0; i < children.RawSize(); ++i) {
            if (Transform* child = children.Raw(i))
                self(self, *child->gameObject_);
        }
    };
    collect(collect, root);
    // Flags first (parents before children), then the call-backs, so that every call-back sees
    // the final state of the whole tree.
    ShortList<std::pair<Ref<GameObject>, bool>, 16> changes;
    for (const Ref<GameObject>& r : tree) {
        GameObject& go = *r.Get();
        const Transform* parent = go.transform_->parent_;
        const bool parentActive = parent ? parent->gameObject_->activeInHierarchy_ : (go.scene_ && go.scene_->loaded_);
        const bool now = go.activeSelf_ && parentActive && !go.destroying_;
        if (now != go.activeInHierarchy_) {
            go.activeInHierarchy_ = now;
            changes.emplace_back(r, now);
        }
    }
    for (const auto& [r, active] : changes) {
        GameObject* go = r.Get();
        if (!go || go->activeInHierarchy_ != active)
            continue;
        if (active)
            ActivateComponents(*go);
        else
            DeactivateComponents(*go);
    }
}

void World::Destroy(Object* object, double delay)
{
    if (!object)
        return;
    // Objects are the common case: GameObject is final, so its type is told without a cast, and
    // from the object's first cache line only (a battle destroys objects long out of the cache).
    if (typeid(*object) != typeid(GameObject)) {
        if (dynamic_cast<Transform*>(object)) {
            Log::Error("a Transform cannot be destroyed: destroy its object");
            return;
        }
        if (dynamic_cast<Scene*>(object)) {
            Log::Error("a scene is unloaded, not destroyed");
            return;
        }
    }
    if (!(delay > 0.0)) {
        destroyAtEnd_.emplace_back(object);
        return;
    }
    destroyLater_.push_back({clock_.Time() + delay, destroySeq_++, Ref<Object>(object)});
    std::push_heap(destroyLater_.begin(), destroyLater_.end(), LaterDestroy);
}

void World::DestroyImmediate(Object* object)
{
    if (!object)
        return;
    if (typeid(*object) == typeid(GameObject)) {
        auto* go = static_cast<GameObject*>(object);
        if (go->world_ == this)
            DestroyObjectNow(*go);
        return;
    }
    if (dynamic_cast<Transform*>(object)) {
        Log::Error("a Transform cannot be destroyed: destroy its object");
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->world_ == this)
            DestroyObjectNow(*go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->world() == this)
            DestroyComponentNow(*c);
    } else if (dynamic_cast<Scene*>(object)) {
        Log::Error("a scene is unloaded, not destroyed");
    }
}

void World::RunDeferredDestroys()
{
    // Taken before any goes: what their call-backs destroy goes at the end of the next frame.
    // The delayed ones that are due come first, earliest first, then this frame's in call order.
    const double now = clock_.Time();
    std::vector<Ref<Object>> due;
    while (!destroyLater_.empty() && destroyLater_.front().due <= now + TimeTolerance) {
        std::pop_heap(destroyLater_.begin(), destroyLater_.end(), LaterDestroy);
        due.push_back(destroyLater_.back().object);
        destroyLater_.pop_back();
    }
    if (due.empty())
        due.swap(destroyAtEnd_);
    else
        due.insert(due.end(), destroyAtEnd_.begin(), destroyAtEnd_.end());
    destroyAtEnd_.clear();
    // A battle destroys objects made at any time, spread over a large heap: each one's memory is
    // asked for a few destroys ahead, so that its cache misses overlap with the work on the
    // others and a destroy costs the same at any scale and in any order. First the object, then
    // (once it is there) what it points to: its transform, its components and the places in the
    // store and the type lists it leaves.
    const auto slotOf = [](detail::ObjectId id) -> const void* {
        return id.index < detail::g_objectSlots->size() ? &(*detail::g_objectSlots)[id.index] : nullptr;
    };
    const auto objectAt = [&](size_t i) -> const GameObject* {
        const Object* o = i < due.size() ? detail::ResolveObject(due[i].Id()) : nullptr;
        return o && typeid(*o) == typeid(GameObject) ? static_cast<const GameObject*>(o) : nullptr;
    };
    // Stages, each reading only what the one before asked for.
    constexpr size_t kStage = 4;
    constexpr int kStages = 5;
    const auto stage = [&](size_t i, int step) {
        if (i >= due.size())
            return;
        switch (step) {
        case 0:
            PrefetchLines(slotOf(due[i].Id()), 1);
            break;
        case 1:
            // The object, and the header of the block after it (freeing looks there).
            PrefetchLines(detail::ResolveObject(due[i].Id()), sizeof(GameObject) + 16);
            break;
        case 2:
            if (const GameObject* go = objectAt(i)) {
                PrefetchLines(go->components_.data(), 1);
                if (go->storeIndex_ < objects_.size())
                    Prefetch(&objects_[go->storeIndex_]);
            }
            break;
        case 3:
            if (const GameObject* go = objectAt(i)) {
                // The transform whole: leaving its parent or scene reads its place there.
                PrefetchLines(go->transform_, sizeof(Transform));
                for (const auto& c : go->components_) {
                    if (c.get() != go->transform_)
                        PrefetchLines(c.get(), sizeof(Component));
                }
            }
            break;
        case 4:
            if (const GameObject* go = objectAt(i)) {
                for (const auto& c : go->components_) {
                    PrefetchLines(slotOf(c->Id()), 1);
                    const auto bucket = static_cast<size_t>(c->typeBucket_);
                    if (c->typeBucket_ >= 0 && bucket < typeBuckets_.size()) {
                        const std::vector<Component*>& members = typeBuckets_[bucket].members;
                        if (c->typeIndex_ < members.size())
                            Prefetch(&members[c->typeIndex_]);
                    }
                }
            }
            break;
        default:
            break;
        }
    };
    // At pass j, stage s works on the destroy j - s * kStage; the destroy j - kStages * kStage
    // goes.
    constexpr size_t kLead = kStages * kStage;
    for (size_t j = 0; j < due.size() + kLead; ++j) {
        for (int s = 0; s < kStages; ++s) {
            const size_t back = static_cast<size_t>(s) * kStage;
            if (j >= back)
                stage(j - back, s);
        }
        if (j >= kLead)
            DestroyImmediate(due[j - kLead].Get());
    }
    // The list's block is kept for the next frame's destroys: freeing a large block makes the
    // allocator sweep its lists of small free blocks, the ones these destroys just filled, which
    // costs a cache miss for each.
    if (destroyAtEnd_.empty()) {
        due.clear();
        due.swap(destroyAtEnd_);
    }
}

void World::DestroyComponentNow(Component& c)
{
    if (c.destroying_)
        return;
    GameObject& go = *c.gameObject_;
    Ref<Component> self(&c);
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        LeaveLoops(c);
        c.OnDisabled();
        if (!self)
            return;
    }
    c.destroying_ = true;
    LeaveLoops(c);
    if (c.hasRoutines_)
        routines_.StopAll(&c);
    CancelInvokes(c, {}, true);
    if (c.created_) {
        c.OnDestroyed();
        if (!self)
            return;
    }
    auto it = std::find_if(go.components_.begin(), go.components_.end(),
                           [&c](const std::unique_ptr<Component>& p) { return p.get() == &c; });
    if (it != go.components_.end()) {
        UnregisterComponent(c);
        std::unique_ptr<Component> doomed = std::move(*it);
        go.components_.erase(it);
        ++go.componentsRevision_;
    }
}

void World::DestroyObjectNow(GameObject& go)
{
    if (go.destroying_)
        return;
    ShortList<Ref<GameObject>, 16> tree;
    const auto collect = [&tree](const auto& self, GameObject& g) -> void {
        tree.emplace_back(&g);
        const auto& children = g.transform_->children_;
        for (size_t i = 0; i < children.RawSize(); ++i) {
            if (Transform* child = children.Raw(i))
                self(self, *child->gameObject_);
        }
    };
    collect(collect, go);
    ShortList<Ref<GameObject>, 16> mine;
    for (const Ref<GameObject>& r : tree) {
        if (!r->destroying_) {
            r->destroying_ = true;
            mine.push_back(r);
        }
    }
    Ref<GameObject> self(&go);
    // Call-backs, parents before children: OnDisabled, then routines and delayed calls end,
    // then OnDestroyed.
    for (const Ref<GameObject>& r : mine) {
        if (GameObject* g = r.Get())
            DeactivateComponents(*g);
    }
    for (const Ref<GameObject>& r : mine) {
        GameObject* g = r.Get();
        if (!g)
            continue;
        g->activeInHierarchy_ = false;
        ShortList<Ref<Component>, 8> components;
        for (const auto& c : g->components_)
            components.emplace_back(c.get());
        for (const Ref<Component>& rc : components) {
            Component* c = rc.Get();
            if (!c || c->destroying_)
                continue;
            c->destroying_ = true;
            LeaveLoops(*c);
            if (c->hasRoutines_)
                routines_.StopAll(c);
            CancelInvokes(*c, {}, true);
            if (c->created_)
                c->OnDestroyed();
        }
    }
    if (!self)
        return; // a call-back destroyed the tree already
    RemoveFromParentOrScene(go);

    // Free children first; anything a call-back put under the tree gets its own call-backs.
    struct Freer
    {
        World& world;
        void Free(GameObject& g)
        {
            const std::vector<Transform*> children = g.transform_->children_.Dense();
            for (Transform* child : children) {
                GameObject& cg = *child->gameObject_;
                if (!cg.destroying_)
                    world.DestroyObjectNow(cg);
                else
                    Free(cg);
            }
            g.transform_->children_.Clear();
            world.ReleaseObject(g);
        }
    };
    Freer{*this}.Free(go);
}

void World::ReleaseObject(GameObject& g)
{
    const size_t index = g.storeIndex_;
    if (index >= objects_.size() || objects_[index].get() != &g)
        return;
    for (const auto& c : g.components_)
        UnregisterComponent(*c);
    std::unique_ptr<GameObject> doomed = std::move(objects_[index]);
    freeObjects_.push_back(index);
    // `doomed` frees the object and its components here.
}

void World::RemoveFromParentOrScene(GameObject& go)
{
    Transform* t = go.transform_;
    if (t->parent_) {
        // What it leaves may have held bodies that move with it.
        t->parent_->MarkChanged();
        t->parent_->children_.Remove(t);
        t->parent_ = nullptr;
        t->Touch();
    } else if (go.scene_) {
        go.scene_->roots_.Remove(&go);
    }
}

void World::AddRoot(Scene& scene, GameObject& go, int index)
{
    if (index < 0)
        scene.roots_.PushBack(&go);
    else
        scene.roots_.Insert(static_cast<size_t>(index), &go);
    SetSceneRecursive(go, &scene);
}

void World::SetSceneRecursive(GameObject& go, Scene* scene)
{
    go.scene_ = scene;
    const auto& children = go.transform_->children_;
    for (size_t i = 0; i < children.RawSize(); ++i) {
        if (Transform* child = children.Raw(i))
            SetSceneRecursive(*child->gameObject_, scene);
    }
}

World::ConstructionScope::ConstructionScope(World& world) : world_(world)
{
    ++world_.constructionDepth_;
}

World::ConstructionScope::~ConstructionScope()
{
    if (--world_.constructionDepth_ > 0)
        return;
    std::vector<Ref<GameObject>> built;
    built.swap(world_.constructed_);
    for (const Ref<GameObject>& r : built) {
        if (GameObject* go = r.Get(); go && go->activeInHierarchy_)
            world_.ActivateComponents(*go);
    }
}

GameObject* World::CloneTree(const GameObject& original, Transform* parent)
{
    // Taken before the copy is placed: a copy placed under its own original is not copied again.
    const std::vector<Transform*> children = original.transform_->children_.Dense();
    GameObject* go = NewObject(original.name_);
    go->tag_ = original.tag_;
    go->layer_ = original.layer_;
    go->activeSelf_ = original.activeSelf_;
    const Transform& ot = *original.transform_;
    Transform& t = *go->transform_;
    t.localPosition_ = ot.localPosition_;
    t.localRotation_ = ot.localRotation_;
    t.localScale_ = ot.localScale_;
    t.Touch();
    if (parent) {
        t.parent_ = parent;
        parent->children_.PushBack(&t);
        t.MarkChanged();
        go->scene_ = parent->gameObject_->scene_;
    } else {
        if (!activeScene_)
            activeScene_ = CreateScene(-1, "Untitled"), activeScene_->loaded_ = true;
        AddRoot(*activeScene_, *go);
    }
    for (size_t i = 1; i < original.components_.size(); ++i) {
        const Component& c = *original.components_[i];
        if (c.destroying_)
            continue;
        if (!c.cloner_) {
            Log::Warning("Instantiate: a component of \"{}\" cannot be copied and is left out", original.name_);
            continue;
        }
        std::unique_ptr<Component> copy = c.cloner_(c);
        if (copy)
            AttachComponent(*go, std::move(copy), c.cloner_);
    }
    for (const Transform* child : children) {
        if (!child->gameObject_->destroying_)
            CloneTree(*child->gameObject_, &t);
    }
    return go;
}

GameObject* World::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays)
{
    if (ParentOfOtherWorld(parent, *this))
        return nullptr;
    GameObject* copy;
    {
        ConstructionScope scope(*this);
        copy = CloneTree(original, parent);
        // Without a parent the copy stands where the original stands in the world.
        if (!parent || worldPositionStays) {
            copy->transform_->position(original.transform_->position());
            copy->transform_->rotation(original.transform_->rotation());
        }
        UpdateActiveInHierarchy(*copy);
    }
    return copy;
}

GameObject* World::Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                               Transform* parent)
{
    if (ParentOfOtherWorld(parent, *this))
        return nullptr;
    GameObject* copy;
    {
        ConstructionScope scope(*this);
        copy = CloneTree(original, parent);
        copy->transform_->SetPositionAndRotation(position, rotation);
        UpdateActiveInHierarchy(*copy);
    }
    return copy;
}

// ---------------------------------------------------------------------------------------------
// Scenes

bool World::SceneOwnedHere(const Scene* scene) const
{
    if (!scene)
        return false;
    return std::any_of(scenes_.begin(), scenes_.end(), [scene](const auto& s) { return s.get() == scene; });
}

Scene* World::CreateScene(int buildIndex, std::string name)
{
    scenes_.push_back(std::unique_ptr<Scene>(new Scene(this, buildIndex, std::move(name))));
    scenes_.back()->order_ = nextSceneOrder_++;
    return scenes_.back().get();
}

void World::SetSceneLoaded(Scene* scene, bool loaded)
{
    if (!SceneOwnedHere(scene) || scene->persistent_ || scene->loaded_ == loaded)
        return;
    scene->loaded_ = loaded;
    const std::vector<GameObject*> roots = scene->roots_.Dense();
    std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
    for (const Ref<GameObject>& r : refs) {
        if (GameObject* go = r.Get())
            UpdateActiveInHierarchy(*go);
    }
    if (!loaded && activeScene_ == scene)
        activeScene_ = nullptr;
}

bool World::SetActiveScene(Scene* scene)
{
    if (!SceneOwnedHere(scene) || !scene->loaded_ || scene->persistent_) {
        Log::Error("SetActiveScene refused: the scene is not loaded in this world");
        return false;
    }
    activeScene_ = scene;
    return true;
}

bool World::MoveObjectToScene(GameObject* root, Scene* scene)
{
    if (!root || root->world_ != this || !SceneOwnedHere(scene) || root->destroying_) {
        Log::Error("MoveObjectToScene refused");
        return false;
    }
    if (root->transform_->parent_) {
        Log::Error("MoveObjectToScene refused: \"{}\" is not a root object", root->name_);
        return false;
    }
    if (root->scene_ == scene)
        return true;
    RemoveFromParentOrScene(*root);
    AddRoot(*scene, *root);
    UpdateActiveInHierarchy(*root);
    return true;
}

void World::KeepAcrossLoads(GameObject* object)
{
    if (!object || object->world_ != this)
        return;
    GameObject* root = object->transform_->root()->gameObject_;
    MoveObjectToScene(root, persistentScene_);
}

void World::UnloadScene(Scene* scene)
{
    if (!SceneOwnedHere(scene) || scene->persistent_)
        return;
    Ref<Scene> alive(scene);
    for (size_t guard = 0; guard < 8 && !scene->roots_.Empty(); ++guard) {
        const std::vector<GameObject*> roots = scene->roots_.Dense();
        std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
        for (const Ref<GameObject>& r : refs) {
            if (GameObject* go = r.Get())
                DestroyObjectNow(*go);
        }
        if (!alive)
            return;
    }
    // Whatever call-backs put into the scene while it was torn down goes without call-backs.
    for (GameObject* go : std::vector<GameObject*>(scene->roots_.Dense())) {
        go->destroying_ = true;
        RemoveFromParentOrScene(*go);
        ReleaseObject(*go);
    }
    if (activeScene_ == scene)
        activeScene_ = nullptr;
    std::erase_if(scenes_, [scene](const auto& s) { return s.get() == scene; });
    if (!activeScene_ && !tearingDown_) {
        for (const auto& s : scenes_) {
            if (s->loaded_ && !s->persistent_) {
                activeScene_ = s.get();
                break;
            }
        }
    }
}

void World::ReplaceLoadedScenes(Scene* next)
{
    if (!SceneOwnedHere(next) || next->persistent_) {
        Log::Error("ReplaceLoadedScenes refused: the scene is not of this world");
        return;
    }
    Ref<Scene> alive(next);
    std::vector<Ref<Scene>> others;
    for (const auto& s : scenes_) {
        if (s.get() != next && !s->persistent_)
            others.emplace_back(s.get());
    }
    for (const Ref<Scene>& r : others) {
        if (Scene* s = r.Get())
            UnloadScene(s);
    }
    if (!alive)
        return;
    SetSceneLoaded(next, true);
    activeScene_ = next;
}

std::vector<Scene*> World::scenes() const
{
    std::vector<Scene*> all;
    for (const auto& s : scenes_)
        all.push_back(s.get());
    return all;
}

std::vector<Scene*> World::loadedScenes() const
{
    std::vector<Scene*> loaded;
    loadedScenes(loaded);
    return loaded;
}

void World::loadedScenes(std::vector<Scene*>& out) const
{
    out.clear();
    for (const auto& s : scenes_) {
        if (s->loaded_)
            out.push_back(s.get());
    }
}

Scene* World::GetSceneByBuildIndex(int buildIndex) const
{
    Scene* any = nullptr;
    for (const auto& s : scenes_) {
        if (s->buildIndex_ != buildIndex || s->persistent_)
            continue;
        if (s->loaded_)
            return s.get();
        if (!any)
            any = s.get();
    }
    return any;
}

Scene* World::GetSceneByName(std::string_view name) const
{
    for (const auto& s : scenes_) {
        if (s->name_ == name)
            return s.get();
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Finding

namespace {

bool VisitTree(GameObject& go, const std::function<bool(GameObject&)>& visit, bool includeInactive)
{
    if (!includeInactive && !go.activeInHierarchy())
        return true;
    if (!visit(go))
        return false;
    // Children by index: a visitor must not change the tree, but an index stays safe if it does.
    Transform* t = go.transform();
    for (size_t i = 0; i < t->children().size(); ++i) {
        if (!VisitTree(*t->children()[i]->gameObject(), visit, includeInactive))
            return false;
    }
    return true;
}

} // namespace

void World::ForEachObject(const std::function<bool(GameObject&)>& visit, bool includeInactive) const
{
    // The scenes in creation order, the objects kept across loads last.
    std::vector<const Scene*> order;
    for (const auto& s : scenes_) {
        if (s->loaded_ && !s->persistent_)
            order.push_back(s.get());
    }
    order.push_back(persistentScene_);
    for (const Scene* s : order) {
        for (size_t i = 0; i < s->roots_.RawSize(); ++i) {
            GameObject* root = s->roots_.Raw(i);
            if (!root || root->destroying_)
                continue;
            GameObject& go = *root;
            if (!VisitTree(go, visit, includeInactive))
                return;
        }
    }
}

uint32_t detail::NextTypeQueryId()
{
    static uint32_t next = 0;
    return next++;
}

void World::RegisterComponent(Component& c)
{
    if (registryStale_ || c.typeBucket_ >= 0)
        return;
    const auto [it, added] =
        bucketOfType_.try_emplace(std::type_index(typeid(c)), static_cast<uint32_t>(typeBuckets_.size()));
    if (added)
        typeBuckets_.emplace_back();
    TypeBucket& b = typeBuckets_[it->second];
    if (b.live == 0)
        ++bucketRevivals_;
    ++b.live;
    c.typeBucket_ = static_cast<int32_t>(it->second);
    while (!b.holes.empty()) {
        const uint32_t hole = b.holes.back();
        b.holes.pop_back();
        if (hole < b.members.size() && !b.members[hole]) {
            c.typeIndex_ = hole;
            b.members[hole] = &c;
            return;
        }
    }
    c.typeIndex_ = static_cast<uint32_t>(b.members.size());
    b.members.push_back(&c);
}

void World::UnregisterComponent(Component& c)
{
    if (c.typeBucket_ < 0)
        return;
    const auto bucket = static_cast<size_t>(c.typeBucket_);
    c.typeBucket_ = -1;
    if (registryStale_ || bucket >= typeBuckets_.size())
        return;
    TypeBucket& b = typeBuckets_[bucket];
    const uint32_t index = c.typeIndex_;
    if (index >= b.members.size() || b.members[index] != &c)
        return;
    b.members[index] = nullptr;
    if (--b.live == 0) {
        b.members.clear();
        b.holes.clear();
    } else if (index + 1 == b.members.size()) {
        while (!b.members.back())
            b.members.pop_back();
    } else {
        b.holes.push_back(index);
        if (b.holes.size() > 2 * b.members.size()) { // mostly places dropped since: listed afresh
            b.holes.clear();
            for (size_t i = 0; i < b.members.size(); ++i) {
                if (!b.members[i])
                    b.holes.push_back(static_cast<uint32_t>(i));
            }
        }
    }
}

const World::TypeQuery& World::QueryFor(uint32_t query, IsAFn isA) const
{
    if (query >= typeQueries_.size())
        typeQueries_.resize(query + 1);
    TypeQuery& q = typeQueries_[query];
    const auto classify = [&](uint32_t bucket) {
        const TypeBucket& b = typeBuckets_[bucket];
        if (b.live == 0)
            q.undecided.push_back(bucket);
        else if (isA(b.First())) // one instance tells for its whole type
            q.matching.push_back(bucket);
    };
    if (q.revivalsSeen != bucketRevivals_) {
        q.revivalsSeen = bucketRevivals_;
        // The list is made again in kept room: buckets revive whenever a kind of object comes
        // back into play (an effect, a zombie's part), and every query looks again.
        Kept<std::vector<uint32_t>> undecided;
        undecided->swap(q.undecided);
        for (uint32_t bucket : *undecided)
            classify(bucket);
    }
    if (q.bucketsSeen < typeBuckets_.size()) {
        ++lookupStats_.typeRefreshes;
        for (size_t b = q.bucketsSeen; b < typeBuckets_.size(); ++b)
            classify(static_cast<uint32_t>(b));
        q.bucketsSeen = typeBuckets_.size();
    }
    return q;
}

bool World::Findable(const Component& c, bool includeInactive) const
{
    const GameObject& go = *c.gameObject_;
    if (c.destroying_ || !go.scene_ || !go.scene_->loaded_ || (!includeInactive && !go.activeInHierarchy_))
        return false;
    const Transform* t = go.transform_;
    while (t->parent_)
        t = t->parent_;
    return !t->gameObject_->destroying_; // a tree being destroyed is out of the search
}

namespace {

// The place of an object in the search order: its scene, then its place among the siblings at
// each level from the root down; a shorter key that is a prefix (an ancestor) comes first. The
// key is appended to `keys`, where the keys of one search lie end to end.
void AppendOrderKey(const GameObject& go, uint64_t sceneOrder, std::vector<uint64_t>& keys)
{
    const size_t start = keys.size();
    for (const Transform* t = go.transform(); t; t = t->parent())
        keys.push_back(detail::SiblingSlot(const_cast<Transform*>(t)));
    keys.push_back(sceneOrder);
    std::reverse(keys.begin() + static_cast<std::ptrdiff_t>(start), keys.end());
}

// A search's candidates and their keys, kept from search to search (one set a thread; a search
// calls nothing that searches again) so that a search allocates only the list it answers.
struct SearchScratch
{
    struct Entry
    {
        size_t keyStart;
        size_t keyLength;
        size_t index;
        Component* component;
    };
    std::vector<Entry> entries;
    std::vector<uint64_t> keys;
};

SearchScratch& Scratch()
{
    thread_local SearchScratch scratch;
    return scratch;
}

// Compares the keys at [a, a + aLength) and [b, b + bLength): below zero when a comes first.
int CompareKeys(const uint64_t* a, size_t aLength, const uint64_t* b, size_t bLength)
{
    if (std::lexicographical_compare(a, a + aLength, b, b + bLength))
        return -1;
    return std::lexicographical_compare(b, b + bLength, a, a + aLength) ? 1 : 0;
}

} // namespace

Component* World::FindFirstOfType(uint32_t query, IsAFn isA, bool includeInactive, AcceptFn accept,
                                  const void* context) const
{
    ++lookupStats_.lookups;
    if (registryStale_)
        return SearchFirstOfType(isA, includeInactive, accept, context);
    const TypeQuery& q = QueryFor(query, isA);
    Component* best = nullptr;
    // Where a live component stands among its object's live components.
    const auto indexOnObject = [](const Component& c) {
        size_t index = 0;
        for (const auto& other : c.gameObject_->components_) {
            if (other.get() == &c)
                break;
            if (!other->destroying_)
                ++index;
        }
        return index;
    };
    // The best key first in the scratch list, the candidate's after it.
    std::vector<uint64_t>& keys = Scratch().keys;
    keys.clear();
    size_t bestLength = 0;
    for (uint32_t bucket : q.matching) {
        for (Component* c : typeBuckets_[bucket].members) {
            if (!c || !Findable(*c, includeInactive) || (accept && !accept(*c, context)))
                continue;
            if (!best) {
                best = c;
                continue;
            }
            if (bestLength == 0) {
                AppendOrderKey(*best->gameObject_, best->gameObject_->scene_->order_, keys);
                bestLength = keys.size();
            }
            if (c->gameObject_ == best->gameObject_) {
                if (indexOnObject(*c) < indexOnObject(*best))
                    best = c;
                continue;
            }
            keys.resize(bestLength);
            AppendOrderKey(*c->gameObject_, c->gameObject_->scene_->order_, keys);
            const size_t length = keys.size() - bestLength;
            if (CompareKeys(keys.data() + bestLength, length, keys.data(), bestLength) < 0) {
                best = c;
                std::copy(keys.begin() + static_cast<std::ptrdiff_t>(bestLength), keys.end(), keys.begin());
                bestLength = length;
            }
            keys.resize(bestLength);
        }
    }
    return best;
}

std::vector<Component*> World::FindAllOfType(uint32_t query, IsAFn isA, bool includeInactive) const
{
    ++lookupStats_.lookups;
    std::vector<Component*> found;
    if (registryStale_) {
        ++lookupStats_.fallbackSearches;
        ForEachObject(
            [&](GameObject& go) {
                for (const auto& c : go.components_) {
                    if (!c->destroying_ && isA(c.get()))
                        found.push_back(c.get());
                }
                return true;
            },
            includeInactive);
        return found;
    }
    SearchScratch& scratch = Scratch();
    // Where a live component stands among its object's live components.
    const auto indexOnObject = [](const Component& c) {
        size_t index = 0;
        for (const auto& other : c.gameObject_->components_) {
            if (other.get() == &c)
                break;
            if (!other->destroying_)
                ++index;
        }
        return index;
    };
    std::vector<SearchScratch::Entry>& entries = scratch.entries;
    std::vector<uint64_t>& keys = scratch.keys;
    entries.clear();
    keys.clear();
    for (uint32_t bucket : QueryFor(query, isA).matching) {
        for (Component* c : typeBuckets_[bucket].members) {
            if (!c || !Findable(*c, includeInactive))
                continue;
            SearchScratch::Entry& e = entries.emplace_back();
            e.keyStart = keys.size();
            AppendOrderKey(*c->gameObject_, c->gameObject_->scene_->order_, keys);
            e.keyLength = keys.size() - e.keyStart;
            e.index = indexOnObject(*c);
            e.component = c;
        }
    }
    std::sort(entries.begin(), entries.end(), [&keys](const SearchScratch::Entry& a, const SearchScratch::Entry& b) {
        const int order = CompareKeys(keys.data() + a.keyStart, a.keyLength, keys.data() + b.keyStart, b.keyLength);
        return order != 0 ? order < 0 : a.index < b.index;
    });
    found.reserve(entries.size());
    for (const SearchScratch::Entry& e : entries)
        found.push_back(e.component);
    return found;
}

Component* World::SearchFirstOfType(IsAFn isA, bool includeInactive, AcceptFn accept, const void* context) const
{
    ++lookupStats_.fallbackSearches;
    Component* found = nullptr;
    ForEachObject(
        [&](GameObject& go) {
            for (const auto& c : go.components_) {
                if (!c->destroying_ && isA(c.get()) && (!accept || accept(*c, context))) {
                    found = c.get();
                    return false;
                }
            }
            return true;
        },
        includeInactive);
    return found;
}

GameObject* World::FindObject(std::string_view nameOrPath) const
{
    if (nameOrPath.empty())
        return nullptr;
    GameObject* found = nullptr;
    if (nameOrPath.find('/') == std::string_view::npos) {
        ForEachObject([&](GameObject& go) {
            if (go.name() == nameOrPath && !go.destroying_)
                found = &go;
            return found == nullptr;
        });
        return found;
    }
    // "/A/B": A must be a root; "A/B": A may be anywhere.
    std::string_view path = nameOrPath;
    const bool fromRoot = path.front() == '/';
    if (fromRoot)
        path.remove_prefix(1);
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    ForEachObject([&](GameObject& go) {
        if ((fromRoot && go.transform()->parent()) || go.name() != rootName)
            return true;
        GameObject* candidate = &go;
        if (!rest.empty()) {
            Transform* t = go.transform()->Find(rest);
            candidate = t ? t->gameObject() : nullptr;
        }
        if (candidate && candidate->activeInHierarchy())
            found = candidate;
        return found == nullptr;
    });
    return found;
}

// ---------------------------------------------------------------------------------------------
// Application events

void World::ForEachLiveComponent(const std::function<void(Component&)>& call)
{
    std::vector<Ref<Component>> live;
    for (const auto& s : scenes_) {
        for (GameObject* root : s->roots_.Dense()) {
            std::vector<Ref<GameObject>> tree;
            CollectSubtree(*root, tree);
            for (const Ref<GameObject>& r : tree) {
                for (const auto& c : r->components_) {
                    if (c->created_ && !c->destroying_)
                        live.emplace_back(c.get());
                }
            }
        }
    }
    for (const Ref<Component>& r : live) {
        if (Component* c = r.Get(); c && !c->destroying_)
            call(*c);
    }
}

void World::SendAppPause(bool paused)
{
    ForEachLiveComponent([paused](Component& c) { c.OnAppPause(paused); });
}

void World::SendAppFocus(bool focused)
{
    ForEachLiveComponent([focused](Component& c) { c.OnAppFocus(focused); });
}

void World::SendAppQuit()
{
    quitRequested_ = true;
    if (quitDelivered_)
        return;
    quitDelivered_ = true;
    ForEachLiveComponent([](Component& c) { c.OnAppQuit(); });
}

void World::Quit()
{
    SendAppQuit();
}

// ---------------------------------------------------------------------------------------------
// Free helpers

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays)
{
    return original.world()->Instantiate(original, parent, worldPositionStays);
}

GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent)
{
    return original.world()->Instantiate(original, position, rotation, parent);
}

void DontDestroyOnLoad(GameObject* object)
{
    if (object)
        object->world()->KeepAcrossLoads(object);
}

} // namespace engine
