/*
 * Registers the component without any fields; its behaviour is inline in the header.
 */
#include "world_objects/ground/DeadlyStreamVXT.h"

ZOV_REGISTER_COMPONENT(DeadlyStreamVXT, "DeadlyStreamVXT");
