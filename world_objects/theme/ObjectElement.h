#pragma once
// An object shown only at night (a lamp's glow): with isDay set it follows the day phase of the timed
// world events every frame, whatever the seasonal theme. It has no theme look.

#include "platform/content/TypeRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "world_objects/theme/ElementBase.h"

class ObjectElement : public platform::RegisteredComponent<ObjectElement, ElementBase> {
  public:
    platform::Handle<platform::GameObject> objActive;

    // objActive is active exactly when it is not day (the object's own flag changes only on a change).
    void SwitchDay(bool active) override;
    void ApplyTheme(bool) override {}

  protected:
    void Update() override;
};
