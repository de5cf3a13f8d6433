#pragma once
// Named events: each name holds a list of parameterless callbacks run in registration order. A callback is
// known by the identity it was registered under (usually the object it belongs to), the way a delegate is
// removed by value: unregistering takes back the last registration under that identity.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Event.h"

namespace ZOVExtension {

class Observer {
  public:
    using Callback = std::function<void()>;

    // identity must not be null (a null identity could never be unregistered).
    void RegisterEvent(std::string_view eventName, const void* identity, Callback callback);
    // An absent name is ignored; an emptied name stays in the table with no callback.
    void UnregisterEvent(std::string_view eventName, const void* identity);
    // Runs the name's callbacks; nothing for an absent or empty name. Names compare exactly.
    void PatchEvent(std::string_view eventName) const;
    void ClearEvents() { events.clear(); }

  private:
    std::unordered_map<std::string, std::unique_ptr<platform::Event<>>> events;
};

}  // namespace ZOVExtension
