#pragma once
// The player's storages: a backpack (the stack on its back) and a hand holder (one held item). It moves
// items between the two, collects new ones, takes an item out of the backpack into the hand for the boss
// fight, uses the held item on the boss, and drops consumed items.

#include <memory>
#include <vector>

#include "characters/animation/AnimationTypes.h"
#include "characters/carry/BackPackVXT.h"
#include "characters/carry/ItemHolderVXT.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Event.h"

class BossVXT;

class StorageManagerVXT : public platform::RegisteredComponent<StorageManagerVXT> {
  public:
    platform::Handle<BackPackVXT> backpack;
    platform::Handle<ItemHolderVXT> holder;
    // Raised when what the hand holds changes.
    platform::Event<> OnChangeHolding;

    BackPackVXT* Backpack() const { return backpack.Get(); }
    ItemHolderVXT* Holder() const { return holder.Get(); }
    // The held item; none while the hand is empty. Valid for this frame.
    ItemVXT* HoldingItem() const;
    // The held item's carry type; None while the hand is empty.
    CarryType CarryingType() const;

    // Backpack and hand emptied, their items recycled.
    void Init();
    void ClearItems() { Init(); }
    // Both storages' slots unset, so carried things hang from the storages' own transforms.
    void ClearSlot();
    void SetNewSlot(platform::Transform* hand, platform::Transform* back);
    // The held item, if any, goes onto the backpack.
    void StoreAllInBackpack();
    // jump: the backpack's animated collect; else straight onto the backpack with an impress pulse.
    void Collect(ItemVXT* item, bool jump);
    // Into the hand when it is empty, else the backpack's animated collect.
    void CheckHold(ItemVXT* item);
    void ReplaceHolding(ItemVXT* item);
    // The record's item in the hand: true when it already is, or when one was taken from the backpack (the
    // item held before goes onto the backpack); false when the backpack has none.
    bool HoldIfContain(const ItemDataVXT* record);
    // The first record of the list that HoldIfContain holds.
    bool HoldIfContain(const std::vector<std::shared_ptr<ItemDataVXT>>& records);
    // With the hand empty, the backpack's top item into the hand.
    void HoldBackPackItem();
    ItemVXT* PopItem(const ItemDataVXT* record);
    ItemVXT* PopHolding();
    // Whether the backpack has the record's item (the held item does not count).
    bool Has(const ItemDataVXT* record) const;
    // The held item, if any, attacks the boss.
    void Attack(BossVXT* boss);

  protected:
    void Start() override;

  private:
    // ItemDataVXT.OnConsume: when nothing is left, the held item of that record is recycled, else the
    // lowest backpack item of it.
    void OnConsume(const ItemDataVXT* record, int remaining);
};
