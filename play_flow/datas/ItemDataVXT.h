#pragma once
// An item the player collects and consumes (a key for a door, a part for an obstacle), with its stored
// quantity.

#include <memory>

#include "framework/datas/BaseData.h"
#include "platform/content/Prefab.h"
#include "platform/core/Event.h"

class ItemDataVXT : public ZOVExtension::BaseData {
  public:
    // The item and the quantity added / the quantity left. The item is valid during the dispatch.
    static inline platform::Event<ItemDataVXT*, int> OnCollect;
    static inline platform::Event<ItemDataVXT*, int> OnConsume;

    // "item_quantity_" + ID, default 0; the setter only stores.
    int Quantity() const;
    void SetQuantity(int value);

    // Stored quantity + quantity, then OnCollect(this, quantity).
    void Collect(int quantity);
    // With InfinityQuantity: true, nothing stored or raised. Below quantity: false, nothing stored.
    // Otherwise takes quantity, raises OnConsume(this, what is left) and returns true.
    bool Consume(int quantity);
    // Stored quantity = 0.
    void ResetData();

    std::shared_ptr<platform::Prefab> ItemTemplate;
    bool Holdable = true;
    bool InfinityQuantity = true;
};
