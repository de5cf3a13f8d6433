#pragma once
// A hat or glasses worn in a head slot of the character.

#include <memory>

#include "platform/content/Prefab.h"
#include "play_flow/datas/ShopDataVXT.h"

enum class HatSlot { Hat = 0, Glass = 1 };

class HatDataVXT : public ShopDataVXT {
  public:
    HatSlot Slot = HatSlot::Hat;
    // Pooled object template.
    std::shared_ptr<platform::Prefab> ModelTemplate;
};
