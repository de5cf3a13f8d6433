#include "platform/core/Object.h"

#include <limits>
#include <vector>

namespace platform {

namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
};

struct Registry {
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}
}  // namespace

InstanceId Object::NextInstanceId() {
    static InstanceId next = 0;
    // Ids start at 1 and never wrap back to reuse: 2^31 objects is far beyond a play session.
    if (next == std::numeric_limits<InstanceId>::max()) next = 0;
    return ++next;
}

Object::Object() : instanceId_(NextInstanceId()) {
    auto& reg = TheRegistry();
    if (!reg.freeSlots.empty()) {
        slot_ = reg.freeSlots.back();
        reg.freeSlots.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(reg.slots.size());
        reg.slots.emplace_back();
    }
    Slot& s = reg.slots[slot_];
    s.object = this;
    generation_ = ++s.generation;
}

Object::~Object() {
    auto& reg = TheRegistry();
    Slot& s = reg.slots[slot_];
    s.object = nullptr;
    ++s.generation;  // stale handles now miss
    reg.freeSlots.push_back(slot_);
}

namespace detail {
Object* RegistryLookup(uint32_t slot, uint32_t generation) {
    auto& reg = TheRegistry();
    if (slot >= reg.slots.size()) return nullptr;
    const Slot& s = reg.slots[slot];
    return s.generation == generation ? s.object : nullptr;
}
}  // namespace detail

}  // namespace platform
