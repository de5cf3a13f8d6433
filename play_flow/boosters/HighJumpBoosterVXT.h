#pragma once
// A booster that runs its timed use and its events but changes nothing on the player.

#include "play_flow/boosters/BoosterVXT.h"

class HighJumpBoosterVXT : public BoosterVXT {
  public:
    void Boost(IBoosterPlayer& /*player*/) override {}
    void RemoveBoost(IBoosterPlayer& /*player*/) override {}
};
