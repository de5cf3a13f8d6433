#pragma once
// Hair or a hat modelled as a scene object on the character.

#include <memory>

#include "platform/content/Prefab.h"
#include "play_flow/datas/ShopDataVXT.h"

enum class OutfitType { Hair = 0, Hat = 1 };

class OutfitDataVXT : public ShopDataVXT {
  public:
    OutfitType Type = OutfitType::Hair;
    // Scene-object template.
    std::shared_ptr<platform::Prefab> ModelTemplate;
};
