#pragma once
// A marker where ambient bots may walk; Size is the box an editor view draws around it. Nothing reads it.

#include "platform/content/TypeRegistry.h"
#include "platform/math/Vector3.h"

class BotMovePointVXT : public platform::RegisteredComponent<BotMovePointVXT> {
  public:
    platform::Vector3 Size{1.0f, 1.0f, 1.0f};
};
