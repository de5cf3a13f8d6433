#pragma once
// Copies another object's world position to its own every frame.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

class FollowTransformObjectVXT : public platform::RegisteredComponent<FollowTransformObjectVXT> {
  public:
    platform::Handle<platform::Transform> followTransform;

  protected:
    void Update() override;
};
