#pragma once
// A booster's countdown badge: hidden while its booster is idle, shown with the booster's time counting down
// while it runs.

#include <memory>
#include <vector>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"
#include "play_flow/boosters/BoosterVXT.h"
#include "screens/booster/CountDownGroupVXT.h"

class BoosterCountDownVXT : public platform::RegisteredComponent<BoosterCountDownVXT> {
  public:
    std::vector<platform::Handle<platform::Image>> avatar;
    std::shared_ptr<BoosterVXT> booster;
    platform::Handle<CountDownGroupVXT> countDown;

    // Its own object shown (running) or hidden.
    void ToggleUse(bool use);

  protected:
    void Start() override;

  private:
    void OnUpdateState(const std::shared_ptr<BoosterVXT>& b, bool use);
};
