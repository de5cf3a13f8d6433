#pragma once
// A booster's button on the play screen: how many of it the player holds ("x3"), its price when none is
// held, or the watch-an-ad badge for an ad-paid booster. A tap spends a held one, or (ad-paid, none held)
// plays a rewarded ad first, and starts the booster; while the booster runs the button shows its in-use
// look with the countdown, and a tap does nothing.

#include <memory>
#include <string>

#include "platform/content/TypeRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play_flow/boosters/BoosterVXT.h"
#include "screens/booster/CountDownGroupVXT.h"
#include "ui_framework/widgets/GetPointBar.h"

class BoosterButtonVXT : public platform::RegisteredComponent<BoosterButtonVXT> {
  public:
    static constexpr char kUsePlacement[] = "button";
    static constexpr char kAdPlacementPrefix[] = "click_booster_";

    std::shared_ptr<BoosterVXT> booster;
    platform::Handle<platform::Button> rewardButton;
    platform::Handle<platform::Image> avatarImage;
    platform::Handle<CountDownGroupVXT> countDown;
    platform::Handle<platform::GameObject> useGroup;    // the in-use look
    platform::Handle<platform::GameObject> unuseGroup;  // the idle look
    platform::Handle<platform::GameObject> adsGroup;    // the watch-an-ad badge
    platform::Handle<platform::Text> priceText;
    platform::Handle<platform::Text> quantityText;
    platform::Color enoughColor;                   // not applied
    platform::Color notEnoughColor;                // not applied
    platform::Handle<platform::Transform> center;  // where collected boosters fly from
    platform::Handle<ZOVExtension::UI::GetPointBar> bar;
    bool isUse = false;

    void ToggleUse(bool use);
    // The held count "x{n}" when some are held; else the price, or the ad badge for an ad-paid booster.
    void UpdateQuantity(int quantity);
    // A held one is spent and the booster starts; none held: an ad-paid booster starts after an earned
    // rewarded ad ("click_booster_" + ID), a priced one does nothing. Nothing while the booster runs.
    void OnClickUse();
    void Use();

  protected:
    void Start() override;

  private:
    void OnChangeQuantity(const std::string& id, int quantity);
    void OnClaim(const std::string& id, int quantity);
    void OnUpdateState(const std::shared_ptr<BoosterVXT>& b, bool use);
    bool IsRunning() const;
    static void Show(const platform::Handle<platform::Text>& text, bool shown);
};
