// The objects' size-class pool: blocks freed in any order come back to their own class, never
// overlap a live block, and stay aligned; a slab's tail is not lost when a larger block needs a new
// slab.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <set>
#include <vector>

#include "engine/core/SizeClassPool.h"

namespace {

using engine::SizeClassPool;

struct Block
{
    unsigned char* at;
    std::size_t size;
    unsigned char mark;
};

TEST(SizeClassPool, BlocksFreedInAnyOrderAreReusedWithoutOverlappingLiveOnes)
{
    SizeClassPool pool;
    std::mt19937 rng(5);
    std::uniform_int_distribution<std::size_t> sizes(1, SizeClassPool::kLargest);
    std::vector<Block> live;
    unsigned char next = 1;
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < 2000; ++i) {
            const std::size_t size = sizes(rng);
            auto* at = static_cast<unsigned char*>(pool.Allocate(size));
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(at) % SizeClassPool::kGrain, 0u);
            std::memset(at, next, size);
            live.push_back({at, size, next});
            next = static_cast<unsigned char>(next % 250 + 1);
        }
        // Every live block still holds its own mark: no two ever shared a byte.
        for (const Block& b : live)
            ASSERT_TRUE(std::all_of(b.at, b.at + b.size, [&](unsigned char c) { return c == b.mark; }));
        std::shuffle(live.begin(), live.end(), rng);
        const std::size_t keep = live.size() / 3;
        for (std::size_t i = keep; i < live.size(); ++i)
            pool.Free(live[i].at, live[i].size);
        live.resize(keep);
    }
    // Freed blocks were reused: six rounds of 2000 blocks of at most 1 KiB, two thirds freed each
    // time, fit in far fewer slabs than allocating afresh would take.
    EXPECT_LT(pool.slabs(), 6u * 2000u * SizeClassPool::kLargest / SizeClassPool::kSlabBytes);
}

TEST(SizeClassPool, AFreedBlockComesBackForItsOwnSizeClassOnly)
{
    SizeClassPool pool;
    void* a = pool.Allocate(100); // the 112-byte class
    pool.Free(a, 100);
    void* other = pool.Allocate(40);
    EXPECT_NE(other, a);
    EXPECT_EQ(pool.Allocate(112), a);
}

TEST(SizeClassPool, ASlabsTailServesSmallerBlocksAfterALargeOneMovesOn)
{
    SizeClassPool pool;
    // Fill the first slab until less than 1 KiB is left, then ask for a full KiB.
    std::set<void*> first;
    const std::size_t blocks = SizeClassPool::kSlabBytes / SizeClassPool::kLargest - 1;
    for (std::size_t i = 0; i < blocks; ++i)
        first.insert(pool.Allocate(SizeClassPool::kLargest));
    first.insert(pool.Allocate(SizeClassPool::kLargest - 48)); // leaves 48 bytes
    ASSERT_EQ(pool.slabs(), 1u);
    pool.Allocate(SizeClassPool::kLargest);
    EXPECT_EQ(pool.slabs(), 2u);
    // The 48 bytes left in the first slab are a block of their class.
    void* tail = pool.Allocate(48);
    const auto lowest = reinterpret_cast<std::uintptr_t>(*first.begin());
    const auto at = reinterpret_cast<std::uintptr_t>(tail);
    EXPECT_GE(at, lowest);
    EXPECT_LT(at, lowest + SizeClassPool::kSlabBytes);
}

} // namespace
