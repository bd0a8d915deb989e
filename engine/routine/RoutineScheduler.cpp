/*
 * Drives started coroutines from one suspension to the next. Start puts a routine in a slot, links
 * it to its owner and resumes it; when the routine awaits something, RegisterWait finds its task
 * through a thread-local context and Enqueue files a numbered wait in the matching queue. The two
 * phase functions take the due entries out of the queues and resume those that Waiter still
 * accepts. Entries are not removed when a routine ends: its wait number stops matching, and the
 * entry is skipped when its turn comes. Finish ends a routine and Release frees its slot, which
 * waits until no Resume of that task is on the stack.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"

namespace engine {

namespace {
// Cannot clash with a real slot, since slots stay below kMaxSlots (2^24).
constexpr uint32_t kNoSlot = ~0u;
} // namespace

struct RoutineScheduler::Task
{
    uint64_t id = 0; // 0: the slot is free
    const void* owner = nullptr;
    uint32_t slot = 0;
    uint32_t ownerPrev = kNoSlot; // neighbours in the owner's list
    uint32_t ownerNext = kNoSlot;
    bool listed = false; // counted as running and on its owner's list
    Routine::Handle root;
    std::coroutine_handle<> leaf; // the innermost routine, suspended on `kind`
    detail::WaitKind kind = detail::WaitKind::None;
    uint64_t wait = 0;  // number of the current wait (0: none)
    double until = 0.0; // for timed waits
    std::function<bool()> predicate;
    const IAsyncOperation* op = nullptr;
    std::shared_ptr<const IAsyncOperation> keepAlive;
    RoutineHandle other;
    // Depth of Resume calls now on the stack for this task. Above zero, Stop only marks the task
    // and the slot is not released.
    int running = 0;
    bool stopRequested = false;
    // Set once Finish has begun. It blocks a second Finish and makes Waiter refuse the task until
    // the slot is reset.
    bool dead = false;
};

namespace {

// What RegisterWait needs to find the task that is awaiting. The task is a void pointer because
// Task is private to the scheduler; RegisterWait is a friend and casts it back.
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
    // Returning the handle resumes the awaiting routine directly, without a nested resume call, so
    // long chains do not deepen the stack. With no continuation, control goes back to the resume
    // call in Resume, which then sees the root as done.
    if (auto next = h.promise().continuation)
        return next;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() const noexcept
{
    try {
        // Rethrows the exception in flight only to learn its type. It goes no further than the
        // log: the coroutine then reaches its final suspend point as if it had returned.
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
    // May be a routine awaited by the root, so passes resume the leaf and not the root.
    task->leaf = h;
    task->kind = spec.kind;
    if (spec.predicate)
        task->predicate = *spec.predicate;
    task->op = spec.op;
    if (spec.keepAlive)
        task->keepAlive = *spec.keepAlive;
    task->other = spec.other;
    // The wake time is fixed here on the clock of its kind: at scaled time 12.0, a wait of 0.5
    // gives 12.5. It must be set before Enqueue, which copies it into the heap entry.
    if (spec.kind == WaitKind::ScaledSeconds)
        task->until = scheduler->clock_.Time() + spec.seconds;
    else if (spec.kind == WaitKind::RealSeconds)
        task->until = scheduler->clock_.RealtimeSinceStartup() + spec.seconds;
    scheduler->Enqueue(*task);
    return true;
}

bool WaitForRoutine::await_ready() const
{
    RoutineScheduler* scheduler = RoutineScheduler::Running();
    // True means no suspension: an ended routine or an empty handle is not waited for.
    return !scheduler || !scheduler->IsRunning(other);
}

namespace {

bool Later(const auto& a, const auto& b)
{
    // Reversed on purpose: the standard heap functions keep the largest element in front, so
    // "later is smaller" puts the earliest wake there. Equal times fall back to the wait number:
    // of two waits until 2.0 numbered 5 and 7, number 5 comes out first.
    return a.until != b.until ? a.until > b.until : a.wait > b.wait;
}

} // namespace

RoutineScheduler::RoutineScheduler(const FrameClock& clock) : clock_(clock) {}

RoutineScheduler::~RoutineScheduler()
{
    // Destroying a routine's frame runs its locals' destructors, which may start others: those
    // are ended too.
    while (live_ > 0) {
        std::vector<std::pair<uint64_t, uint32_t>> left;
        for (const std::unique_ptr<Task>& task : slots_)
            if (task->listed)
                left.emplace_back(task->id, task->slot);
        // Ids carry the start number in their high bits, so this sorts by start order.
        std::sort(left.begin(), left.end());
        for (const auto& [id, slot] : left) {
            Task& task = *slots_[slot];
            // Ending an earlier routine may have ended this one or given its slot to a new one, so
            // the id is compared again.
            if (task.id == id && task.listed)
                Finish(task);
        }
    }
}

size_t RoutineScheduler::OwnerHome(const void* owner) const
{
    auto bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(owner));
    // Spreads pointers whose low bits are alike over the table. The mask below needs a non-empty
    // table with a power-of-two length.
    bits = (bits ^ (bits >> 29)) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(bits >> 17) & (owners_.size() - 1);
}

RoutineScheduler::OwnerEntry* RoutineScheduler::FindOwner(const void* owner) const
{
    if (owners_.empty())
        return nullptr;
    const size_t mask = owners_.size() - 1;
    // Ends at an unused entry, and there is one because AddOwner keeps the table at most half
    // full.
    for (size_t i = OwnerHome(owner);; i = (i + 1) & mask) {
        OwnerEntry& entry = owners_[i];
        if (!entry.used)
            return nullptr;
        if (entry.owner == owner)
            return &entry;
    }
}

RoutineScheduler::OwnerEntry& RoutineScheduler::AddOwner(const void* owner)
{
    if (OwnerEntry* found = FindOwner(owner))
        return *found;
    // With 64 entries the 32nd owner still fits (64 > 64 is false) and the 33rd doubles the table
    // to 128. Growing moves the entries, so pointers to them from before this call are no longer
    // valid.
    if ((ownerCount_ + 1) * 2 > owners_.size()) {
        std::vector<OwnerEntry> old(std::max<size_t>(64, owners_.size() * 2));
        old.swap(owners_);
        for (const OwnerEntry& entry : old) {
            if (!entry.used)
                continue;
            const size_t mask = owners_.size() - 1;
            size_t i = OwnerHome(entry.owner);
            while (owners_[i].used)
                i = (i + 1) & mask;
            owners_[i] = entry;
        }
    }
    const size_t mask = owners_.size() - 1;
    size_t i = OwnerHome(owner);
    while (owners_[i].used)
        i = (i + 1) & mask;
    owners_[i] = OwnerEntry{owner, kNoSlot, kNoSlot, 0, true};
    ++ownerCount_;
    return owners_[i];
}

void RoutineScheduler::RemoveOwner(OwnerEntry& entry)
{
    // Backward-shift deletion: the entries after the hole that would be found through it move
    // into it, so a search never stops early at a hole.
    const size_t mask = owners_.size() - 1;
    size_t hole = static_cast<size_t>(&entry - owners_.data());
    owners_[hole] = OwnerEntry{};
    for (size_t i = (hole + 1) & mask; owners_[i].used; i = (i + 1) & mask) {
        const size_t home = OwnerHome(owners_[i].owner);
        // Moves when its home is not in the (cyclic) range (hole, i].
        const bool stays = hole <= i ? (home > hole && home <= i) : (home > hole || home <= i);
        if (stays)
            continue;
        owners_[hole] = owners_[i];
        owners_[i] = OwnerEntry{};
        hole = i;
    }
    --ownerCount_;
}

void RoutineScheduler::Link(Task& task)
{
    OwnerEntry& entry = AddOwner(task.owner);
    task.ownerPrev = entry.tail;
    task.ownerNext = kNoSlot;
    if (entry.tail != kNoSlot)
        slots_[entry.tail]->ownerNext = task.slot;
    else
        entry.head = task.slot;
    entry.tail = task.slot;
    ++entry.count;
    task.listed = true;
    ++live_;
}

void RoutineScheduler::Unlist(Task& task)
{
    // Stop may already have unlisted a running routine that Finish ends later; without this check
    // live_ would be lowered twice.
    if (!task.listed)
        return;
    task.listed = false;
    --live_;
    OwnerEntry* entry = FindOwner(task.owner);
    if (!entry)
        return;
    if (task.ownerPrev != kNoSlot)
        slots_[task.ownerPrev]->ownerNext = task.ownerNext;
    else
        entry->head = task.ownerNext;
    if (task.ownerNext != kNoSlot)
        slots_[task.ownerNext]->ownerPrev = task.ownerPrev;
    else
        entry->tail = task.ownerPrev;
    task.ownerPrev = task.ownerNext = kNoSlot;
    // Comes last because RemoveOwner clears the entry and may shift others into its place.
    if (--entry->count == 0)
        RemoveOwner(*entry);
}

RoutineScheduler::Task* RoutineScheduler::LiveTask(RoutineHandle handle) const
{
    // The low 24 bits are the slot. The fifth routine started, in slot 2, has the id 5 * 2^24 + 2
    // = 83886082; once the slot is reused its task has another id and the old handle finds
    // nothing.
    const uint64_t slot = handle.id & (kMaxSlots - 1);
    if (handle.id == 0 || slot >= slots_.size())
        return nullptr;
    Task* task = slots_[slot].get();
    return task->id == handle.id && task->listed ? task : nullptr;
}

void RoutineScheduler::Enqueue(Task& task)
{
    // Numbers are unique across all tasks and start at 1, so 0 can mean "no wait" and an entry
    // matches just the wait it was made for.
    task.wait = nextWait_++;
    const Waiting w{task.slot, task.wait};
    using detail::WaitKind;
    switch (task.kind) {
    case WaitKind::NextFrame:
        nextFrame_.push_back(w);
        break;
    case WaitKind::EndOfFrame:
        endOfFrame_.push_back(w);
        break;
    case WaitKind::ScaledSeconds:
        scaled_.push_back({task.until, task.wait, task.slot});
        std::push_heap(scaled_.begin(), scaled_.end(), [](const Timed& a, const Timed& b) { return Later(a, b); });
        break;
    case WaitKind::RealSeconds:
        real_.push_back({task.until, task.wait, task.slot});
        std::push_heap(real_.begin(), real_.end(), [](const Timed& a, const Timed& b) { return Later(a, b); });
        break;
    case WaitKind::Predicate:
    case WaitKind::Async:
    case WaitKind::Routine:
        polled_.push_back(w);
        break;
    case WaitKind::None:
        break;
    }
}

RoutineScheduler::Task* RoutineScheduler::Waiter(uint32_t slot, uint64_t wait) const
{
    Task* task = slots_[slot].get();
    // Rejects entries whose routine has ended, moved on to another wait, been asked to stop or is
    // running now.
    if (task->wait != wait || task->dead || task->stopRequested || task->running > 0)
        return nullptr;
    return task;
}

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner)
{
    // The scheduler owns the frame from here on, so the refusal below must destroy it.
    Routine::Handle root = routine.Release();
    if (!root)
        return {};
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        if (slots_.size() >= kMaxSlots) {
            Log::Error("too many routines at once; the routine is not started");
            root.destroy();
            return {};
        }
        slot = static_cast<uint32_t>(slots_.size());
        slots_.push_back(std::make_unique<Task>());
    }
    Task& task = *slots_[slot];
    // Start numbers grow with start order, so handles sort oldest first.
    task.id = (nextId_++ << kSlotBits) | slot;
    task.owner = owner;
    task.slot = slot;
    task.root = root;
    // Linked before the first resume, so the routine already counts for its owner while it runs
    // and can be stopped from inside.
    Link(task);
    const RoutineHandle handle{task.id};
    // A wait made while starting counts as made in the current pass.
    Resume(task, root);
    // Looked up again because the routine may have finished in Resume, which resets the task and
    // its id.
    return LiveTask(handle) ? handle : RoutineHandle{};
}

void RoutineScheduler::Resume(Task& task, std::coroutine_handle<> h)
{
    task.kind = detail::WaitKind::None;
    // Clears the finished wait first. If the routine suspends again without registering a wait,
    // kind stays None and it is ended below, as nothing would ever resume it.
    task.wait = 0;
    if (task.predicate)
        task.predicate = nullptr;
    if (task.keepAlive)
        task.keepAlive.reset();
    // Saved and restored because a routine may start another, which runs at once inside this call;
    // afterwards the outer routine's waits must reach its own task again.
    const RunningContext previous = t_running;
    t_running = {this, &task};
    ++task.running;
    h.resume();
    --task.running;
    t_running = previous;
    if (task.dead) {
        // Its owner ended it while it ran (the slot waited for the routine to leave).
        if (task.running == 0)
            Release(task);
        return;
    }
    if (task.root.done() || task.stopRequested || task.kind == detail::WaitKind::None)
        Finish(task);
}

void RoutineScheduler::Finish(Task& task)
{
    if (task.dead)
        return;
    task.dead = true;
    // An entry cannot be taken out of the middle of a heap, so it is only counted as stale. A
    // routine that ran to its end has wait 0 and adds nothing.
    if (task.wait != 0) {
        if (task.kind == detail::WaitKind::ScaledSeconds)
            ++staleScaled_;
        else if (task.kind == detail::WaitKind::RealSeconds)
            ++staleReal_;
    }
    // Done before the frame is destroyed, so destructors that ask see the routine as ended.
    // Release comes after, so a routine started by a destructor cannot take this slot meanwhile.
    Unlist(task);
    task.predicate = nullptr;
    task.keepAlive.reset();
    Routine::Handle root = std::exchange(task.root, {});
    if (root)
        root.destroy(); // may run destructors of the routine's locals, which may stop others
    if (task.running == 0)
        Release(task);
    DropStale(scaled_, staleScaled_);
    DropStale(real_, staleReal_);
}

void RoutineScheduler::Release(Task& task)
{
    const uint32_t slot = task.slot;
    // Zeroes the id and the wait number, so neither old handles nor old queue entries match. The
    // slot index is put back because the task keeps its place.
    task = Task{};
    task.slot = slot;
    freeSlots_.push_back(slot);
}

void RoutineScheduler::DropStale(std::vector<Timed>& heap, size_t& stale)
{
    // Ended waits leave their entries behind; they are dropped once they are most of the heap,
    // so a stopped routine that slept for a day costs no memory for a day.
    if (stale < 64 || stale * 2 < heap.size())
        return;
    std::erase_if(heap, [this](const Timed& t) {
        const Task& task = *slots_[t.slot];
        return task.wait != t.wait || task.dead;
    });
    // Erasing from the middle breaks the heap order, so it is rebuilt.
    std::make_heap(heap.begin(), heap.end(), [](const Timed& a, const Timed& b) { return Later(a, b); });
    stale = 0;
}

bool RoutineScheduler::Stop(RoutineHandle handle)
{
    Task* task = LiveTask(handle);
    if (!task)
        return false;
    if (task->running > 0) {
        // Ends when it next waits; it no longer counts as running or as its owner's.
        Unlist(*task);
        task->stopRequested = true;
        return true;
    }
    Finish(*task);
    return true;
}

void RoutineScheduler::StopAll(const void* owner)
{
    const OwnerEntry* entry = FindOwner(owner);
    if (!entry)
        return;
    // The list is in start order: oldest first. Stopping one may start or stop others, so the
    // handles are taken first.
    const size_t base = stopping_.size();
    // Copied above whatever an outer StopAll has there: if that one holds entries 0 to 2, this one
    // uses 3 onwards and cuts back to 3. The owner entry is not read after this loop, since
    // stopping may move or remove it.
    for (uint32_t slot = entry->head; slot != kNoSlot; slot = slots_[slot]->ownerNext)
        stopping_.push_back(RoutineHandle{slots_[slot]->id});
    const size_t end = stopping_.size();
    // Goes by index because a nested StopAll may reallocate the vector. Handles ended in the
    // meantime just make Stop answer false, and routines started for the owner during the loop are
    // not stopped.
    for (size_t i = base; i < end; ++i)
        Stop(stopping_[i]);
    stopping_.resize(base);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const
{
    return LiveTask(handle) != nullptr;
}

size_t RoutineScheduler::CountOwnedBy(const void* owner) const
{
    const OwnerEntry* entry = FindOwner(owner);
    return entry ? entry->count : 0;
}

bool RoutineScheduler::PolledDue(const Task& task) const
{
    using detail::WaitKind;
    switch (task.kind) {
    case WaitKind::Predicate:
        // A missing predicate or operation counts as due, so the routine continues instead of
        // waiting forever.
        return !task.predicate || task.predicate();
    case WaitKind::Async:
        return !task.op || task.op->isDone();
    case WaitKind::Routine:
        return !IsRunning(task.other);
    default:
        return false;
    }
}

void RoutineScheduler::PopDue(std::vector<Timed>& heap, double now, std::vector<Waiting>& out, size_t& stale)
{
    const auto later = [](const Timed& a, const Timed& b) { return Later(a, b); };
    // The front is the earliest wake, so the loop stops at the first entry not yet due. Live
    // entries are appended in wake order.
    while (!heap.empty() && heap.front().until <= now + TimeTolerance) {
        std::pop_heap(heap.begin(), heap.end(), later);
        const Timed t = heap.back();
        heap.pop_back();
        if (Waiter(t.slot, t.wait))
            out.push_back({t.slot, t.wait});
        else if (stale > 0)
            --stale;
    }
}

void RoutineScheduler::ResumeAll(const std::vector<Waiting>& due)
{
    for (const Waiting& w : due) {
        // Asked again for each entry, because a routine resumed earlier in this loop may have
        // stopped this one.
        if (Task* task = Waiter(w.slot, w.wait))
            Resume(*task, task->leaf);
    }
}

void RoutineScheduler::ResumeFramePhase()
{
    // Everything due is taken before any routine runs: waits made during the pass (and
    // routines started in it) are left for the next pass.
    std::vector<Waiting> due;
    // The local takes the spare buffer, empties it and trades it for the queue. The queue is left
    // empty but with capacity, and waits made from now on go there and not into the list being
    // walked.
    due.swap(batch_);
    due.clear();
    due.swap(nextFrame_);
    PopDue(scaled_, clock_.Time(), due, staleScaled_);
    PopDue(real_, clock_.RealtimeSinceStartup(), due, staleReal_);
    std::vector<Waiting> polled;
    polled.swap(polledBatch_);
    polled.clear();
    polled.swap(polled_);
    ResumeAll(due);

    // Polled waits: asked in the order they were made, after the others have run.
    std::vector<Waiting> keep;
    keep.swap(keepBatch_);
    keep.clear();
    for (const Waiting& w : polled) {
        Task* task = Waiter(w.slot, w.wait);
        if (!task)
            continue;
        if (PolledDue(*task)) {
            // The predicate may have ended or moved the routine.
            if ((task = Waiter(w.slot, w.wait)))
                Resume(*task, task->leaf);
        } else {
            keep.push_back(w);
        }
    }
    // Waits kept from before go ahead of those made during this pass, so the queue stays in the
    // order the waits began.
    keep.insert(keep.end(), polled_.begin(), polled_.end());
    polled_.swap(keep);
    keep.clear();
    // After the swap, keep holds the old queue's buffer; emptied, it becomes the spare for the
    // next pass, as do the other two.
    keepBatch_.swap(keep);
    polled.clear();
    polledBatch_.swap(polled);
    due.clear();
    batch_.swap(due);
}

void RoutineScheduler::ResumeEndOfFramePhase()
{
    std::vector<Waiting> due;
    due.swap(endBatch_);
    due.clear();
    // Same exchange as in the frame phase: a routine that waits for the end of frame again while
    // resumed here lands in the emptied queue and continues at the next call.
    due.swap(endOfFrame_);
    ResumeAll(due);
    due.clear();
    endBatch_.swap(due);
}

} // namespace engine
