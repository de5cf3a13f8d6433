#pragma once
// Stand-in for the world loader in the first scene until it arrives: once the data lists are in, it tells
// the coin bars that the stored selected world has loaded, as the loader's load-complete event will.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Routine.h"

namespace game {

class BootWorldStandIn : public platform::RegisteredComponent<BootWorldStandIn> {
  protected:
    void Start() override;

  private:
    platform::Routine IEAnnounce();
};

}  // namespace game
