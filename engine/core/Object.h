#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace engine {

class Object;

namespace detail {

// Identity of a live engine object: a slot and the generation the slot had when the object took
// it. A slot's generation moves on when its object is destroyed, so stale identities resolve to
// nothing and a handle can never reach freed memory.
struct ObjectId
{
    uint32_t index = 0;
    uint32_t generation = 0; // 0: no object
    bool operator==(const ObjectId&) const = default;
};

struct ObjectSlot
{
    Object* object = nullptr;
    uint32_t generation = 1;
};

// The slots of every live object (main thread only). Never freed, so that handles stay safe to
// test even after every world is gone.
inline std::vector<ObjectSlot>* const g_objectSlots = new std::vector<ObjectSlot>();

ObjectId AcquireObjectId(Object* object);
void ReleaseObjectId(ObjectId id);

inline Object* ResolveObject(ObjectId id)
{
    if (id.generation == 0 || id.index >= g_objectSlots->size())
        return nullptr;
    const ObjectSlot& slot = (*g_objectSlots)[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

} // namespace detail

namespace detail {

// The objects' size-class pools (blocks up to 1 KiB; larger ones go to the heap). Main thread only.
void* PoolAllocate(std::size_t size);
void PoolFree(void* block, std::size_t size) noexcept;

// A standard allocator over the pools, for the small arrays every object carries.
template <typename T> struct PoolAllocator
{
    using value_type = T;
    PoolAllocator() = default;
    template <typename U> PoolAllocator(const PoolAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(PoolAllocate(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { PoolFree(block, n * sizeof(T)); }
    template <typename U> bool operator==(const PoolAllocator<U>&) const noexcept { return true; }
};

} // namespace detail

// Base of every engine object that can be destroyed (game objects and components). Its identity
// is what Ref<T> holds. Objects are not copyable; components copy themselves for clones through
// their own copy constructor, which gives the copy a fresh identity.
class Object
{
public:
    Object();
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    // Objects come from the engine's own size-class pools: a battle makes and destroys them by the
    // thousand, in no order, and the pools hand a block back without walking its neighbours.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
    static void operator delete(void* block, std::size_t, std::align_val_t align) noexcept
    {
        ::operator delete(block, align);
    }

    detail::ObjectId Id() const { return id_; }
    // Unique among live objects.
    int64_t GetInstanceID() const { return (static_cast<int64_t>(id_.generation) << 32) | id_.index; }
    // Counts up with every object made and is never handed out again: objects compare by it in the
    // order they were made, whatever was made and destroyed before (an instance id's slot is
    // reused after a destruction, so ids keep no such order).
    uint64_t CreationSerial() const { return serial_; }

protected:
    // A copy is a new object: it never shares the original's identity.
    Object(const Object&);

private:
    detail::ObjectId id_;
    uint64_t serial_;
};

} // namespace engine
