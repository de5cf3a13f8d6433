#pragma once
// A UI callback list (button clicks, value changes): listeners run in the order they were added, over a
// snapshot, each guarded. A listener added with an owner component is skipped and dropped once that owner is
// destroyed, and can be removed by owner.

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace platform {

template <class... Args>
class UIEvent {
  public:
    void AddListener(std::function<void(Args...)> fn) {
        event_.Add(static_cast<const void*>(nullptr), std::move(fn));
    }
    void AddListener(const Component* owner, std::function<void(Args...)> fn) {
        event_.Add(owner, std::move(fn));
    }
    // Removes the last listener added under this owner.
    void RemoveListener(const Component* owner) { event_.Remove(owner); }
    void RemoveAllListeners() { event_.Clear(); }
    void Invoke(Args... args) const { event_.Invoke(args...); }
    size_t ListenerCount() const { return event_.Count(); }

  private:
    Event<Args...> event_;
};

}  // namespace platform
