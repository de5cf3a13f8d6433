#pragma once
// The player's storages: what it carries on its back and in its hand. Until items can be carried it holds
// nothing: the carrying type is None and emptying changes nothing.

#include "characters/animation/AnimationTypes.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Event.h"

class StorageManagerVXT : public platform::RegisteredComponent<StorageManagerVXT> {
  public:
    // Raised when what the hand holds changes.
    platform::Event<> OnChangeHolding;

    // The held item's carry type; None while the hand is empty.
    CarryType CarryingType() const { return CarryType::None; }
    // Backpack and hand emptied.
    void Init() {}
    // Both storages' slots unset, so carried things hang from the storages' own transforms.
    void ClearSlot() {}
};
