#pragma once

#include <queue>
#include <utility>

namespace ZOVExtension {

class QueueExtension {
  public:
    // Moves every element of addQueue, front first, to the back of queue; addQueue ends empty.
    template <class T>
    static void AddRange(std::queue<T>& queue, std::queue<T>& addQueue) {
        if (&queue == &addQueue) return;  // would never end
        while (!addQueue.empty()) {
            queue.push(std::move(addQueue.front()));
            addQueue.pop();
        }
    }
};

}  // namespace ZOVExtension
