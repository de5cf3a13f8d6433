#pragma once
// A tap watched-ads point (the barrier's unlock, skin and reward points): its button reads
// "<ads banked>/<total>", refreshed whenever the bank changes; a tap spends `total` watched ads at
// `location` (showing a rewarded ad while too few are banked) and runs OnGetSucess once they are paid. An
// owner's spend check, when set, is asked first: a tap it refuses spends nothing.

#include <functional>
#include <string>
#include <utility>

#include "platform/content/TypeRegistry.h"
#include "screens/world_buttons/TextButtonVXT.h"
#include "screens/world_buttons/WorldButtonPointVXT.h"

class WatchAdsButton
    : public platform::RegisteredComponent<WatchAdsButton, WorldButtonPointVXT<TextButtonVXT>> {
  public:
    int total = 0;
    std::string location;  // the ad placement
    std::function<void()> OnGetSucess;

    void SetTotal(int value) override;
    int Total() const override { return total; }
    void SetLocation(std::string value) override { location = std::move(value); }
    std::string Location() const override { return location; }
    void SetOnGetSucess(std::function<void()> onSuccess) override { OnGetSucess = std::move(onSuccess); }
    void SetSpendCheck(std::function<bool()> canSpend) override { spendCheck_ = std::move(canSpend); }
    void OnClickUIButton() override;

  protected:
    void StartStep() override;
    void OnSpawnFollower(TextButtonVXT* follower) override;

  private:
    void RefreshLabel();

    std::function<bool()> spendCheck_;
};
