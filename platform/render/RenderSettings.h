#pragma once
// Scene-wide drawing settings: the sky (clear) colour and the ambient light. Process-wide, like the
// screen; a scene's RenderSettingsSource component sets them when it starts.

#include "platform/math/Color.h"

namespace platform {

class RenderSettings {
  public:
    static Color skyColor;
    static Color ambientLight;
    static void Reset();
};

}  // namespace platform
