#pragma once
// The preview of outfits. Outfits are not shown on a figure: it shows nothing.

#include <memory>

#include "characters/graphic/CharacterGraphicVXT.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "screens/shop/ShopPreviewVXT.h"

class OutfitPreviewVXT : public platform::RegisteredComponent<OutfitPreviewVXT, ShopPreviewVXT> {
  public:
    platform::Handle<CharacterGraphicVXT> graphic;

    void Preview(std::shared_ptr<ShopDataVXT> /*shopData*/, bool /*renew*/) override {}
};
