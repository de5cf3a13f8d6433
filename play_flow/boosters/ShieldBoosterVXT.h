#pragma once
// The player's shield: rival bots' hits are ignored while it lasts (also the revive's booster).

#include "play_flow/boosters/BoosterVXT.h"

class ShieldBoosterVXT : public BoosterVXT {
  public:
    void Boost(IBoosterPlayer& player) override;
    void RemoveBoost(IBoosterPlayer& player) override;
};
