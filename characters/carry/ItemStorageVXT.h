#pragma once
// A place where carried things hang: `slot` when set, else the storage's own transform. The carriers
// (backpack, hand holder, worker collector) build on it.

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
    // Re-hangs what is carried from Slot(); nothing is carried yet.
    virtual void UpdateSlot() {}
};
