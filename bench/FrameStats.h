#pragma once
// Per-frame figures of a frame benchmark: each measured frame's time and heap allocations, reported as the
// median and 95th-percentile frame time, allocations per frame, the frames that allocated and the worst
// frame's allocations. A mean alone hides the frames that spike or allocate. Allocations made by the
// graphics driver's own code are left out of those and reported apart (AllocationCounter.h).
//
// Each measured frame runs inside RunMeasured, which nothing else calls: callgrind counts the instructions
// of the measured frames alone with --toggle-collect=bench::RunMeasured* (bench/frame_instructions.sh).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "bench/AllocationCounter.h"

namespace bench {

// Calls frame(context); out of line, so that a profiler can tell the measured frames apart.
void RunMeasured(void (*frame)(void*), void* context);

class FrameStats {
  public:
    explicit FrameStats(size_t frames) { micros_.reserve(frames); }

    // Runs one frame, timed and counted (allocations traced, see AllocationCounter.h).
    template <class Frame>
    void Measure(Frame&& frame) {
        const AllocationScope counted;
        const uint64_t driverBefore = DriverAllocationCount();
        const auto start = std::chrono::steady_clock::now();
        {
            const TraceAllocations traced;
            using F = std::remove_reference_t<Frame>;
            RunMeasured([](void* f) { (*static_cast<F*>(f))(); },
                        const_cast<void*>(static_cast<const void*>(&frame)));
        }
        const auto end = std::chrono::steady_clock::now();
        const uint64_t driver = DriverAllocationCount() - driverBefore;
        driverAllocations_ += driver;
        // What the game allocated: the driver's own allocations are reported apart (CountDriverApart).
        const uint64_t made = counted.Count() - driver;
        ++frames_;
        allocations_ += made;
        framesAllocating_ += made > 0 ? 1 : 0;
        worstFrame_ = std::max(worstFrame_, made);
        // The list never grows inside the measured stretch.
        if (micros_.size() < micros_.capacity())
            micros_.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }

    void Report(benchmark::State& state) {
        if (micros_.empty() || frames_ == 0) return;
        std::sort(micros_.begin(), micros_.end());
        const auto at = [&](double q) {
            return micros_[static_cast<size_t>(q * static_cast<double>(micros_.size() - 1))];
        };
        state.counters["median_us"] = at(0.5);
        state.counters["p95_us"] = at(0.95);
        state.counters["allocs_per_frame"] = static_cast<double>(allocations_) / static_cast<double>(frames_);
        state.counters["frames_allocating"] = static_cast<double>(framesAllocating_);
        state.counters["worst_frame_allocs"] = static_cast<double>(worstFrame_);
        if (driverAllocations_ > 0)
            state.counters["driver_allocs_per_frame"] =
                static_cast<double>(driverAllocations_) / static_cast<double>(frames_);
    }

  private:
    std::vector<double> micros_;
    uint64_t frames_ = 0, allocations_ = 0, framesAllocating_ = 0, worstFrame_ = 0, driverAllocations_ = 0;
};

}  // namespace bench
