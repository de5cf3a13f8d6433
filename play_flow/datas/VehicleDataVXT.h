#pragma once
// A way of moving the player can switch to: on foot, a jetpack, a hover bike.

#include <memory>

#include "framework/datas/BaseData.h"
#include "platform/content/Prefab.h"

enum class VehicleType { Foot = 0, Jetpack = 1, Crouch = 2 };
enum class VehicleSlot { Foot = 0, Jetpack = 1, HoverBike = 2 };

class VehicleDataVXT : public ZOVExtension::BaseData {
  public:
    VehicleType Type = VehicleType::Foot;
    VehicleSlot Slot = VehicleSlot::Foot;
    // Vehicle model template.
    std::shared_ptr<platform::Prefab> Model;
    bool AlwayTurnOn = false;
    bool IsFly = false;
    int Price = 0;
};
