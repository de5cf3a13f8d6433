#pragma once
// Stand-in for the managers of the first scene until the play flow arrives: proves that the scene came
// from content and that the loop runs its frames.

#include <string>

#include "platform/content/TypeRegistry.h"

namespace game {

class BootMarker : public platform::RegisteredComponent<BootMarker> {
  public:
    std::string message = "Boot scene started";

  protected:
    void Start() override;
};

}  // namespace game
