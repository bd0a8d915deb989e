#include "platform/AnswerQueue.h"

#include <limits>
#include <utility>

#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace platform {

AnswerQueue::AnswerQueue() : self_(std::make_shared<AnswerQueue*>(this)) {}

AnswerQueue::~AnswerQueue()
{
    *self_ = nullptr;
}

void AnswerQueue::Post(std::function<void()> answer)
{
    engine::World* world = engine::World::Current();
    // Without a delay an answer is due at the next step whatever the clock says: a clock of
    // another world (or none yet) must not hold it back.
    const double due = delay_ > 0.0 ? engine::FrameClock::Current().RealtimeSinceStartup() + delay_
                                    : -std::numeric_limits<double>::infinity();
    pending_.push_back({world, due, std::move(answer)});
    Wake(world);
}

void AnswerQueue::Wake(engine::World* world)
{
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
    const double now = engine::FrameClock::Current().RealtimeSinceStartup();
    std::vector<Owed> due, later;
    for (Owed& owed : pending_)
        (owed.due <= now ? due : later).push_back(std::move(owed));
    pending_ = std::move(later);
    const void* current = engine::World::Current();
    size_t ran = 0;
    for (Owed& owed : due)
        if (owed.answer && (!owed.world || owed.world == current)) {
            owed.answer();
            ++ran;
        }
    // Those not yet due are looked at again on the next frame of their world.
    if (!pending_.empty())
        Wake(engine::World::Current());
    return ran;
}

} // namespace platform
