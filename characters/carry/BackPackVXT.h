#pragma once
// The stack of items on a character's back, first item at the bottom: item i sits at the height
// distance x i, at its backpack placement's x and z, angles and scale. An animated collect flies the item
// in with its homing jump; it joins the stack (and its count) at once and takes its place on landing.
//
// Items are held by handle: one destroyed or recycled elsewhere drops out of the stack.

#include <string_view>
#include <vector>

#include "characters/carry/ItemStorageVXT.h"
#include "characters/items/ItemVXT.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Event.h"
#include "platform/math/Vector3.h"

class BackPackVXT : public platform::RegisteredComponent<BackPackVXT, ItemStorageVXT> {
  public:
    float distance = 0.0f;      // vertical spacing of stacked items
    float collectForce = 0.0f;  // not read
    bool showEffect = false;    // the effect state given to stored items
    // Raised when an animated collect starts.
    platform::Event<> OnCollectItem;

    // The live stack, bottom first; valid for this frame.
    std::vector<ItemVXT*> Items() const;
    int Count() const { return static_cast<int>(Items().size()); }
    bool CanPop() const { return Count() > 0; }
    // (0, distance x item count, 0): where the next item goes.
    platform::Vector3 CollectPosition() const;

    // Effect state, looping animation stopped, parented to the slot, appended, stack re-laid.
    void AddItem(ItemVXT* item);
    // The animated collect.
    void Collect(ItemVXT* item);
    // The stack becomes these items.
    void Collect(const std::vector<ItemVXT*>& items);
    // The top item, removed; none when empty.
    ItemVXT* PopLast();
    // The lowest item with that record ID, removed; none when there is none.
    ItemVXT* TryPop(std::string_view id);
    // Every item, the stack emptied.
    std::vector<ItemVXT*> PopAll();
    bool HasItem(const ItemDataVXT* record) const;
    // TryPop, and the item recycled.
    void Delete(std::string_view id);
    // Every item recycled, the stack emptied.
    void ClearItems();
    void UpdateSlot() override;
    // Lays the stack out; with resetRotation also the placements' angles and scale. Items still flying in
    // keep flying.
    void Reorder(bool resetRotation);

  private:
    void Prune();
    int IndexOf(const ItemVXT* item) const;
    void Place(ItemVXT* item, int index, bool resetRotation) const;
    void Land(ItemVXT* item);

    std::vector<platform::Handle<ItemVXT>> collectedItems;
};
