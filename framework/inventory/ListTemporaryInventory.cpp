/*
 * Applies the single-entry operations across the list, each entry being checked against its
 * inventory at the moment it is reached.
 */
#include "framework/inventory/ListTemporaryInventory.h"

#include <algorithm>

namespace ZOVExtension {

ZOV_REGISTER_VALUE(ListTemporaryInventory).Field("Temporaries", &ListTemporaryInventory::Temporaries);

bool ListTemporaryInventory::HasEnoughQuantities() const {
    return std::all_of(Temporaries.begin(), Temporaries.end(),
                       [](const TemporaryInventory& t) { return t.HasEnoughQuantity(); });
}

void ListTemporaryInventory::SubtractQuantity() const {
    for (const TemporaryInventory& t : Temporaries) t.SubtractQuantity();
}

void ListTemporaryInventory::AddQuantity() const {
    for (const TemporaryInventory& t : Temporaries) t.AddQuantity();
}

// An entry without Data counts as lacking, so its null pointer is returned too;
// HasEnoughQuantities tells that apart from a covered list.
InventoryData* ListTemporaryInventory::GetNotEnoughInventory() const {
    for (const TemporaryInventory& t : Temporaries)
        if (!t.HasEnoughQuantity()) return t.Data.get();
    return nullptr;
}

}  // namespace ZOVExtension
