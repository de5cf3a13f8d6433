/*
 * Closes the group at start, then opens it on the player's entry and closes it on exit; without a
 * live group nothing happens.
 */
#include "world_objects/interact/TogglerTriggerVXT.h"

ZOV_REGISTER_COMPONENT(TogglerTriggerVXT, "TogglerTriggerVXT").Field("group", &TogglerTriggerVXT::group);

void TogglerTriggerVXT::Start() {
    if (TogglerGroup* g = group.Get()) g->Close(nullptr);
}

void TogglerTriggerVXT::OnPlayerEnter(PlayerVXT* /*player*/) {
    if (TogglerGroup* g = group.Get()) g->Open();
}

void TogglerTriggerVXT::OnPlayerExit(PlayerVXT* /*player*/) {
    if (TogglerGroup* g = group.Get()) g->Close(nullptr);
}
