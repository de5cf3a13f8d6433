#pragma once
// Weak, generation-checked reference to an Object. Reads as none once the object is destroyed, so it is the
// only way to keep a scene object or component across frames. A pointer returned by Get() is valid until the
// end of the current frame (destruction is deferred to the end of the frame); do not store it.

#include <cstdint>
#include <functional>

#include "platform/core/Object.h"

namespace platform {

template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const T* object) {  // NOLINT: implicit on purpose, handles are taken from live pointers
        if (object) {
            slot_ = object->RegistrySlot();
            generation_ = object->RegistryGeneration();
        }
    }
    template <class U>
    requires std::is_base_of_v<T, U> Handle(const Handle<U>& other)
        : slot_(other.RawSlot()), generation_(other.RawGeneration()) {}

    T* Get() const {
        if (generation_ == 0) return nullptr;
        return static_cast<T*>(detail::RegistryLookup(slot_, generation_));
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNone() const { return Get() == nullptr; }
    void Reset() { slot_ = generation_ = 0; }

    // Downcast; none when the object is not a U.
    template <class U>
    Handle<U> As() const {
        return Handle<U>(dynamic_cast<U*>(Get()));
    }

    friend bool operator==(const Handle& a, const Handle& b) {
        return a.slot_ == b.slot_ && a.generation_ == b.generation_;
    }

    uint32_t RawSlot() const { return slot_; }
    uint32_t RawGeneration() const { return generation_; }

  private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;  // 0 never names a live object
};

}  // namespace platform

template <class T>
struct std::hash<platform::Handle<T>> {
    size_t operator()(const platform::Handle<T>& h) const noexcept {
        return (static_cast<size_t>(h.RawSlot()) << 32) ^ h.RawGeneration();
    }
};
