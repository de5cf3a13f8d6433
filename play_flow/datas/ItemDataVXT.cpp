/*
 * Keeps an item's count in the preferences under its ID. Collect and Consume announce their
 * changes, while SetQuantity and ResetData change the count silently.
 */
#include "play_flow/datas/ItemDataVXT.h"

#include "platform/prefs/PreferenceStore.h"

ZOV_CONTENT_REGISTRAR(ItemDataVXT) =
    ZOVExtension::BaseData::RegisterFields(
        platform::TypeRegistry::Instance().Record<ItemDataVXT>("ItemDataVXT"))
        .Field("ItemTemplate", &ItemDataVXT::ItemTemplate)
        .Field("Holdable", &ItemDataVXT::Holdable)
        .Field("InfinityQuantity", &ItemDataVXT::InfinityQuantity);

int ItemDataVXT::Quantity() const {
    return platform::PlayerPrefs::GetInt("item_quantity_" + ID, 0);
}

void ItemDataVXT::SetQuantity(int value) {
    platform::PlayerPrefs::SetInt("item_quantity_" + ID, value);
}

void ItemDataVXT::Collect(int quantity) {
    SetQuantity(Quantity() + quantity);
    // Raised after the store, so a listener reading Quantity sees the new total: with 2 stored,
    // collecting 3 passes 3 and Quantity gives 5.
    OnCollect(this, quantity);
}

bool ItemDataVXT::Consume(int quantity) {
    // The flag defaults to true, so an item is counted down only when its content turns the flag
    // off.
    if (InfinityQuantity) return true;
    const int stored = Quantity();
    if (stored < quantity) return false;
    SetQuantity(stored - quantity);
    OnConsume(this, stored - quantity);
    return true;
}

void ItemDataVXT::ResetData() {
    SetQuantity(0);
}
