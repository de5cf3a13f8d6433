#pragma once
// Two of the game's boosters (the speed and the income booster) running for as long as one lives, so a frame
// benchmark measures them and their countdowns on the play screen: their uses are stretched to outlast any
// run, then ended silently and put back to their authored lengths.

#include <memory>
#include <vector>

#include "play_flow/boosters/BoosterManagerVXT.h"
#include "play_flow/boosters/IncomeBooster.h"
#include "play_flow/boosters/SpeedBoosterVXT.h"
#include "tests/support/BoosterEffects.h"

namespace bench {

class RunningBoosters {
  public:
    // False when there is no booster manager or the records are missing.
    bool Start() {
        BoosterManagerVXT* manager = BoosterManagerVXT::Ins();
        if (!manager) return false;
        for (const auto& b : test_support::AuthoredBoosters())
            if (dynamic_cast<SpeedBoosterVXT*>(b.get()) || dynamic_cast<IncomeBooster*>(b.get()))
                running_.push_back({b, b->TimeUse});
        for (auto& [booster, time] : running_) {
            booster->TimeUse = kStretched;
            manager->UseBooster(booster, "bench");
        }
        return running_.size() == 2 && manager->usingBooster.size() >= 2;
    }
    ~RunningBoosters() {
        if (BoosterManagerVXT* manager = BoosterManagerVXT::Ins()) manager->ClearBooster();
        for (auto& [booster, time] : running_) booster->TimeUse = time;
    }

  private:
    static constexpr int kStretched = 1'000'000;
    struct Running {
        std::shared_ptr<BoosterVXT> booster;
        int authoredTime;
    };
    std::vector<Running> running_;
};

}  // namespace bench
