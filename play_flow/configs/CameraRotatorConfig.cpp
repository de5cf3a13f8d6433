/*
 * Registers the pitch limits so that content can set them by name.
 */
#include "play_flow/configs/CameraRotatorConfig.h"

#include "platform/content/TypeRegistry.h"

ZOV_REGISTER_VALUE(CameraRotatorConfig)
    .Field("MinAngleX", &CameraRotatorConfig::MinAngleX)
    .Field("MaxAngleX", &CameraRotatorConfig::MaxAngleX);
