#pragma once
// Base of everything with an instance id: scene objects, components and assets (clips, sprites, records).
// Instance ids are non-zero 32-bit ints, unique for the process and never reused. Every object also owns a
// slot in the process-wide registry so that weak handles (Handle.h) can tell when it is gone.

#include <cstdint>
#include <string>

namespace platform {

using InstanceId = int32_t;

class Object;
namespace detail {
// Makes every handle to the object read as none while it still exists: the runtime retires destroyed
// objects at once and frees them together at the end of the destruction round.
void RetireHandles(Object& object);
}  // namespace detail

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    InstanceId GetInstanceID() const { return instanceId_; }
    // Destroyed at the end of this frame (or already): a scene object, or a component itself or the object
    // it is on. Assets never go this way.
    virtual bool IsGoing() const { return false; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Registry slot, read by Handle<T>.
    uint32_t RegistrySlot() const { return slot_; }
    uint32_t RegistryGeneration() const { return generation_; }

    // The next id of the process-wide counter (assets that are not Objects may draw from it too). Ids are
    // never reused: once the last one has been handed out, asking for another is a fatal error.
    static InstanceId NextInstanceId();

  protected:
    std::string name_;

  private:
    friend void detail::RetireHandles(Object& object);

    InstanceId instanceId_;
    uint32_t slot_;
    uint32_t generation_;  // 0 once retired
};

namespace detail {
// Slot table behind weak handles. Single-threaded, like all game code. Object.cpp keeps the two below
// current; handles read them inline.
struct RegistrySlot {
    Object* object = nullptr;
    uint32_t generation = 0;
};
extern const RegistrySlot* gRegistrySlots;
extern uint32_t gRegistrySlotCount;
inline Object* RegistryLookup(uint32_t slot, uint32_t generation) {
    if (slot >= gRegistrySlotCount) return nullptr;
    const RegistrySlot& s = gRegistrySlots[slot];
    return s.generation == generation ? s.object : nullptr;
}
// Tests only: the id the counter handed out last, so that running out can be tried.
void SetLastInstanceIdForTesting(InstanceId last);
}  // namespace detail

}  // namespace platform
