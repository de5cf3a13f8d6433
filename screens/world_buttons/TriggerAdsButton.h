#pragma once
// A stand-on watched-ads point (skin points, reward points): its ring fills while the player stands on it
// and its button reads "<ads banked>/<total>", refreshed whenever the bank changes. The owner's ring end
// spends the ads at `location` and runs OnGetSucess.

#include <functional>
#include <string>
#include <utility>

#include "platform/content/TypeRegistry.h"
#include "screens/world_buttons/CountDownButton.h"

class TriggerAdsButton : public platform::RegisteredComponent<TriggerAdsButton, CountDownButton> {
  public:
    int total = 0;
    std::string location;  // the ad placement
    std::function<void()> OnGetSucess;

    void SetTotal(int value) override;
    int Total() const override { return total; }
    void SetLocation(std::string value) override { location = std::move(value); }
    std::string Location() const override { return location; }
    void SetOnGetSucess(std::function<void()> onSuccess) override { OnGetSucess = std::move(onSuccess); }

  protected:
    void StartStep() override;
    void OnSpawnFollower(TextButtonVXT* follower) override;

  private:
    void RefreshLabel();
};
