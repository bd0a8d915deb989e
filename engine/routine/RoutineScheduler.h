#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/time/Time.h"

namespace engine {

// Runs the started routines of one world. The frame loop calls ResumeFramePhase at step 4 and
// ResumeEndOfFramePhase at step 7. A routine belongs to an owner (its component, any pointer as
// an identity); StopAll(owner) ends every routine of that owner. Main thread only.
//
// A wait is due at most once per pass and never in the pass it was made in: a routine that
// awaits NextFrame during step 3 or 4 of frame F continues at step 4 of frame F+1.
class RoutineScheduler
{
public:
    explicit RoutineScheduler(const FrameClock& clock);
    ~RoutineScheduler(); // destroys every routine left
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Takes the routine and runs it at once up to its first wait. Answers an empty handle when
    // the routine is empty or already finished by the time it first waits.
    RoutineHandle Start(Routine routine, const void* owner);
    // Ends the routine (its frame is destroyed; a running routine ends at its next wait).
    // False when it had already ended.
    bool Stop(RoutineHandle handle);
    void StopAll(const void* owner);
    bool IsRunning(RoutineHandle handle) const;
    // Routines not yet ended.
    size_t Count() const { return live_.size(); }
    size_t CountOwnedBy(const void* owner) const;

    void ResumeFramePhase();
    void ResumeEndOfFramePhase();

    // The scheduler whose routine is running on this thread (nullptr outside routines).
    static RoutineScheduler* Running();

private:
    struct Task;
    friend bool detail::RegisterWait(std::coroutine_handle<>, const detail::WaitSpec&);
    friend struct WaitForRoutine;

    bool Due(const Task& task, bool endOfFramePass) const;
    void Resume(Task& task, std::coroutine_handle<> h);
    void Finish(Task& task);
    void Compact();

    const FrameClock& clock_;
    std::vector<std::unique_ptr<Task>> tasks_;
    std::unordered_map<uint64_t, Task*> live_;
    uint64_t nextId_ = 1;
    uint64_t epoch_ = 1; // counts passes and starts, to tell "made in this pass" from earlier
    int passDepth_ = 0;
    bool needsCompact_ = false;
};

} // namespace engine
