#pragma once
// What acts when a held item is used on the boss: each item lists its attachments and the player's item
// attack calls them in list order. The boss decides what an attachment's attack does; no kind is built.

#include "platform/core/Component.h"

class BossVXT;

class ItemAttachmentVXT : public platform::Component {
  public:
    // boss is valid during the call.
    virtual void Attack(BossVXT* boss) = 0;
};
