#pragma once

#include <cstdint>

namespace bench {

// Allocations made through the global operator new on the calling thread since it started.
// Counted only in the programs that link bench/AllocationCount.cpp, which replaces the global
// operators new and delete (over malloc and free) for the whole program.
uint64_t AllocationsOnThisThread();

} // namespace bench
