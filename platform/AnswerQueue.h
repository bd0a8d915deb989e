#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {

// The answers a service stand-in owes the game. A service's SDK never answers inside the call
// that asked: an answer queued here runs at the start of the next frame of the running world (or
// at the next `Step`, where a test drives the service without a world), in the order queued. An
// answer queued while answers run waits for the frame after. An answer owed to a world that has
// gone is dropped: its caller went with it.
class AnswerQueue
{
public:
    AnswerQueue();
    ~AnswerQueue();
    AnswerQueue(const AnswerQueue&) = delete;
    AnswerQueue& operator=(const AnswerQueue&) = delete;

    void Post(std::function<void()> answer);
    // Runs the answers queued before the call; answers how many ran.
    size_t Step();
    size_t PendingCount() const { return pending_.size(); }
    // Forgets every answer still owed (a service reset between tests).
    void Clear() { pending_.clear(); }

private:
    struct Owed
    {
        const void* world = nullptr; // the world running when it was asked, if any
        std::function<void()> answer;
    };
    std::vector<Owed> pending_;
    // Lets a frame's pump that outlives this queue see that it is gone.
    std::shared_ptr<AnswerQueue*> self_;
};

} // namespace platform
