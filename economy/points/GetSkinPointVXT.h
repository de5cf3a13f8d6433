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

#include "economy/points/RewardAdsPoint.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "play_flow/datas/SkinDataVXT.h"

// The ring (triggerAds) carries a "{0}/{1}" counter; the ads cost the skin's AdsPrice.
class GetSkinPointVXT : public platform::RegisteredComponent<GetSkinPointVXT, RewardAdsPoint> {
  public:
    std::shared_ptr<SkinDataVXT> skinData;
    // The point's visible object.
    platform::Handle<platform::GameObject> main;
    // Where the skin's figure is made.
    platform::Handle<platform::Transform> modelParent;

    // The ads are paid: the shown button goes and the skin is owned.
    void Get() override;
    // A record was owned: when it is this skin, the point and its buttons are hidden.
    void OwnSkin(const std::string& id);
    // The ring shown and the tap button hidden when ring is true; the reverse otherwise.
    void ActionAds(bool ring);

  protected:
    void Start() override;
    std::optional<int> AdsPrice() const override;

  private:
    void HideAll();
};
