#pragma once
// The player turns invisible (the hologram look) while it lasts.

#include "play_flow/boosters/BoosterVXT.h"

class InvisibleBoosterVXT : public BoosterVXT {
  public:
    void Boost(IBoosterPlayer& player) override;
    void RemoveBoost(IBoosterPlayer& player) override;
};
