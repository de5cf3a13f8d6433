#pragma once
// Amounts of inventories to pay or grant together, in list order. A list that is only partly covered is
// partly paid: subtraction skips the entries that lack enough.

#include <vector>

#include "framework/inventory/TemporaryInventory.h"

namespace ZOVExtension {

struct ListTemporaryInventory {
    std::vector<TemporaryInventory> Temporaries;

    // Every entry has enough; true for an empty list.
    bool HasEnoughQuantities() const;
    void SubtractQuantity() const;
    void AddQuantity() const;
    // The inventory of the first entry that lacks enough; none when all have enough.
    InventoryData* GetNotEnoughInventory() const;
};

}  // namespace ZOVExtension
