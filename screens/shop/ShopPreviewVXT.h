#pragma once
// What a shop shows its selected item on. Each kind of item has its own preview.

#include <memory>

#include "platform/core/Component.h"
#include "play_flow/datas/ShopDataVXT.h"

class ShopPreviewVXT : public platform::Component {
  public:
    // renew: the shop asks for a fresh look of the same item.
    virtual void Preview(std::shared_ptr<ShopDataVXT> shopData, bool renew) = 0;
};
