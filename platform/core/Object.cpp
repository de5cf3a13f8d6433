#include "platform/core/Object.h"

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace platform {

namespace detail {
const RegistrySlot* gRegistrySlots = nullptr;
uint32_t gRegistrySlotCount = 0;
}  // namespace detail

namespace {
using Slot = detail::RegistrySlot;

struct Registry {
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

void ReleaseSlot(uint32_t slot) {
    auto& reg = TheRegistry();
    Slot& s = reg.slots[slot];
    s.object = nullptr;
    if (++s.generation == 0) ++s.generation;  // stale handles now miss; 0 never names a live object
    reg.freeSlots.push_back(slot);
}

InstanceId& LastInstanceId() {
    static InstanceId last = 0;
    return last;
}
}  // namespace

InstanceId Object::NextInstanceId() {
    // Ids start at 1. Wrapping would hand out the id of an object that may still live, and ids key tween ids
    // and lookups: stop instead. 2^31 objects is far beyond a play session.
    InstanceId& last = LastInstanceId();
    if (last == std::numeric_limits<InstanceId>::max()) {
        const std::string message = "Out of instance ids: all " + std::to_string(last) +
                                    " have been handed out and ids are never reused";
        Log::Error(message);
        std::fprintf(stderr, "fatal: %s\n", message.c_str());
        std::abort();
    }
    return ++last;
}

Object::Object() : instanceId_(NextInstanceId()) {
    auto& reg = TheRegistry();
    if (!reg.freeSlots.empty()) {
        slot_ = reg.freeSlots.back();
        reg.freeSlots.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(reg.slots.size());
        reg.slots.emplace_back();
        detail::gRegistrySlots = reg.slots.data();
        detail::gRegistrySlotCount = static_cast<uint32_t>(reg.slots.size());
    }
    Slot& s = reg.slots[slot_];
    s.object = this;
    if (++s.generation == 0) ++s.generation;
    generation_ = s.generation;
}

Object::~Object() {
    if (generation_ != 0) ReleaseSlot(slot_);
}

namespace detail {
void RetireHandles(Object& object) {
    if (object.generation_ == 0) return;
    ReleaseSlot(object.slot_);
    object.generation_ = 0;
}

void SetLastInstanceIdForTesting(InstanceId last) {
    LastInstanceId() = last;
}
}  // namespace detail

}  // namespace platform
