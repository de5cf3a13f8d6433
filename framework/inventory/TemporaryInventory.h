#pragma once
// An amount of one inventory to pay or grant. An entry without a record has nothing and pays or grants
// nothing.

#include "framework/inventory/InventoryData.h"
#include "framework/inventory/QuantityData.h"

namespace ZOVExtension {

struct TemporaryInventory : QuantityData<InventoryData> {
    // Its inventory holds at least its quantity.
    bool HasEnoughQuantity() const;
    void AddQuantity() const;
    // TryConsume of its quantity when there is enough; otherwise nothing.
    void SubtractQuantity() const;
};

}  // namespace ZOVExtension
