#pragma once
// A body or head look of the character.

#include <memory>

#include "platform/render/Material.h"
#include "play_flow/datas/ShopDataVXT.h"

enum class BodyType { Body = 0, Head = 1 };

class BodyDataVXT : public ShopDataVXT {
  public:
    BodyType Type = BodyType::Body;
    std::shared_ptr<platform::Material> DefaultMaterial;
    // Worn while the look dissolves in or out.
    std::shared_ptr<platform::Material> DissolveMaterial;
    // Hides the outfit while worn.
    bool OffOutfit = false;
};
