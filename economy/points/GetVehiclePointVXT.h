#pragma once
// A map vehicle point: the vehicle's model stands on the point and walking in opens the gift popup with
// the vehicle's name, picture and price. An earned ad grants nothing: Get is empty, so the town places no
// such point.

#include <memory>
#include <string>

#include "economy/points/GetPointVXT.h"
#include "platform/content/TypeRegistry.h"
#include "play_flow/datas/VehicleDataVXT.h"

class GetVehiclePointVXT : public platform::RegisteredComponent<GetVehiclePointVXT, GetPointVXT> {
  public:
    std::shared_ptr<VehicleDataVXT> currentVehicle;

    int Price() const override { return currentVehicle ? currentVehicle->Price : 0; }
    std::string ID() const override { return currentVehicle ? currentVehicle->ID : std::string(); }
    std::string Name() const override { return currentVehicle ? currentVehicle->Name : std::string(); }
    std::string Description() const override {
        return currentVehicle ? currentVehicle->Description : std::string();
    }
    std::shared_ptr<platform::Sprite> Avatar() const override {
        return currentVehicle ? currentVehicle->Avatar : nullptr;
    }
    void Init() override;
    void Get() override {}
    // Hide and show the point's object while the player rides a vehicle.
    void OnPlayerEquipVehicle();
    void OnPlayerRemoveVehicle();
};
