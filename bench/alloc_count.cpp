// Kept in its own file so the compiler never sees the replaced operator new
// next to its callers and pairs a new with the free inside delete.
#include <atomic>
#include <cstdlib>
#include <new>

long bench_allocations();  // alloc_count.h, kept free of Google Benchmark here

namespace {
std::atomic<long> g_allocs{0};
}

long bench_allocations() {
    return g_allocs.load(std::memory_order_relaxed);
}

void* operator new(std::size_t n) {
    g_allocs.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
