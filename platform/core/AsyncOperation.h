#pragma once
// An asynchronous operation (scene load, resource load, web request). Its completion is handed over on
// the main thread on a later frame: `isDone` flips and `completed` fires there.

#include <memory>

#include "platform/core/Event.h"

namespace platform {

class AsyncOperation {
  public:
    virtual ~AsyncOperation() = default;
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : progress_; }
    Event<> completed;

    // Called by the producer on the main thread.
    void SetProgress(float p) { progress_ = p; }
    void Complete() {
        if (done_) return;
        done_ = true;
        completed.Invoke();
    }
    // Completes as failed (the waiter goes on; `failed()` tells it why nothing arrived).
    void Fail() {
        failed_ = true;
        Complete();
    }
    bool failed() const { return failed_; }

  private:
    bool done_ = false;
    bool failed_ = false;
    float progress_ = 0.0f;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace platform
