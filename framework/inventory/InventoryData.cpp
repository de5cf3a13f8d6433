/*
 * Keeps an item's quantity in the preference store rather than in the object, so records with the
 * same ID share one count.
 */
#include "framework/inventory/InventoryData.h"

#include "platform/prefs/PreferenceStore.h"

namespace ZOVExtension {

ZOV_CONTENT_REGISTRAR(InventoryData) =
    InventoryData::RegisterFields(platform::TypeRegistry::Instance().Record<InventoryData>("InventoryData"));

int32_t InventoryData::Quantity() const {
    // The default is returned without being stored.
    return platform::PlayerPrefs::GetInt(QuantityKey(), defaultQuantity);
}

void InventoryData::StoreQuantity(int32_t quantity) {
    platform::PlayerPrefs::SetInt(QuantityKey(), quantity);
}

void InventoryData::AddQuantity(int32_t quantity) {
    StoreQuantity(Quantity() + quantity);
    OnChangeQuantity.Invoke(this, true);
}

void InventoryData::SetQuantity(int32_t quantity) {
    StoreQuantity(quantity);
    OnChangeQuantity.Invoke(this, true);
}

bool InventoryData::TryConsume(int32_t quantity) {
    const int32_t held = Quantity();
    if (held < quantity) return false;
    // Set before the hook runs: consuming 3 of 5 gives OnComsume 5 here while Quantity() already
    // reads 2.
    quantityBeforeConsume_ = held;
    StoreQuantity(held - quantity);
    OnComsume();
    OnChangeQuantity.Invoke(this, false);
    return true;
}

}  // namespace ZOVExtension
