#pragma once
// The look of a theme: fog colour (the skybox and ground materials arrive with the material records).

#include "platform/content/ScriptableObject.h"
#include "platform/math/Color.h"

class ThemeConfigVXT : public platform::ScriptableObject {
  public:
    platform::Color FogColor;
};
