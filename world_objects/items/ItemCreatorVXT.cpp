/*
 * Spawns a pooled item at start and passes it to the player on contact. The two steps meet in
 * createdItem and isCollected: contact does nothing until the handle is filled, and nothing again
 * once the flag is set.
 */
#include "world_objects/items/ItemCreatorVXT.h"

#include "characters/player/PlayerVXT.h"
#include "framework/pool/PoolObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

ZOV_REGISTER_COMPONENT(ItemCreatorVXT, "ItemCreatorVXT")
    .Field("itemParent", &ItemCreatorVXT::itemParent)
    .Field("itemData", &ItemCreatorVXT::itemData);

void ItemCreatorVXT::Start() {
    isCollected = false;
    ItemVXT* item = nullptr;
    // A missing record, a missing template and a spawn that yields nothing all leave item null and
    // end in the one error branch below.
    if (itemData && itemData->ItemTemplate)
        item = ZOVExtension::PoolObjects::Ins()->Spawn<ItemVXT>(itemData->ItemTemplate);
    if (!item) {
        platform::Log::Error("ItemCreatorVXT '" + gameObject()->name() +
                             "': the item record names no item template");
        return;
    }
    createdItem = item;
    item->ToggleEffect(true);
    item->StopAnimation();
    item->Free(itemParent.Get() ? itemParent.Get() : transform());
}

void ItemCreatorVXT::OnPlayerStay(PlayerVXT* player) {
    // An item already back in the pool is refused, since it no longer belongs to this creator.
    ItemVXT* item = createdItem.Get();
    // Nothing to hand over: the creator stays as it is (and says so once, at its start).
    if (isCollected || !player || !item || item->IsInPool) return;
    player->Collect(item, false);
    isCollected = true;
    gameObject()->SetActive(false);
}
