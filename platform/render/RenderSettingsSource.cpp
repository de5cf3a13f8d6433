/*
 * Copies its colours only on enabling; later edits wait for the next enable.
 */
#include "platform/render/RenderSettingsSource.h"

namespace platform {

void RenderSettingsSource::OnEnable() {
    RenderSettings::skyColor = skyColor;
    RenderSettings::ambientLight = ambientLight;
}

}  // namespace platform
