/*
 * Registers the renderers list as a content field, nothing more.
 */
#include "world_objects/theme/MapEditTUV.h"

ZOV_REGISTER_COMPONENT(MapEditTUV, "MapEditTUV").Field("renderers", &MapEditTUV::renderers);
