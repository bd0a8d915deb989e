#include "engine/core/Object.h"

#include "engine/core/SizeClassPool.h"

#include <cstddef>

namespace engine {

namespace {

// Under the address sanitizer every object keeps its own allocation, so that a use after free is
// still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

SizeClassPool& ThePool()
{
    static auto* pool = new SizeClassPool();
    return *pool;
}

} // namespace

namespace detail {

void* PoolAllocate(std::size_t size)
{
    if (!kPooled || !SizeClassPool::Pooled(size))
        return ::operator new(size);
    return ThePool().Allocate(size);
}

void PoolFree(void* block, std::size_t size) noexcept
{
    if (!block)
        return;
    if (!kPooled || !SizeClassPool::Pooled(size))
        ::operator delete(block);
    else
        ThePool().Free(block, size);
}

} // namespace detail

void* Object::operator new(std::size_t size)
{
    return detail::PoolAllocate(size);
}

void Object::operator delete(void* block, std::size_t size) noexcept
{
    detail::PoolFree(block, size);
}

namespace detail {

namespace {
// Freed slots, reused oldest first so that a stale handle's slot is not reused at once.
std::vector<uint32_t>& FreeSlots()
{
    static auto* free = new std::vector<uint32_t>();
    return *free;
}
std::size_t g_freeHead = 0;
} // namespace

ObjectId AcquireObjectId(Object* object)
{
    std::vector<ObjectSlot>& slots = *g_objectSlots;
    std::vector<uint32_t>& free = FreeSlots();
    uint32_t index;
    if (g_freeHead < free.size() && free.size() - g_freeHead > 1024) {
        index = free[g_freeHead++];
        if (g_freeHead > 4096 && g_freeHead * 2 > free.size()) {
            free.erase(free.begin(), free.begin() + static_cast<std::ptrdiff_t>(g_freeHead));
            g_freeHead = 0;
        }
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[index].object = object;
    return {index, slots[index].generation};
}

void ReleaseObjectId(ObjectId id)
{
    std::vector<ObjectSlot>& slots = *g_objectSlots;
    if (id.generation == 0 || id.index >= slots.size() || slots[id.index].generation != id.generation)
        return;
    ObjectSlot& slot = slots[id.index];
    slot.object = nullptr;
    // Generation 0 means "no object": skip it when the counter wraps (after 4 billion reuses).
    if (++slot.generation == 0)
        slot.generation = 1;
    FreeSlots().push_back(id.index);
}

} // namespace detail

namespace {
uint64_t g_lastSerial = 0;
} // namespace

Object::Object() : id_(detail::AcquireObjectId(this)), serial_(++g_lastSerial) {}

Object::Object(const Object&) : id_(detail::AcquireObjectId(this)), serial_(++g_lastSerial) {}

Object::~Object()
{
    detail::ReleaseObjectId(id_);
}

} // namespace engine
