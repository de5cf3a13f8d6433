/*
 * Registers the view tuning as a value type, which lets GameConfigsVXT hold it directly as its
 * TPSConfigs field.
 */
#include "play_flow/configs/ViewConfigs.h"

#include "platform/content/TypeRegistry.h"

ZOV_REGISTER_VALUE(ViewConfigs)
    .Field("PlayerRadius", &ViewConfigs::PlayerRadius)
    .Field("CameraDistance", &ViewConfigs::CameraDistance)
    .Field("CFTLocalPosition", &ViewConfigs::CFTLocalPosition)
    .Field("GraphicLocalPosition", &ViewConfigs::GraphicLocalPosition);
