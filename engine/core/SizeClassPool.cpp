/*
 * Serves a request from its size class's free list if it can, else by advancing a cursor through
 * the current slab.
 */
#include "engine/core/SizeClassPool.h"

#include <algorithm>
#include <new>

namespace engine {

SizeClassPool::~SizeClassPool()
{
    for (char* slab : slabs_)
        ::operator delete(slab, std::align_val_t{kGrain});
}

void SizeClassPool::Push(std::size_t sizeClass, char* block) noexcept
{
    // The link overwrites the freed block's own first bytes, so the lists need no extra memory.
    auto* freed = reinterpret_cast<FreeBlock*>(block);
    freed->next = free_[sizeClass];
    free_[sizeClass] = freed;
}

void* SizeClassPool::Allocate(std::size_t size)
{
    const std::size_t c = ClassOf(size);
    if (FreeBlock* block = free_[c]) {
        free_[c] = block->next;
        return block;
    }
    // Size 40 is class 2 and takes 48 bytes; whole grains keep cursor_ aligned.
    const std::size_t bytes = (c + 1) * kGrain;
    // Before the first slab both pointers are null, so 0 bytes remain and one is made.
    if (static_cast<std::size_t>(end_ - cursor_) < bytes) {
        // The old slab's tail goes to the free lists of the classes it fits.
        while (static_cast<std::size_t>(end_ - cursor_) >= kGrain) {
            const std::size_t left = std::min(static_cast<std::size_t>(end_ - cursor_), kLargest);
            const std::size_t k = left / kGrain - 1;
            Push(k, cursor_);
            cursor_ += (k + 1) * kGrain;
        }
        cursor_ = static_cast<char*>(::operator new(kSlabBytes, std::align_val_t{kGrain}));
        end_ = cursor_ + kSlabBytes;
        slabs_.push_back(cursor_);
    }
    void* block = cursor_;
    cursor_ += bytes;
    return block;
}

void SizeClassPool::Free(void* block, std::size_t size) noexcept
{
    // A size from a larger class would later hand this block out as longer than it is.
    Push(ClassOf(size), static_cast<char*>(block));
}

} // namespace engine
