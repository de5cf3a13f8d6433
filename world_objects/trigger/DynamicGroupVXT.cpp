/*
 * Keeps the occupied zones as a list of handles: an enter or exit edits the list, then UpdateState
 * switches main by whether an entry is left.
 */
#include "world_objects/trigger/DynamicGroupVXT.h"

#include <algorithm>

#include "world_objects/trigger/DynamicZoneVXT.h"

ZOV_REGISTER_COMPONENT(DynamicGroupVXT, "DynamicGroupVXT").Field("main", &DynamicGroupVXT::main);

void DynamicGroupVXT::OnPlayerEnterZone(DynamicZoneVXT* zone) {
    const platform::Handle<DynamicZoneVXT> h(zone);
    // A zone is listed once however often it enters, so a single exit removes it.
    if (std::find(zones.begin(), zones.end(), h) == zones.end()) zones.push_back(h);
    UpdateState();
}

void DynamicGroupVXT::OnPlayerExitZone(DynamicZoneVXT* zone) {
    const platform::Handle<DynamicZoneVXT> h(zone);
    std::erase(zones, h);
    UpdateState();
}

void DynamicGroupVXT::UpdateState() {
    Toggle(!zones.empty());
}

void DynamicGroupVXT::Toggle(bool value) {
    platform::GameObject* m = main.Get();
    if (m && m->activeSelf() != value) m->SetActive(value);
}
