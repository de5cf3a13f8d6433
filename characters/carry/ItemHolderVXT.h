#pragma once
// The one item held in a character's hand. Holding a new item recycles the one held before; the item is
// held by handle, so one destroyed or recycled elsewhere is no longer held.

#include "characters/carry/ItemStorageVXT.h"
#include "characters/items/ItemVXT.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Event.h"

class ItemHolderVXT : public platform::RegisteredComponent<ItemHolderVXT, ItemStorageVXT> {
  public:
    // true: the item sits at the slot's origin, unrotated, unit scale; false: at its hand placement.
    bool resetTransform = false;
    bool showItemEffect = false;
    // Raised whenever what the hand holds changes (and on every Pop).
    platform::Event<> OnChangeHoldingItem;

    // None when the hand is empty; valid for this frame.
    ItemVXT* HoldingItem() const { return Carried(holdingItem); }
    bool IsHoldingItem() const { return HoldingItem() != nullptr; }
    bool IsHolding(const ItemDataVXT* record) const;

    // Nothing for none. Otherwise the item held before is recycled, then the new one is held, given the
    // holder's effect state, its looping animation stopped and placed at the slot. Holding the item already
    // held only places it again (recycling it first would leave the hand holding a parked item).
    void Hold(ItemVXT* item);
    // The held item recycled; nothing when empty.
    void ClearItems();
    // The held item (or none) handed over; the hand is empty.
    ItemVXT* Pop();
    void UpdateSlot() override;

  private:
    void Place(ItemVXT* item);

    platform::Handle<ItemVXT> holdingItem;
};
