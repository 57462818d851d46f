// Heap allocations counted across the whole program, for benchmarks whose
// steady state should allocate nothing. Link alloc_count.cpp to use it
// (gb_add_bench(... COUNT_ALLOCATIONS)).
#pragma once

#include <benchmark/benchmark.h>

long bench_allocations();

// Puts the allocations made since `since` (a bench_allocations() taken before
// the timed loop) per iteration on the table, as "allocs/frame".
inline void report_allocations_per_frame(benchmark::State& state, long since) {
    const double frames = state.iterations() ? double(state.iterations()) : 1.0;
    state.counters["allocs/frame"] = double(bench_allocations() - since) / frames;
}
