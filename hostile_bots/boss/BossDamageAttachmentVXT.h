#pragma once
// The held item's hit on the boss (the hammer's): with the boss within the player's attack range, the
// player swings the item (its Item action, facing the boss) and the boss loses a hit point at the swing's
// hit moment. The boss calls the item's attack every frame; a running action refuses the next, so each
// swing lands once.

#include "characters/items/ItemAttachmentVXT.h"
#include "platform/content/TypeRegistry.h"

class BossDamageAttachmentVXT
    : public platform::RegisteredComponent<BossDamageAttachmentVXT, ItemAttachmentVXT> {
  public:
    void Attack(BossVXT* boss) override;
};
