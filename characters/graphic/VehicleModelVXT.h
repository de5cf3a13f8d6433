#pragma once
// A pooled vehicle model placed on a skin model's vehicle slot, with its particles and trails.

#include "characters/effects/EffectGroupVXT.h"
#include "framework/pool/RecyclableObject.h"
#include "platform/core/Handle.h"

class VehicleModelVXT : public ZOVExtension::RecyclableObject {
  public:
    platform::Handle<EffectGroupVXT> effectGroup;
    std::string TypeName() const override { return "VehicleModelVXT"; }
};
