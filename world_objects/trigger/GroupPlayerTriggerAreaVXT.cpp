/*
 * Merges several areas through one counter: Start subscribes to their events, and the group raises
 * its own at the edges of the count.
 */
#include "world_objects/trigger/GroupPlayerTriggerAreaVXT.h"

ZOV_REGISTER_COMPONENT(GroupPlayerTriggerAreaVXT, "GroupPlayerTriggerAreaVXT")
    .Field("areas", &GroupPlayerTriggerAreaVXT::areas);

void GroupPlayerTriggerAreaVXT::Start() {
    for (const auto& h : areas) {
        PlayerTriggerAreaVXT* area = h.Get();
        if (!area) continue;
        // Owned by the group: an area outliving it never calls into a destroyed group.
        Own(area->OnPlayerEnterEvent.Subscribe([this](PlayerVXT* p) { OnPlayerEnterArea(p); }));
        Own(area->OnPlayerExitEvent.Subscribe([this](PlayerVXT* p) { OnPlayerExitArea(p); }));
    }
}

void GroupPlayerTriggerAreaVXT::OnPlayerEnterArea(PlayerVXT* player) {
    // Tested before the increment: entering two areas in turn takes the count 0, 1, 2 and raises
    // the event only at the first.
    if (count <= 0) OnPlayerEnterGroup.Invoke(player);
    ++count;
}

void GroupPlayerTriggerAreaVXT::OnPlayerExitArea(PlayerVXT* player) {
    --count;
    if (count <= 0) OnPlayerExitGroup.Invoke(player);
}
