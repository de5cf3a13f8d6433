#pragma once
// A map booster point: its booster's model turns on the point, and walking in opens the gift popup for
// one timed use of it (the ad is free of money). While that booster runs, however it was started (here,
// a house point, the play screen's buttons), the point is hidden and opens nothing; it is back when the
// use ends.

#include <memory>
#include <string>

#include "economy/points/GetPointVXT.h"
#include "platform/content/TypeRegistry.h"
#include "play_flow/boosters/BoosterVXT.h"

class GetBoosterPointVXT : public platform::RegisteredComponent<GetBoosterPointVXT, GetPointVXT> {
  public:
    static constexpr char kPlacement[] = "map";

    std::shared_ptr<BoosterVXT> booster;

    int Price() const override { return 0; }
    std::string ID() const override { return booster ? booster->ID : std::string(); }
    std::string Name() const override { return booster ? booster->Name : std::string(); }
    std::string Description() const override { return booster ? booster->Description : std::string(); }
    std::shared_ptr<platform::Sprite> Avatar() const override { return booster ? booster->Avatar : nullptr; }
    void Init() override;
    // One use of the booster, placed "map".
    void Get() override;
    // The booster state event: shown and open while this point's booster is not running.
    void OnUpdateBoosterState(const std::shared_ptr<BoosterVXT>& changed, bool active);

  private:
    void SetRunning(bool running);
};
