#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class World;
}

namespace platform {

// The answers a service stand-in owes the game. A service's SDK never answers inside the call
// that asked: an answer queued here runs at the start of the next frame of the running world (or
// at the next `Step`, where a test drives the service without a world), in the order queued. An
// answer queued while answers run waits for the frame after. An answer owed to a world that has
// gone is dropped: its caller went with it. A queue given a delay holds each answer until that
// many seconds of the frames' real time have passed since it was asked (a slow network).
class AnswerQueue
{
public:
    AnswerQueue();
    ~AnswerQueue();
    AnswerQueue(const AnswerQueue&) = delete;
    AnswerQueue& operator=(const AnswerQueue&) = delete;

    void Post(std::function<void()> answer);
    // Runs the answers queued before the call that are due; answers how many ran.
    size_t Step();
    // Seconds of real time each answer asked from now on waits (0: the next frame).
    void SetDelay(double seconds) { delay_ = seconds > 0.0 ? seconds : 0.0; }
    double Delay() const { return delay_; }
    size_t PendingCount() const { return pending_.size(); }
    // Forgets every answer still owed (a service reset between tests).
    void Clear()
    {
        pending_.clear();
        delay_ = 0.0;
    }

private:
    struct Owed
    {
        const void* world = nullptr; // the world running when it was asked, if any
        double due = 0.0;            // the frames' real time it may run at
        std::function<void()> answer;
    };
    // Has the running world's frame loop step the queue on its next frame.
    void Wake(engine::World* world);
    std::vector<Owed> pending_;
    double delay_ = 0.0;
    // Lets a frame's pump that outlives this queue see that it is gone.
    std::shared_ptr<AnswerQueue*> self_;
};

} // namespace platform
