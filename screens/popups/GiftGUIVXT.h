#pragma once
// The gift offer: a booster or a skin with its name, description and picture. An earned rewarded ad grants
// it through the caller's step; declining (or the bar running out) shows an interstitial and closes, and
// nothing is granted.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "play_flow/boosters/IGiftScreen.h"
#include "screens/popups/SaveGameGUIVXT.h"

class GiftGUIVXT : public platform::RegisteredComponent<GiftGUIVXT, SaveGameGUIVXT>, public IGiftScreen {
  public:
    static constexpr std::string_view ClassName = "GiftGUIVXT";
    static constexpr char kPlacementPrefix[] = "popup_get_";
    static constexpr char kDenyPlacement[] = "close_gift";

    platform::Handle<platform::Text> nameText;
    platform::Handle<platform::Text> descText;
    platform::Handle<platform::Image> avatarImage;
    // The offered thing's ID.
    std::string id;
    // Grants the offer; run once.
    std::function<void()> OnGet;

    using SaveGameGUIVXT::SetUp;
    // The offer to show. price and canBuy are not used: the popup shows no price.
    void SetUp(const std::string& offerId, const std::string& name, const std::string& desc, int price,
               const std::shared_ptr<platform::Sprite>& avatar, bool canBuy,
               std::function<void()> successCallback) override;

    void Accept() override { GetReward(); }
    void OnBuy() { GetReward(); }
    std::string AdsPlacement() const override { return kPlacementPrefix + id; }
    // An interstitial at "close_gift", then closed (also when no interstitial is shown).
    void Deny() override;

  private:
    void GetReward();
};
