/*
 * Passes the player's enter and exit on to the group with itself as the key; without a live group
 * both do nothing.
 */
#include "world_objects/trigger/DynamicZoneVXT.h"

ZOV_REGISTER_COMPONENT(DynamicZoneVXT, "DynamicZoneVXT").Field("group", &DynamicZoneVXT::group);

void DynamicZoneVXT::OnPlayerEnter(PlayerVXT*) {
    if (DynamicGroupVXT* g = group.Get()) g->OnPlayerEnterZone(this);
}

void DynamicZoneVXT::OnPlayerExit(PlayerVXT*) {
    if (DynamicGroupVXT* g = group.Get()) g->OnPlayerExitZone(this);
}
