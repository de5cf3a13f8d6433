#pragma once
// What the skin and worker points have in common: a reward paid for in watched ads from the bank, asked for
// by the remote "trigger_ads" flag's kind of button: a ring that fills after the player has stood 1 s in the
// point's area (the player is then pushed back out), or a tap button. The owner says what the reward costs,
// what may refuse a spend and what Get grants.

#include <functional>
#include <optional>

#include "economy/barrier/TypeWatchAds.h"
#include "economy/points/RewardAdsButtons.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "world_objects/trigger/IPlayerEnterTriggerVXT.h"
#include "world_objects/trigger/IPlayerExitTriggerVXT.h"

class RewardAdsPoint : public platform::Component,
                       public IPlayerEnterTriggerVXT,
                       public IPlayerExitTriggerVXT {
  public:
    using ButtonRef = RewardAdsButtons::ButtonRef;

    TypeWatchAds typeWatchAds = TypeWatchAds::TriggerAds;
    // The stand-on ring and the tap button (the screens' TriggerAdsButton and WatchAdsButton).
    ButtonRef triggerAds;
    ButtonRef watchAds;

    // The ads button of the remote flag's kind shown, paying the reward's price for Get.
    void SetupAds();
    void OnPlayerEnter(PlayerVXT* player) override;
    void OnPlayerExit(PlayerVXT* player) override;
    // The ads are paid.
    virtual void Get() = 0;
    // The button of the current kind shown or hidden.
    void ActiveAndDeactiveAds(bool show);

  protected:
    // The watched ads the reward costs; none while there is no reward to give.
    virtual std::optional<int> AdsPrice() const = 0;
    // Asked before any ad is spent, on the ring and on a tap; false spends nothing. None: every spend goes.
    virtual std::function<bool()> SpendCheck() const { return {}; }

  private:
    // The ring has filled: the player is pushed out, then the ads are spent.
    void OnRingFilled(platform::Handle<PlayerVXT> player);
};
