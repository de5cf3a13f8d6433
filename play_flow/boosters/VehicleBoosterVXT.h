#pragma once
// A vehicle on the player while it lasts (the jetpack). Its end takes off whatever vehicle is on then.

#include <memory>

#include "play_flow/boosters/BoosterVXT.h"
#include "play_flow/datas/VehicleDataVXT.h"

class VehicleBoosterVXT : public BoosterVXT {
  public:
    std::shared_ptr<VehicleDataVXT> Vehicle;

    void Boost(IBoosterPlayer& player) override;
    void RemoveBoost(IBoosterPlayer& player) override;
};
