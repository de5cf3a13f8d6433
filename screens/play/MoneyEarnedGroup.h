#pragma once
// The money waiting in the player's house, shown each frame, with a rewarded button that collects it
// multiplied into the current world.
//
// The house is read through the gameplay manager every time (a weak handle there): after its world is gone,
// or before the first world's houses are handed out, the group shows "$0" and collects nothing.

#include "framework/data_structures/BigNumber.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class IWorldHouse;

class MoneyEarnedGroup : public platform::RegisteredComponent<MoneyEarnedGroup> {
  public:
    static constexpr char kPlacement[] = "collect_more_coin";
    // Coins flying into the coin bar on a collect.
    static constexpr int kCollectCoins = 10;

    platform::Handle<platform::Text> totalMoneyText;
    platform::Handle<platform::Text> moreText;
    platform::Handle<platform::Button> getMoreButton;
    int multiplier = 2;

    // A rewarded ad at kPlacement; CollectAll only when it reports the reward earned.
    void ClickGetMore();
    // The house's waiting money x multiplier into the current world's money and earnings (with the coin
    // fly-in), then the house's producers emptied. Without a house, or without a world to credit, nothing
    // changes.
    void CollectAll();
    // The player's house; none without one. Valid until the end of the frame.
    static IWorldHouse* House();

  protected:
    void Start() override;
    void Update() override;

  private:
    void ShowMoney(const ZOVExtension::BigNumber& money);
    ZOVExtension::BigNumber shown_;
    bool hasShown_ = false;
    std::string shownText_;  // kept between changes
};
