#pragma once
// More income while it lasts: the gameplay manager's income multiplier is set to Multiplier, an extra
// fraction (income = base + base x multiplier). Its end sets the multiplier back to 0, whatever else runs.

#include "play_flow/boosters/BoosterVXT.h"

class IncomeBooster : public BoosterVXT {
  public:
    float Multiplier = 0.0f;

    void Boost(IBoosterPlayer& player) override;
    void RemoveBoost(IBoosterPlayer& player) override;
};
