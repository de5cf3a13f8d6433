/*
 * Remembers which needed items have been used on an obstacle, with one stored flag for each pair
 * of obstacle and item. The count and the remaining items are worked out from those flags on each
 * call.
 */
#include "play_flow/datas/ObstacleDataVXT.h"

#include "framework/extensions/PrefsExtension.h"

using ZOVExtension::PrefsExtension;

ZOV_CONTENT_REGISTRAR(ObstacleDataVXT) = ZOVExtension::ListBaseData<ItemDataVXT>::RegisterFields(
    platform::TypeRegistry::Instance().Record<ObstacleDataVXT>("ObstacleDataVXT"));

std::string ObstacleDataVXT::ConsumeKey(std::string_view itemID) const {
    // Holding both IDs keeps obstacles apart: item "key" used on obstacle "gate" sets
    // consume_by_gate_key and stays needed elsewhere.
    return "consume_by_" + ID + "_" + std::string(itemID);
}

bool ObstacleDataVXT::IsConsumed(std::string_view itemID) const {
    return PrefsExtension::GetBool(ConsumeKey(itemID), false);
}

int ObstacleDataVXT::ConsumedCount() const {
    int count = 0;
    for (const auto& item : Datas)
        if (item && IsConsumed(item->ID)) ++count;
    return count;
}

bool ObstacleDataVXT::HasNeededItem() const {
    return !NeededItems().empty();
}

std::vector<std::shared_ptr<ItemDataVXT>> ObstacleDataVXT::NeededItems() const {
    std::vector<std::shared_ptr<ItemDataVXT>> out;
    for (const auto& item : Datas)
        if (item && !IsConsumed(item->ID)) out.push_back(item);
    return out;
}

void ObstacleDataVXT::Consume(const ItemDataVXT& item) {
    Consume(item.ID);
}

void ObstacleDataVXT::Consume(std::string_view itemID) {
    // Sets the flag only; the item's stored quantity is untouched, and lowering it takes a
    // separate call to ItemDataVXT::Consume.
    PrefsExtension::SetBool(ConsumeKey(itemID), true);
}

void ObstacleDataVXT::ResetData() {
    // Walks the current list, so a flag stored for an item since removed from it stays set.
    for (const auto& item : Datas)
        if (item) PrefsExtension::SetBool(ConsumeKey(item->ID), false);
}
