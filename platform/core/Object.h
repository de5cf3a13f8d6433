#pragma once
// Base of everything with an instance id: scene objects, components and assets (clips, sprites, records).
// Instance ids are non-zero 32-bit ints, unique for the process and never reused. Every object also owns a
// slot in the process-wide registry so that weak handles (Handle.h) can tell when it is gone.

#include <cstdint>
#include <string>

namespace platform {

using InstanceId = int32_t;

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    InstanceId GetInstanceID() const { return instanceId_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Registry slot, read by Handle<T>.
    uint32_t RegistrySlot() const { return slot_; }
    uint32_t RegistryGeneration() const { return generation_; }

    // The next id of the process-wide counter (assets that are not Objects may draw from it too).
    static InstanceId NextInstanceId();

  protected:
    std::string name_;

  private:
    InstanceId instanceId_;
    uint32_t slot_;
    uint32_t generation_;
};

namespace detail {
// Slot table behind weak handles. Single-threaded, like all game code.
Object* RegistryLookup(uint32_t slot, uint32_t generation);
}  // namespace detail

}  // namespace platform
