/*
 * Defines the process-wide sky and ambient colours; Reset() and RenderSettingsSource repeat the
 * same defaults, so change them together.
 */
#include "platform/render/RenderSettings.h"

namespace platform {

Color RenderSettings::skyColor = Color(0.36f, 0.62f, 0.86f, 1.0f);
Color RenderSettings::ambientLight = Color(0.35f, 0.38f, 0.42f, 1.0f);

void RenderSettings::Reset() {
    skyColor = Color(0.36f, 0.62f, 0.86f, 1.0f);
    ambientLight = Color(0.35f, 0.38f, 0.42f, 1.0f);
}

}  // namespace platform
