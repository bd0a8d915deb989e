// The routines' coroutine frames: blocks in 64-byte classes up to 2 KiB, each made once and kept
// on its class's free list when its routine ends, so the next routine of that size takes it back.
// The pool holds the most frames of each class that were ever alive at once. Larger frames go
// to the heap. Under the address sanitizer a free block is poisoned (but for its link), so a
// routine frame used after its end is still caught.
#include "engine/routine/Routine.h"

#include <array>
#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define SP_ROUTINE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SP_ROUTINE_ASAN 1
#endif
#endif

#if defined(SP_ROUTINE_ASAN)
#include <sanitizer/asan_interface.h>
#define SP_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define SP_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define SP_POISON(block, size) ((void)(block), (void)(size))
#define SP_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace engine {

namespace {

constexpr std::size_t kGrain = 64;
constexpr std::size_t kLargest = 2048;

struct FreeFrame
{
    FreeFrame* next;
};

struct FramePool
{
    std::mutex lock; // routines run on the main thread, but a frame may be made anywhere
    std::array<FreeFrame*, kLargest / kGrain> free{};
    std::size_t made = 0;
};

// Never destroyed: frames of routines that outlive static destruction still go back to it.
FramePool& Pool()
{
    static auto* pool = new FramePool();
    return *pool;
}

std::size_t ClassOf(std::size_t size)
{
    return (size + kGrain - 1) / kGrain - 1;
}

} // namespace

void* Routine::promise_type::operator new(std::size_t size)
{
    if (size == 0 || size > kLargest)
        return ::operator new(size);
    const std::size_t c = ClassOf(size);
    FramePool& pool = Pool();
    {
        std::lock_guard guard(pool.lock);
        if (FreeFrame* block = pool.free[c]) {
            SP_UNPOISON(block, (c + 1) * kGrain);
            pool.free[c] = block->next;
            return block;
        }
        ++pool.made;
    }
    return ::operator new((c + 1) * kGrain);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept
{
    if (!frame)
        return;
    if (size == 0 || size > kLargest) {
        ::operator delete(frame);
        return;
    }
    const std::size_t c = ClassOf(size);
    FramePool& pool = Pool();
    std::lock_guard guard(pool.lock);
    auto* block = static_cast<FreeFrame*>(frame);
    block->next = pool.free[c];
    pool.free[c] = block;
    // The link stays readable, so the leak checker still follows the list.
    SP_POISON(reinterpret_cast<char*>(block) + sizeof(FreeFrame), (c + 1) * kGrain - sizeof(FreeFrame));
}

std::size_t Routine::promise_type::PooledFrames()
{
    FramePool& pool = Pool();
    std::lock_guard guard(pool.lock);
    return pool.made;
}

} // namespace engine
