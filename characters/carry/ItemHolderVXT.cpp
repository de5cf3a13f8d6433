/*
 * Keeps one item in the hand through a handle. Hold swaps a new item in, ClearItems recycles the
 * current one, and Pop hands it over without recycling it. Each of these updates the handle before
 * raising OnChangeHoldingItem, so a listener that reads HoldingItem sees the new state.
 */
#include "characters/carry/ItemHolderVXT.h"

ZOV_REGISTER_COMPONENT(ItemHolderVXT, "ItemHolderVXT")
    .Field("slot", &ItemHolderVXT::slot)
    .Field("resetTransform", &ItemHolderVXT::resetTransform)
    .Field("showItemEffect", &ItemHolderVXT::showItemEffect);

bool ItemHolderVXT::IsHolding(const ItemDataVXT* record) const {
    const ItemVXT* item = HoldingItem();
    return item && item->HasSameID(record);
}

void ItemHolderVXT::Place(ItemVXT* item) {
    if (resetTransform)
        item->ResetTransform(Slot());
    else
        item->BeHold(Slot());
}

void ItemHolderVXT::Hold(ItemVXT* item) {
    if (!item) return;
    // A swap raises the event twice: ClearItems reports the empty hand, then the end of Hold
    // reports the new item.
    if (item != HoldingItem()) ClearItems();
    holdingItem = item;
    item->ToggleEffect(showItemEffect);
    item->StopAnimation();
    Place(item);
    OnChangeHoldingItem.Invoke();
}

void ItemHolderVXT::ClearItems() {
    ItemVXT* item = HoldingItem();
    if (!item) return;
    holdingItem.Reset();
    item->Recycle();
    OnChangeHoldingItem.Invoke();
}

ItemVXT* ItemHolderVXT::Pop() {
    ItemVXT* item = HoldingItem();
    holdingItem.Reset();
    OnChangeHoldingItem.Invoke();
    return item;
}

void ItemHolderVXT::UpdateSlot() {
    if (ItemVXT* item = HoldingItem()) item->BeHold(Slot());
}
