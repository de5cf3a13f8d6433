#pragma once
// One outcome of a lucky box: the worker the box may turn into and its weight in the box's final draw.

#include <cstdint>
#include <memory>

class WorkerDataVXT;

struct LuckyWorker {
    std::shared_ptr<WorkerDataVXT> luckyWorker;
    // Weight in the final draw; 0 never wins.
    int32_t Ratio = 0;
};
