/*
 * Carries work from any thread to the main loop: Post appends under the lock, and RunPending takes
 * the whole list and runs it in order.
 */
#include "engine/routine/MainLoopQueue.h"

#include <exception>

#include "engine/log/Log.h"

namespace engine {

void MainLoopQueue::Post(std::function<void()> work)
{
    if (!work)
        return;
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

size_t MainLoopQueue::RunPending()
{
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Running the batch unlocked lets work call Post without deadlock; what it posts lands in
        // the emptied pending_ and waits for the next call.
        batch.swap(pending_);
    }
    for (auto& work : batch) {
        // One failing answer must not drop the rest of the batch.
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error("main-loop work failed: {}", e.what());
        } catch (...) {
            Log::Error("main-loop work failed with an unknown exception");
        }
    }
    return batch.size();
}

size_t MainLoopQueue::PendingCount() const
{
    std::lock_guard lock(mutex_);
    return pending_.size();
}

} // namespace engine
