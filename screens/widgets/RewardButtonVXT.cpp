/*
 * Ties a button's click to a rewarded ad and the ad's result to the OnGetSucess callback. Awake
 * finds the button and adds the listener, OnClick requests the ad, and Get pays out.
 */
#include "screens/widgets/RewardButtonVXT.h"

#include "platform/core/Log.h"
#include "publisher/ads/AdManager.h"

ZOV_REGISTER_COMPONENT(RewardButtonVXT, "RewardButtonVXT")
    .Field("priceText", &RewardButtonVXT::priceText)
    .Field("ID", &RewardButtonVXT::ID);

void RewardButtonVXT::Awake() {
    button = GetComponent<platform::Button>();
    if (platform::Button* b = button.Get()) b->onClick.AddListener(this, [this] { OnClick(); });
}

// False as well when the object has no button.
bool RewardButtonVXT::Interactable() const {
    const platform::Button* b = button.Get();
    return b && b->interactable;
}

void RewardButtonVXT::SetInteractable(bool value) {
    if (platform::Button* b = button.Get()) b->interactable = value;
}

void RewardButtonVXT::OnClick() {
    if (ID.empty()) {
        platform::Log::Error("ID is Empty. Cant use this button.");
        return;
    }
    API::Ads::AdManager* ads = API::Ads::AdManager::Ins();
    // With no ad manager the click ends here, without a reward.
    if (!ads) return;
    // The ad ends frames later; the button (and its screen) may be gone by then.
    platform::Handle<RewardButtonVXT> self(this);
    ads->ShowRewardedVideo(ID, [self](bool earned) {
        // Both conditions must hold: an ad that was not earned pays nothing.
        if (RewardButtonVXT* b = self.Get(); b && earned) b->Get();
    });
}

void RewardButtonVXT::Get() {
    if (OnGetSucess) OnGetSucess();
}
