#pragma once
// The look of a seasonal event in one record: its effect, material and sprite beside the main ones they
// stand in for. Nothing in the game reads it yet.

#include <memory>

#include "framework/datas/BaseData.h"
#include "platform/content/Prefab.h"
#include "platform/render/Material.h"
#include "platform/ui/Sprite.h"

class ThemeEventData : public ZOVExtension::BaseData {
  public:
    std::shared_ptr<platform::Prefab> VfxEffect;
    std::shared_ptr<platform::Material> materialTheme;
    std::shared_ptr<platform::Sprite> spriteTheme;
    std::shared_ptr<platform::Material> mainMaterial;
    std::shared_ptr<platform::Sprite> mainSprite;
};
