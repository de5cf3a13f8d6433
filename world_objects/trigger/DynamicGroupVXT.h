#pragma once
// Keeps a scene object active only while the player is inside at least one of the group's zones. `main`
// keeps the state the scene gave it until the first zone is entered or left, and is switched only when its
// own active flag differs.

#include <vector>

#include "platform/content/TypeRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

class DynamicZoneVXT;

class DynamicGroupVXT : public platform::RegisteredComponent<DynamicGroupVXT> {
  public:
    platform::Handle<platform::GameObject> main;
    // The zones that hold the player now.
    std::vector<platform::Handle<DynamicZoneVXT>> zones;

    void OnPlayerEnterZone(DynamicZoneVXT* zone);
    void OnPlayerExitZone(DynamicZoneVXT* zone);
    void UpdateState();
    void Toggle(bool value);
};
