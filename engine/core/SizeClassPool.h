#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace engine {

// Blocks of up to 1 KiB in 16-byte classes, cut from 64 KiB slabs and kept on a free list per class
// once freed, so a block goes back without the heap walking its neighbours, whatever the order.
// Slabs go back only with the pool: it holds the most that was ever alive in it. Not thread-safe.
class SizeClassPool
{
public:
    static constexpr std::size_t kGrain = 16;
    static constexpr std::size_t kLargest = 1024;
    static constexpr std::size_t kSlabBytes = 64 * 1024;

    static bool Pooled(std::size_t size) { return size > 0 && size <= kLargest; }

    SizeClassPool() = default;
    ~SizeClassPool();
    SizeClassPool(const SizeClassPool&) = delete;
    SizeClassPool& operator=(const SizeClassPool&) = delete;

    // `size` must be Pooled; the block is aligned to kGrain.
    void* Allocate(std::size_t size);
    // With the size it was allocated with.
    void Free(void* block, std::size_t size) noexcept;

    std::size_t slabs() const { return slabs_.size(); }

private:
    struct FreeBlock
    {
        FreeBlock* next;
    };
    static std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }
    void Push(std::size_t sizeClass, char* block) noexcept;

    std::array<FreeBlock*, kLargest / kGrain> free_{};
    char* cursor_ = nullptr;
    char* end_ = nullptr;
    std::vector<char*> slabs_;
};

} // namespace engine
