#pragma once
// Places one item in the world and hands it to the player, once, when the player stands on it; then the
// creator hides itself. A world object (it answers the player's trigger dispatch), so it lives here rather
// than with the items.

#include <memory>

#include "characters/items/ItemVXT.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "play_flow/datas/ItemDataVXT.h"
#include "world_objects/trigger/IPlayerStayTriggerVXT.h"

class ItemCreatorVXT : public platform::RegisteredComponent<ItemCreatorVXT>, public IPlayerStayTriggerVXT {
  public:
    platform::Handle<platform::Transform> itemParent;
    std::shared_ptr<ItemDataVXT> itemData;

    // The item it spawned; none before its start, or when the record has no usable template.
    ItemVXT* CreatedItem() const { return createdItem.Get(); }
    bool IsCollected() const { return isCollected; }

    // The first overlapping frame hands the item over (without the jump) and hides the creator.
    void OnPlayerStay(PlayerVXT* player) override;

  protected:
    void Start() override;

  private:
    platform::Handle<ItemVXT> createdItem;
    bool isCollected = false;
};
