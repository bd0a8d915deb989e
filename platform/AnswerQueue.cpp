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
    engine::World* world = engine::World::Current();
    pending_.push_back({world, std::move(answer)});
    if (world)
        world->mainLoop().Post([weak = std::weak_ptr<AnswerQueue*>(self_)] {
            if (const std::shared_ptr<AnswerQueue*> queue = weak.lock(); queue && *queue)
                (*queue)->Step();
        });
}

size_t AnswerQueue::Step()
{
    if (pending_.empty())
        return 0;
    std::vector<Owed> due;
    due.swap(pending_);
    const void* current = engine::World::Current();
    size_t ran = 0;
    for (Owed& owed : due)
        if (owed.answer && (!owed.world || owed.world == current)) {
            owed.answer();
            ++ran;
        }
    return ran;
}

} // namespace platform
