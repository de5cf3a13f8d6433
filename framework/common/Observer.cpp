/*
 * Keeps one heap-held callback list per event name, created at the first registration.
 * Unregistering and firing only look the name up, so they create nothing.
 */
#include "framework/common/Observer.h"

#include <cassert>

namespace ZOVExtension {

void Observer::RegisterEvent(std::string_view eventName, const void* identity, Callback callback) {
    assert(identity && "Observer::RegisterEvent: give the callback an identity so it can be unregistered");
    auto& entry = events[std::string(eventName)];
    // operator[] leaves a null pointer under a new name; filling it here lets the other methods
    // dereference without a check.
    if (!entry) entry = std::make_unique<platform::Event<>>();
    entry->Add(identity, std::move(callback));
}

void Observer::UnregisterEvent(std::string_view eventName, const void* identity) {
    auto it = events.find(std::string(eventName));
    if (it != events.end()) it->second->Remove(identity);
}

void Observer::PatchEvent(std::string_view eventName) const {
    auto it = events.find(std::string(eventName));
    if (it != events.end()) it->second->Invoke();
}

}  // namespace ZOVExtension
