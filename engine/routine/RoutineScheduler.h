#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/time/Time.h"

namespace engine {

// Runs the started routines of one world. The frame loop calls ResumeFramePhase at step 4 and
// ResumeEndOfFramePhase at step 7. A routine belongs to an owner (its component, any pointer as
// an identity); StopAll(owner) ends every routine of that owner. Main thread only.
//
// A wait is due at most once per pass and never in the pass it was made in. Each kind of wait
// has its own queue, so a pass touches only the routines that continue (and the predicates it
// must ask): timed waits sit in a queue ordered by wake time, one for scaled and one for real
// time; a routine sleeping for ten seconds costs nothing until then. In a frame pass the due
// routines continue in this order: those waiting for the next frame (in the order they began
// waiting), the due scaled-time waits (earliest wake first), the due real-time waits (earliest
// wake first), then predicates, operations and other routines (in the order they began waiting,
// so a routine waiting for one that ended earlier in the pass continues in the same pass).
// Starting, stopping and stopping an owner's routines cost the same however many routines run.
//
// Nothing here allocates once the scheduler has held as many routines and waits as it holds now:
// tasks sit in reused slots (a handle carries its slot and its start number, so a stale handle
// is told apart), an owner's routines form a list through their tasks, found from a flat table
// of owners, and the queues keep their capacity from pass to pass. The routines' own frames come
// from a pool of recycled blocks (see Routine::promise_type).
class RoutineScheduler
{
public:
    explicit RoutineScheduler(const FrameClock& clock);
    ~RoutineScheduler(); // destroys every routine left, oldest first
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Takes the routine and runs it at once up to its first wait. Answers an empty handle when
    // the routine is empty or already finished by the time it first waits.
    RoutineHandle Start(Routine routine, const void* owner);
    // Ends the routine (its frame is destroyed; a running routine ends at its next wait).
    // False when it had already ended.
    bool Stop(RoutineHandle handle);
    // Oldest first.
    void StopAll(const void* owner);
    bool IsRunning(RoutineHandle handle) const;
    // Routines not yet ended.
    size_t Count() const { return live_; }
    size_t CountOwnedBy(const void* owner) const;
    // Entries in the two timed queues, ended routines' entries included until they are dropped.
    size_t TimedQueueSize() const { return scaled_.size() + real_.size(); }

    void ResumeFramePhase();
    void ResumeEndOfFramePhase();

    // A handle's number: the start number above the slot's bits.
    static constexpr unsigned kSlotBits = 24;
    static constexpr uint32_t kMaxSlots = 1u << kSlotBits;

    // The scheduler whose routine is running on this thread (nullptr outside routines).
    static RoutineScheduler* Running();

private:
    struct Task;
    // A queued wait: the task's slot and the number of the wait, so that an entry left behind
    // by a routine that was stopped (or has moved on) is told apart and dropped.
    struct Waiting
    {
        uint32_t slot;
        uint64_t wait;
    };
    struct Timed
    {
        double until;
        uint64_t wait;
        uint32_t slot;
    };
    friend bool detail::RegisterWait(std::coroutine_handle<>, const detail::WaitSpec&);
    friend struct WaitForRoutine;

    // An owner's routines, oldest first: a list through the tasks (`ownerPrev`, `ownerNext`).
    struct OwnerEntry
    {
        const void* owner = nullptr;
        uint32_t head = 0;
        uint32_t tail = 0;
        uint32_t count = 0;
        bool used = false;
    };

    Task* Waiter(uint32_t slot, uint64_t wait) const;
    Task* LiveTask(RoutineHandle handle) const;
    bool PolledDue(const Task& task) const;
    void Resume(Task& task, std::coroutine_handle<> h);
    void Finish(Task& task);
    void Release(Task& task);
    void Enqueue(Task& task);
    void PopDue(std::vector<Timed>& heap, double now, std::vector<Waiting>& out, size_t& stale);
    void DropStale(std::vector<Timed>& heap, size_t& stale);
    void ResumeAll(const std::vector<Waiting>& due);
    // Takes the task off the running count and its owner's list (once).
    void Unlist(Task& task);
    void Link(Task& task);
    OwnerEntry* FindOwner(const void* owner) const;
    OwnerEntry& AddOwner(const void* owner);
    void RemoveOwner(OwnerEntry& entry);
    size_t OwnerHome(const void* owner) const;

    const FrameClock& clock_;
    std::vector<std::unique_ptr<Task>> slots_; // stable places: tasks are reused, never moved
    std::vector<uint32_t> freeSlots_;
    size_t live_ = 0; // routines started and not yet ended or stopped
    // Open addressing with linear probing, at most half full; a power of two long.
    mutable std::vector<OwnerEntry> owners_;
    size_t ownerCount_ = 0;
    std::vector<Waiting> nextFrame_;
    std::vector<Waiting> endOfFrame_;
    std::vector<Waiting> polled_;
    std::vector<Timed> scaled_; // min-heaps on (until, wait)
    std::vector<Timed> real_;
    size_t staleScaled_ = 0; // entries of ended waits still in the heaps
    size_t staleReal_ = 0;
    // Reused by the passes: each pass swaps a queue with an empty buffer, so both keep capacity.
    std::vector<Waiting> batch_;
    std::vector<Waiting> polledBatch_;
    std::vector<Waiting> keepBatch_;
    std::vector<Waiting> endBatch_;
    // StopAll's copies of the handles it stops; a StopAll from a routine's destructor adds its
    // own above them.
    std::vector<RoutineHandle> stopping_;
    uint64_t nextId_ = 1;
    uint64_t nextWait_ = 1;
};

} // namespace engine
