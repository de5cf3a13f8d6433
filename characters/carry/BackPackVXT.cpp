/*
 * Stacks items on a slot, with list order as height order: entry i sits at distance * i.
 * collectedItems holds handles, and Prune drops those Carried rejects, so methods that dereference
 * entries unchecked prune first. AddItem places an item at once, while Collect counts it at once,
 * lets it fly and leaves the placing to Land. The pop methods only take items off the list and
 * leave their parent alone; Delete and ClearItems also recycle them.
 */
#include "characters/carry/BackPackVXT.h"

#include <algorithm>

#include "play_flow/managers/GameplayManagerVXT.h"
#include "ui_framework/audio/AudioManager.h"

ZOV_REGISTER_COMPONENT(BackPackVXT, "BackPackVXT")
    .Field("slot", &BackPackVXT::slot)
    .Field("distance", &BackPackVXT::distance)
    .Field("collectForce", &BackPackVXT::collectForce)
    .Field("showEffect", &BackPackVXT::showEffect);

using platform::Handle;
using platform::Transform;
using platform::Vector3;

std::vector<ItemVXT*> BackPackVXT::Items() const {
    std::vector<ItemVXT*> items;
    items.reserve(collectedItems.size());
    for (const auto& h : collectedItems)
        if (ItemVXT* item = Carried(h)) items.push_back(item);
    return items;
}

// The local point where the next item belongs: with Count() at 2 and distance 0.3, y is 0.6, the
// height Place gives index 2.
Vector3 BackPackVXT::CollectPosition() const {
    return Vector3(0.0f, distance * static_cast<float>(Count()), 0.0f);
}

void BackPackVXT::Prune() {
    std::erase_if(collectedItems, [](const Handle<ItemVXT>& h) { return Carried(h) == nullptr; });
}

int BackPackVXT::IndexOf(const ItemVXT* item) const {
    for (size_t i = 0; i < collectedItems.size(); ++i)
        if (collectedItems[i].Get() == item) return static_cast<int>(i);
    return -1;
}

void BackPackVXT::Place(ItemVXT* item, int index, bool resetRotation) const {
    Transform* t = item->transform();
    const TransformConfigs& c = item->backPackConfig;
    // Height comes from the index alone; the item's configured y is ignored.
    t->SetLocalPosition(Vector3(c.Position.x, distance * static_cast<float>(index), c.Position.z));
    if (!resetRotation) return;
    t->SetLocalEulerAngles(c.Angle);
    t->SetLocalScale(c.Scale);
}

void BackPackVXT::Reorder(bool resetRotation) {
    Prune();
    const Transform* s = Slot();
    for (size_t i = 0; i < collectedItems.size(); ++i) {
        ItemVXT* item = collectedItems[i].Get();
        // An item still flying has another parent and is left to Land, but it keeps its index, so
        // its place in the stack stays open.
        if (item->transform()->parent() == s) Place(item, static_cast<int>(i), resetRotation);
    }
}

void BackPackVXT::AddItem(ItemVXT* item) {
    if (!item) return;
    Prune();
    item->ToggleEffect(showEffect);
    item->StopAnimation();
    // Must come before Reorder, which skips items that are not under the slot.
    item->transform()->SetParent(Slot(), true);
    if (IndexOf(item) < 0) collectedItems.emplace_back(item);
    Reorder(true);
}

void BackPackVXT::Collect(ItemVXT* item) {
    if (!item) return;
    Prune();
    item->ToggleEffect(showEffect);
    item->StopAnimation();
    const GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins();
    if (const GameConfigsVXT* configs = gameplay ? gameplay->Configs() : nullptr; configs && configs->Audio)
        if (auto* audio = ZOVExtension::Audio::AudioManager::Ins()) audio->PlaySFX(configs->Audio->Collect);
    OnCollectItem.Invoke();
    // Keeps the flying item out of the slot, so a Reorder in the meantime does not pull it into
    // place.
    item->transform()->SetParent(gameplay ? gameplay->transform() : nullptr, true);
    // It counts at once, so a second collect before this one lands goes on top of it.
    if (IndexOf(item) < 0) collectedItems.emplace_back(item);
    // Holds handles, not pointers, because the jumper may call this later, when the backpack or
    // the item is gone.
    auto land = [self = Handle<BackPackVXT>(this), it = Handle<ItemVXT>(item)] {
        BackPackVXT* backpack = self.Get();
        ItemVXT* landed = Carried(it);
        if (backpack && landed) backpack->Land(landed);
    };
    if (IHomingJumper* jumper = item->HomingJumper())
        jumper->BeCollect(Slot(), std::move(land));
    else
        land();
}

void BackPackVXT::Land(ItemVXT* item) {
    // Taken out of the stack while it flew (popped, deleted, cleared): it is no longer this backpack's.
    Prune();
    // Looked up on landing, not on collecting: an item collected at index 3 lands at 2 if one
    // below it was popped during the flight.
    const int index = IndexOf(item);
    if (index < 0) return;
    item->transform()->SetParent(Slot(), true);
    Place(item, index, true);
    if (MovingCTransformVXT* mover = item->Mover.Get()) mover->ImpressScale();
}

// Replaces the whole list, skipping nulls and duplicates. Nothing is parented here, so Reorder
// positions only the items already under the slot.
void BackPackVXT::Collect(const std::vector<ItemVXT*>& items) {
    collectedItems.clear();
    for (ItemVXT* item : items)
        if (item && IndexOf(item) < 0) collectedItems.emplace_back(item);
    Reorder(true);
}

ItemVXT* BackPackVXT::PopLast() {
    Prune();
    if (collectedItems.empty()) return nullptr;
    ItemVXT* item = collectedItems.back().Get();
    // Taking the top item shifts no other, so no Reorder is needed.
    collectedItems.pop_back();
    return item;
}

ItemVXT* BackPackVXT::TryPop(std::string_view id) {
    Prune();
    for (auto it = collectedItems.begin(); it != collectedItems.end(); ++it) {
        ItemVXT* item = it->Get();
        if (!item->HasSameID(id)) continue;
        // Takes the lowest match and leaves the loop at once, since erase invalidates the
        // iterator. Reorder(false) then closes the gap without touching rotation or scale.
        collectedItems.erase(it);
        Reorder(false);
        return item;
    }
    return nullptr;
}

std::vector<ItemVXT*> BackPackVXT::PopAll() {
    std::vector<ItemVXT*> items = Items();
    collectedItems.clear();
    return items;
}

bool BackPackVXT::HasItem(const ItemDataVXT* record) const {
    if (!record) return false;
    for (const auto& h : collectedItems)
        if (const ItemVXT* item = Carried(h); item && item->HasSameID(record)) return true;
    return false;
}

void BackPackVXT::Delete(std::string_view id) {
    if (ItemVXT* item = TryPop(id)) item->Recycle();
}

void BackPackVXT::ClearItems() {
    // Walks the copy PopAll returns, with the list already empty, so whatever Recycle sets off
    // cannot disturb the loop.
    for (ItemVXT* item : PopAll()) item->Recycle();
}

void BackPackVXT::UpdateSlot() {
    Prune();
    // Reparents every entry, including one still flying, so that the Reorder below finds them all
    // under the slot.
    for (const auto& h : collectedItems) h.Get()->transform()->SetParent(Slot(), true);
    Reorder(true);
}
