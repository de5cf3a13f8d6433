/*
 * Forwards an amount to its inventory record, reading the held quantity afresh on each check.
 */
#include "framework/inventory/TemporaryInventory.h"

namespace ZOVExtension {

ZOV_REGISTER_VALUE(TemporaryInventory)
    .Field("Data", &TemporaryInventory::Data)
    .Field("Quantity", &TemporaryInventory::Quantity);

bool TemporaryInventory::HasEnoughQuantity() const {
    return Data && Data->Quantity() >= Quantity;
}

void TemporaryInventory::AddQuantity() const {
    if (Data) Data->AddQuantity(Quantity);
}

void TemporaryInventory::SubtractQuantity() const {
    // The check also rules out a null Data before it is dereferenced.
    if (HasEnoughQuantity()) Data->TryConsume(Quantity);
}

}  // namespace ZOVExtension
