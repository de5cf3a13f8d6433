#pragma once
// A body or head look of the character.

#include "play_flow/datas/ShopDataVXT.h"

enum class BodyType { Body = 0, Head = 1 };

class BodyDataVXT : public ShopDataVXT {
  public:
    BodyType Type = BodyType::Body;
    // Hides the outfit while worn.
    bool OffOutfit = false;
};
