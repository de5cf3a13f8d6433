/*
 * Registers the theme record, so that content can supply its fog colour and two materials.
 */
#include "play_flow/configs/ThemeConfigVXT.h"

#include "platform/content/TypeRegistry.h"

ZOV_REGISTER_RECORD(ThemeConfigVXT, "ThemeConfigVXT")
    .Field("FogColor", &ThemeConfigVXT::FogColor)
    .Field("SkyboxMaterial", &ThemeConfigVXT::SkyboxMaterial)
    .Field("GroundMaterial", &ThemeConfigVXT::GroundMaterial);
