/*
 * Registers the trap floor by name, with no fields for content.
 */
#include "world_objects/ground/TrapGroundVXT.h"

ZOV_REGISTER_COMPONENT(TrapGroundVXT, "TrapGroundVXT");
