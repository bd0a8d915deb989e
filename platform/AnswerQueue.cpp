#include "platform/AnswerQueue.h"

#include <utility>

#include "engine/core/World.h"

namespace platform {

AnswerQueue::AnswerQueue() : self_(std::make_shared<AnswerQueue*>(this)) {}

AnswerQueue::~AnswerQueue()
{
    *self_ = nullptr;
}

void AnswerQueue::Post(std::function<void()> answer)
{
    pending_.push_back(std::move(answer));
    if (engine::World* world = engine::World::Current())
        world->mainLoop().Post([weak = std::weak_ptr<AnswerQueue*>(self_)] {
            if (const std::shared_ptr<AnswerQueue*> queue = weak.lock(); queue && *queue)
                (*queue)->Step();
        });
}

size_t AnswerQueue::Step()
{
    if (pending_.empty())
        return 0;
    std::vector<std::function<void()>> due;
    due.swap(pending_);
    for (std::function<void()>& answer : due)
        if (answer)
            answer();
    return due.size();
}

} // namespace platform
