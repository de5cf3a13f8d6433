/*
 * Moves items between hand and backpack by popping from one storage before giving to the other, so
 * a transferred item stays live and is not recycled on the way. Both storages are optional: an
 * operation whose storage is absent does nothing, or answers none or false. Changes in the hand
 * are passed on as OnChangeHolding, and consume events drop the items that ran out.
 */
#include "characters/carry/StorageManagerVXT.h"

ZOV_REGISTER_COMPONENT(StorageManagerVXT, "StorageManagerVXT")
    .Field("backpack", &StorageManagerVXT::backpack)
    .Field("holder", &StorageManagerVXT::holder);

void StorageManagerVXT::Start() {
    Own(ItemDataVXT::OnConsume.Subscribe(
        [this](ItemDataVXT* record, int remaining) { OnConsume(record, remaining); }));
    // The holder is looked up once, here; assigning another one later does not move this
    // subscription to it.
    if (ItemHolderVXT* h = Holder())
        Own(h->OnChangeHoldingItem.Subscribe([this] { OnChangeHolding.Invoke(); }));
}

ItemVXT* StorageManagerVXT::HoldingItem() const {
    const ItemHolderVXT* h = Holder();
    return h ? h->HoldingItem() : nullptr;
}

CarryType StorageManagerVXT::CarryingType() const {
    const ItemVXT* item = HoldingItem();
    return item ? item->CarryType : CarryType::None;
}

void StorageManagerVXT::Init() {
    if (BackPackVXT* b = Backpack()) b->ClearItems();
    if (ItemHolderVXT* h = Holder()) h->ClearItems();
}

void StorageManagerVXT::ClearSlot() {
    if (BackPackVXT* b = Backpack()) b->ClearSlot();
    if (ItemHolderVXT* h = Holder()) h->ClearSlot();
}

void StorageManagerVXT::SetNewSlot(platform::Transform* hand, platform::Transform* back) {
    if (ItemHolderVXT* h = Holder()) h->SetNewSlot(hand);
    if (BackPackVXT* b = Backpack()) b->SetNewSlot(back);
}

void StorageManagerVXT::StoreAllInBackpack() {
    ItemHolderVXT* h = Holder();
    BackPackVXT* b = Backpack();
    if (!h || !b || !h->IsHoldingItem()) return;
    b->AddItem(h->Pop());
}

void StorageManagerVXT::Collect(ItemVXT* item, bool jump) {
    BackPackVXT* b = Backpack();
    if (!item || !b) return;
    if (jump) {
        b->Collect(item);
        return;
    }
    b->AddItem(item);
    if (MovingCTransformVXT* mover = item->Mover.Get()) mover->ImpressScale();
}

void StorageManagerVXT::CheckHold(ItemVXT* item) {
    ItemHolderVXT* h = Holder();
    if (!item || !h) return;
    if (!h->IsHoldingItem())
        h->Hold(item);
    else if (BackPackVXT* b = Backpack())
        b->Collect(item);
}

void StorageManagerVXT::ReplaceHolding(ItemVXT* item) {
    // The hand is emptied first because Hold recycles whatever it still finds there. Without a
    // backpack nothing is stored, so Hold does recycle the old item. With no new item, the old one
    // is still stored and the hand stays empty.
    StoreAllInBackpack();
    if (ItemHolderVXT* h = Holder()) h->Hold(item);
}

bool StorageManagerVXT::HoldIfContain(const ItemDataVXT* record) {
    ItemHolderVXT* h = Holder();
    BackPackVXT* b = Backpack();
    if (!record || !h) return false;
    if (h->IsHolding(record)) return true;
    // The search comes before the hand is touched, so a miss changes nothing. With A in the hand
    // and B in the stack, the result is B in the hand and A on top of the stack.
    ItemVXT* taken = b ? b->TryPop(record->ID) : nullptr;
    if (!taken) return false;
    // The item held before goes onto the backpack, so Hold has nothing to recycle.
    if (ItemVXT* held = h->Pop()) b->AddItem(held);
    h->Hold(taken);
    return true;
}

bool StorageManagerVXT::HoldIfContain(const std::vector<std::shared_ptr<ItemDataVXT>>& records) {
    for (const auto& record : records)
        if (HoldIfContain(record.get())) return true;
    return false;
}

void StorageManagerVXT::HoldBackPackItem() {
    ItemHolderVXT* h = Holder();
    BackPackVXT* b = Backpack();
    if (!h || !b || h->IsHoldingItem()) return;
    if (ItemVXT* top = b->PopLast()) h->Hold(top);
}

ItemVXT* StorageManagerVXT::PopItem(const ItemDataVXT* record) {
    BackPackVXT* b = Backpack();
    return b && record ? b->TryPop(record->ID) : nullptr;
}

ItemVXT* StorageManagerVXT::PopHolding() {
    ItemHolderVXT* h = Holder();
    return h ? h->Pop() : nullptr;
}

bool StorageManagerVXT::Has(const ItemDataVXT* record) const {
    const BackPackVXT* b = Backpack();
    return b && b->HasItem(record);
}

void StorageManagerVXT::Attack(BossVXT* boss) {
    if (ItemVXT* item = HoldingItem()) item->Attack(boss);
}

void StorageManagerVXT::OnConsume(const ItemDataVXT* record, int remaining) {
    // At most one item goes per event: when the held one matches, the return leaves a backpack
    // item of the same ID where it is.
    if (!record || remaining > 0) return;
    ItemHolderVXT* h = Holder();
    if (h && h->IsHolding(record)) {
        h->ClearItems();
        return;
    }
    if (BackPackVXT* b = Backpack()) b->Delete(record->ID);
}
