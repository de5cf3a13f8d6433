/*
 * Gives FrameStats::Measure a separate symbol through which each measured frame runs.
 */
#include "bench/FrameStats.h"

namespace bench {

[[gnu::noinline]] void RunMeasured(void (*frame)(void*), void* context) {
    frame(context);
}

}  // namespace bench
