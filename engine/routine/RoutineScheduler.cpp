#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"

namespace engine {

struct RoutineScheduler::Task
{
    uint64_t id = 0;
    const void* owner = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> leaf; // the innermost routine, suspended on `kind`
    detail::WaitKind kind = detail::WaitKind::None;
    uint64_t epoch = 0; // pass (or start) in which the wait was made
    double until = 0.0; // for timed waits
    std::function<bool()> predicate;
    const IAsyncOperation* op = nullptr;
    std::shared_ptr<const IAsyncOperation> keepAlive;
    RoutineHandle other;
    int running = 0;
    bool stopRequested = false;
    bool dead = false;
};

namespace {

struct RunningContext
{
    RoutineScheduler* scheduler = nullptr;
    void* task = nullptr;
};

thread_local RunningContext t_running;

// Waits are often given in float seconds (0.05f is 0.0500000007): a wait that is due but for
// such rounding is due.
constexpr double TimeTolerance = 1e-6;

} // namespace

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept
{
    if (auto next = h.promise().continuation)
        return next;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() const noexcept
{
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("routine ended by an exception: {}", e.what());
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
}

RoutineScheduler* RoutineScheduler::Running()
{
    return t_running.scheduler;
}

bool detail::RegisterWait(std::coroutine_handle<> h, const WaitSpec& spec)
{
    RoutineScheduler* scheduler = t_running.scheduler;
    auto* task = static_cast<RoutineScheduler::Task*>(t_running.task);
    if (!scheduler || !task) {
        Log::Error("a routine wait was awaited outside a started routine; it does not wait");
        return false;
    }
    task->leaf = h;
    task->kind = spec.kind;
    task->epoch = scheduler->epoch_;
    if (spec.predicate)
        task->predicate = *spec.predicate;
    task->op = spec.op;
    if (spec.keepAlive)
        task->keepAlive = *spec.keepAlive;
    task->other = spec.other;
    if (spec.kind == WaitKind::ScaledSeconds)
        task->until = scheduler->clock_.Time() + spec.seconds;
    else if (spec.kind == WaitKind::RealSeconds)
        task->until = scheduler->clock_.RealtimeSinceStartup() + spec.seconds;
    return true;
}

bool WaitForRoutine::await_ready() const
{
    RoutineScheduler* scheduler = RoutineScheduler::Running();
    return !scheduler || !scheduler->IsRunning(other);
}

RoutineScheduler::RoutineScheduler(const FrameClock& clock) : clock_(clock) {}

RoutineScheduler::~RoutineScheduler()
{
    ++passDepth_; // nothing is compacted away while the frames are destroyed
    for (size_t i = 0; i < tasks_.size(); ++i)
        Finish(*tasks_[i]);
}

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner)
{
    Routine::Handle root = routine.Release();
    if (!root)
        return {};
    auto task = std::make_unique<Task>();
    task->id = nextId_++;
    task->owner = owner;
    task->root = root;
    Task& ref = *task;
    tasks_.push_back(std::move(task));
    live_.emplace(ref.id, &ref);
    const uint64_t id = ref.id;
    // A wait made while starting counts as made in the current pass.
    Resume(ref, root);
    return live_.count(id) ? RoutineHandle{id} : RoutineHandle{};
}

void RoutineScheduler::Resume(Task& task, std::coroutine_handle<> h)
{
    task.kind = detail::WaitKind::None;
    if (task.predicate)
        task.predicate = nullptr;
    if (task.keepAlive)
        task.keepAlive.reset();
    const RunningContext previous = t_running;
    t_running = {this, &task};
    ++task.running;
    ++passDepth_; // no compaction while a routine runs: the task must outlive this call
    h.resume();
    --task.running;
    t_running = previous;
    if (task.root.done() || task.stopRequested || task.kind == detail::WaitKind::None)
        Finish(task);
    --passDepth_;
    if (passDepth_ == 0 && needsCompact_)
        Compact();
}

void RoutineScheduler::Finish(Task& task)
{
    if (task.dead)
        return;
    task.dead = true;
    live_.erase(task.id);
    task.predicate = nullptr;
    task.keepAlive.reset();
    Routine::Handle root = std::exchange(task.root, {});
    needsCompact_ = true;
    if (root) {
        ++passDepth_;
        root.destroy(); // may run destructors of the routine's locals, which may stop others
        --passDepth_;
    }
}

bool RoutineScheduler::Stop(RoutineHandle handle)
{
    auto it = live_.find(handle.id);
    if (it == live_.end())
        return false;
    Task& task = *it->second;
    if (task.running > 0) {
        task.stopRequested = true; // ends when it next waits
        live_.erase(it);
        return true;
    }
    Finish(task);
    if (passDepth_ == 0)
        Compact();
    return true;
}

void RoutineScheduler::StopAll(const void* owner)
{
    std::vector<RoutineHandle> owned;
    for (const auto& [id, task] : live_) {
        if (task->owner == owner)
            owned.push_back(RoutineHandle{id});
    }
    // Ids grow with start order: stop oldest first, whatever the map's order.
    std::sort(owned.begin(), owned.end(), [](RoutineHandle a, RoutineHandle b) { return a.id < b.id; });
    for (RoutineHandle h : owned)
        Stop(h);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const
{
    return live_.count(handle.id) != 0;
}

size_t RoutineScheduler::CountOwnedBy(const void* owner) const
{
    size_t n = 0;
    for (const auto& [id, task] : live_)
        n += task->owner == owner ? 1 : 0;
    return n;
}

bool RoutineScheduler::Due(const Task& task, bool endOfFramePass) const
{
    if (task.dead || task.stopRequested || task.running > 0 || task.epoch >= epoch_)
        return false;
    using detail::WaitKind;
    if (endOfFramePass)
        return task.kind == WaitKind::EndOfFrame;
    switch (task.kind) {
    case WaitKind::NextFrame:
        return true;
    case WaitKind::ScaledSeconds:
        return clock_.Time() + TimeTolerance >= task.until;
    case WaitKind::RealSeconds:
        return clock_.RealtimeSinceStartup() + TimeTolerance >= task.until;
    case WaitKind::Predicate:
        return !task.predicate || task.predicate();
    case WaitKind::Async:
        return !task.op || task.op->isDone();
    case WaitKind::Routine:
        return !IsRunning(task.other);
    case WaitKind::EndOfFrame:
    case WaitKind::None:
        return false;
    }
    return false;
}

void RoutineScheduler::ResumeFramePhase()
{
    ++epoch_;
    ++passDepth_;
    // Routines started during the pass are behind `count` and wait for the next pass.
    const size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) {
        Task& task = *tasks_[i];
        if (Due(task, false))
            Resume(task, task.leaf);
    }
    --passDepth_;
    ++epoch_; // waits made during this pass are due from the next one
    if (passDepth_ == 0 && needsCompact_)
        Compact();
}

void RoutineScheduler::ResumeEndOfFramePhase()
{
    ++epoch_;
    ++passDepth_;
    const size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) {
        Task& task = *tasks_[i];
        if (Due(task, true))
            Resume(task, task.leaf);
    }
    --passDepth_;
    ++epoch_;
    if (passDepth_ == 0 && needsCompact_)
        Compact();
}

void RoutineScheduler::Compact()
{
    needsCompact_ = false;
    std::erase_if(tasks_, [](const std::unique_ptr<Task>& t) { return t->dead; });
}

} // namespace engine
