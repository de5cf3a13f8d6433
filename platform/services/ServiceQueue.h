#pragma once
// Hands a service's notifications and continuations over on the main thread at the start of the next
// frame (never inside the call that caused them). Work queued by a service that has since been destroyed
// or replaced is dropped.

#include <functional>
#include <memory>

#include "platform/core/Runtime.h"

namespace platform {

class ServiceQueue {
  public:
    ServiceQueue() : alive_(std::make_shared<int>(0)) {}
    ServiceQueue(const ServiceQueue&) = delete;
    ServiceQueue& operator=(const ServiceQueue&) = delete;

    void Queue(std::function<void()> work) const {
        Runtime* rt = Runtime::TryCurrent();
        if (!rt) return;
        std::weak_ptr<int> alive = alive_;
        rt->Post([alive, work = std::move(work)] {
            if (alive.lock()) work();
        });
    }

  private:
    std::shared_ptr<int> alive_;
};

}  // namespace platform
