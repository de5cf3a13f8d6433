#pragma once
// A booster point by the player's house: its booster's model and a world button with the use's length
// ("30s"). A tap shows a rewarded ad; an earned one hides the model and the button, starts one use of the
// booster (placed "map") and plays the collect effect. A failed or refused ad changes nothing. The point
// is back when the use ends.
//
// The button is off for as long as the booster runs, wherever that use was started (another point, the
// play screen), so no ad is watched for a use the booster manager would drop.

#include <memory>

#include "economy/points/RewardAdsButtons.h"
#include "framework/pool/RecyclableObject.h"
#include "platform/content/Prefab.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "play_flow/boosters/BoosterVXT.h"

class GetBoosterPoint : public platform::RegisteredComponent<GetBoosterPoint> {
  public:
    static constexpr char kAdsPlacement[] = "get_booster";
    static constexpr char kUsePlacement[] = "map";

    std::shared_ptr<BoosterVXT> booster;
    RewardAdsButtons::ButtonRef button;
    // World-space text: the use's length in seconds.
    platform::Handle<platform::Text> timeText;
    platform::Handle<platform::Transform> modelParent;
    std::shared_ptr<platform::Prefab> vfxCollect;
    // The pooled booster model on the point.
    platform::Handle<ZOVExtension::RecyclableObject> model;

    // The button's click: a rewarded ad for one use.
    void ClickGet();
    // The use ended: the model and the button are back.
    void ReFill();

  protected:
    void Start() override;

  private:
    void OnAdsDone(bool earned);
    // The model and the button shown or hidden.
    void Show(bool shown);
};
