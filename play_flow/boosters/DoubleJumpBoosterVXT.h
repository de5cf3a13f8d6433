#pragma once
// A second jump in the air while it lasts.

#include "play_flow/boosters/BoosterVXT.h"

class DoubleJumpBoosterVXT : public BoosterVXT {
  public:
    void Boost(IBoosterPlayer& player) override;
    void RemoveBoost(IBoosterPlayer& player) override;
};
