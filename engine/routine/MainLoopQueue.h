#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work handed to the main loop from other threads (answers of network threads, platform
// call-backs). Post from any thread; the frame loop runs everything posted so far at the start
// of the next frame, in posting order. Work posted while the queue runs waits for the next frame.
class MainLoopQueue
{
public:
    void Post(std::function<void()> work);
    // Runs what was posted before the call; answers how many ran. Main thread only.
    size_t RunPending();
    size_t PendingCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

} // namespace engine
