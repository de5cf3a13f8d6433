#pragma once
// The missed-worker popup as the worker utilities see it. The popup is a game screen (a higher layer),
// opened by class name; it implements this to take the offer.

#include <functional>
#include <memory>

class WorkerDataVXT;

class IMissedWorkerScreen {
  public:
    // Shows the worker on offer. finish runs exactly once for the offer: true once the worker is granted,
    // false when the popup closes without it (or a newer offer replaces this one).
    virtual void SetData(std::shared_ptr<WorkerDataVXT> worker, std::function<void(bool)> finish) = 0;

  protected:
    ~IMissedWorkerScreen() = default;
};
