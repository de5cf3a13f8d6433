#pragma once
// The look of a theme: fog colour, skybox and ground materials.

#include <memory>

#include "platform/content/ScriptableObject.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"

class ThemeConfigVXT : public platform::ScriptableObject {
  public:
    platform::Color FogColor;
    std::shared_ptr<platform::Material> SkyboxMaterial;
    std::shared_ptr<platform::Material> GroundMaterial;
};
