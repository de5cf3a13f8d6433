/*
 * Turns a press into a rewarded ad whose callback does the actual mounting. Nothing is mounted if
 * the ad was not earned, or if the button, the player or the graphic is missing when it ends.
 */
#include "screens/play/VehicleButtonVXT.h"

#include "characters/player/PlayerVXT.h"
#include "publisher/ads/AdManager.h"
#include "screens/play/PlayGUIVXT.h"

ZOV_REGISTER_COMPONENT(VehicleButtonVXT, "VehicleButtonVXT")
    .Field("wingData", &VehicleButtonVXT::wingData)
    .Field("button", &VehicleButtonVXT::button);

void VehicleButtonVXT::Start() {
    if (platform::Button* b = button.Get()) b->onClick.AddListener(this, [this] { OnClick(); });
}

void VehicleButtonVXT::OnClick() {
    API::Ads::AdManager* ads = API::Ads::AdManager::Ins();
    if (!ads) return;
    // The player (and its graphic) are looked up when the reward arrives, not kept across the ad.
    platform::Handle<VehicleButtonVXT> self(this);
    ads->ShowRewardedVideo(kPlacement, [self](bool earned) {
        VehicleButtonVXT* me = self.Get();
        if (!me || !earned) return;
        PlayerVXT* player = PlayGUIVXT::Player();
        // Without a player the graphic is null too, so one test covers both.
        if (CharacterGraphicVXT* graphic = player ? player->Graphic() : nullptr)
            graphic->SetVehicle(me->wingData);
    });
}
