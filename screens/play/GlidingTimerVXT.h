#pragma once
// The gliding bar: each frame its fill is the player's remaining glide time over the maximum.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"

class GlidingTimerVXT : public platform::RegisteredComponent<GlidingTimerVXT> {
  public:
    platform::Handle<platform::Image> fillImage;

  protected:
    void Update() override;
};
