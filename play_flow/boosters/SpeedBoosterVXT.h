#pragma once
// Faster running while it lasts.

#include "play_flow/boosters/BoosterVXT.h"

class SpeedBoosterVXT : public BoosterVXT {
  public:
    void Boost(IBoosterPlayer& player) override;
    void RemoveBoost(IBoosterPlayer& player) override;
};
