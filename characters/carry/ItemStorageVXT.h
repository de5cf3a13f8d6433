#pragma once
// A place where carried things hang: `slot` when set, else the storage's own transform. The carriers
// (backpack, hand holder, worker collector) build on it.

#include "framework/pool/RecyclableObject.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

class ItemStorageVXT : public platform::Component {
  public:
    platform::Handle<platform::Transform> slot;

    platform::Transform* Slot() const {
        platform::Transform* s = slot.Get();
        return s ? s : transform();
    }
    void SetNewSlot(platform::Transform* t) {
        slot = t;
        UpdateSlot();
    }
    void ClearSlot() {
        slot.Reset();
        UpdateSlot();
    }
    // Re-hangs what is carried from Slot().
    virtual void UpdateSlot() = 0;

  protected:
    // A carried pooled object, or none once it was destroyed or went back to its pool (something else
    // recycled it, so it is no longer this carrier's).
    template <class T>
    static T* Carried(const platform::Handle<T>& handle) {
        T* object = handle.Get();
        return object && !object->IsInPool ? object : nullptr;
    }
};
