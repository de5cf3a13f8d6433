#pragma once
// Heap allocations counted by the benchmark executable's own operator new (AllocationCounter.cpp, linked
// only into bench programs): a frame benchmark reads how many allocations a stretch of frames made.
//
// Finding who allocates: run a benchmark with ZOV_BENCH_ALLOC_TRACE=N under gdb with a breakpoint on
// `bench::AllocationTraced` and `bt` at each stop; the first N allocations made inside a TraceAllocations
// scope reach it.

#include <cstdint>

namespace bench {

// Allocations (every form of operator new) made by this thread so far.
uint64_t AllocationCount();

// The graphics driver allocates inside draw calls on its own account (the software renderer per call and
// per batch of triangles). Once a GL context is current, CountDriverApart finds where the driver's
// libraries are loaded (false when none is); from then on the allocations called from their code are also
// counted here, so a drawing benchmark tells the game's allocations from the driver's.
bool CountDriverApart();
uint64_t DriverAllocationCount();

// Counts the allocations made by this thread while it lives.
class AllocationScope {
  public:
    AllocationScope() : start_(AllocationCount()) {}
    uint64_t Count() const { return AllocationCount() - start_; }

  private:
    uint64_t start_;
};

// Puts the allocations per iteration made since `scope` began on a benchmark's report ("allocs_per_iter").
template <class State>
void ReportAllocations(State& state, const AllocationScope& scope) {
    state.counters["allocs_per_iter"] = static_cast<double>(scope.Count()) /
                                        static_cast<double>(state.iterations() > 0 ? state.iterations() : 1);
}

// While one lives (and ZOV_BENCH_ALLOC_TRACE allows more), every allocation of this thread calls
// AllocationTraced, a place to stop a debugger at.
class TraceAllocations {
  public:
    TraceAllocations();
    ~TraceAllocations();
    TraceAllocations(const TraceAllocations&) = delete;
    TraceAllocations& operator=(const TraceAllocations&) = delete;
};

// Called for each traced allocation; does nothing itself.
void AllocationTraced(std::uint64_t size);

}  // namespace bench
