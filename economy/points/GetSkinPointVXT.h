#pragma once
// A skin point on the map: the skin's figure stands on the point and is given for a number of rewarded ads
// (the skin's AdsPrice, paid from the watched-ads bank). By the remote "trigger_ads" flag the ads are asked
// for after the player has stood 1 s in the point's ring (the player is pushed back out), or on a tap of
// its button. Once paid the skin is owned, which also makes it the skin in use.
//
// States: offering (one of the two buttons shown) -> gone once the skin is owned, wherever that happened
// (here, in the shop, by a collection): the point and both its buttons are hidden at once, and a later
// start shows nothing.

#include <memory>
#include <string>

#include "economy/barrier/TypeWatchAds.h"
#include "economy/points/RewardAdsButtons.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "play_flow/datas/SkinDataVXT.h"
#include "world_objects/trigger/IPlayerEnterTriggerVXT.h"
#include "world_objects/trigger/IPlayerExitTriggerVXT.h"

class GetSkinPointVXT : public platform::RegisteredComponent<GetSkinPointVXT>,
                        public IPlayerEnterTriggerVXT,
                        public IPlayerExitTriggerVXT {
  public:
    using ButtonRef = RewardAdsButtons::ButtonRef;

    std::shared_ptr<SkinDataVXT> skinData;
    // The point's visible object.
    platform::Handle<platform::GameObject> main;
    // Where the skin's figure is made.
    platform::Handle<platform::Transform> modelParent;
    TypeWatchAds typeWatchAds = TypeWatchAds::TriggerAds;
    // The stand-on ring (with its "{0}/{1}" counter) and the tap button.
    ButtonRef triggerAds;
    ButtonRef watchAds;

    // The ads button of the remote flag's kind shown, paying for Get with the skin's AdsPrice.
    void SetupAds();
    void OnPlayerEnter(PlayerVXT* player) override;
    void OnPlayerExit(PlayerVXT* player) override;
    // The ads are paid: the shown button goes and the skin is owned.
    void Get();
    // A record was owned: when it is this skin, the point and its buttons are hidden.
    void OwnSkin(const std::string& id);
    // The ring shown and the tap button hidden when ring is true; the reverse otherwise.
    void ActionAds(bool ring);
    // The button of the current kind shown or hidden.
    void ActiveAndDeactiveAds(bool show);

  protected:
    void Start() override;

  private:
    void OnRingFilled(platform::Handle<PlayerVXT> player);
    void HideAll();
};
