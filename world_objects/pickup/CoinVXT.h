#pragma once
// A pooled coin that flies home to the player (a crate's coins).

#include "framework/pool/RecyclableObject.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "world_objects/pickup/JumpObjectVXT.h"

class CoinVXT : public platform::RegisteredComponent<CoinVXT, ZOVExtension::RecyclableObject> {
  public:
    platform::Handle<JumpObjectVXT> Jumper;
};
