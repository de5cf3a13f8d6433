#pragma once
// Boot-scene showcase of a toggler group: opens it, waits, closes it, waits, again and again, each step
// after the group has reported. The houses and barriers of the worlds drive their groups themselves.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "world_objects/toggler/TogglerGroup.h"

namespace game {

class TogglerCycle : public platform::RegisteredComponent<TogglerCycle> {
  public:
    platform::Handle<TogglerGroup> group;
    float timeWait = 1.5f;  // seconds of game time between an end and the next change

  protected:
    void Start() override;

  private:
    platform::Routine IECycle();
};

}  // namespace game
