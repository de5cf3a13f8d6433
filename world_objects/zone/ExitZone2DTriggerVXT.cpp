/*
 * Only registers the gate, which has no fields to bind.
 */
#include "world_objects/zone/ExitZone2DTriggerVXT.h"

ZOV_REGISTER_COMPONENT(ExitZone2DTriggerVXT, "ExitZone2DTriggerVXT");
