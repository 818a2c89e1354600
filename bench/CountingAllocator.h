#pragma once
// Counts every allocation of the process: include it in one file of a benchmark program
// only (it replaces the global operator new and delete), then read g_allocs.
#include <atomic>
#include <cstdlib>
#include <new>

// GCC takes malloc and free behind new and delete for a mismatch once they are inlined;
// they are the same pair here.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

inline std::atomic<long> g_allocs{0};

void* operator new(std::size_t n) {
    g_allocs.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
