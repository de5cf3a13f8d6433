/*
 * Forwards the group's enter to the zone and its exit to the player.
 */
#include "world_objects/zone/EnterZone2DTriggerVXT.h"

ZOV_REGISTER_COMPONENT(EnterZone2DTriggerVXT, "EnterZone2DTriggerVXT")
    .Field("area", &EnterZone2DTriggerVXT::area)
    .Field("zone", &EnterZone2DTriggerVXT::zone);

void EnterZone2DTriggerVXT::Start() {
    GroupPlayerTriggerAreaVXT* group = area.Get();
    if (!group) return;
    Own(group->OnPlayerEnterGroup.Subscribe([this](PlayerVXT* p) {
        if (Zone2DVXT* z = zone.Get()) z->Enter(p);
    }));
    // Captures nothing and needs no zone: the exit still works once the zone is gone.
    Own(group->OnPlayerExitGroup.Subscribe([](PlayerVXT* p) {
        if (p) p->ExitZone2D();
    }));
}
