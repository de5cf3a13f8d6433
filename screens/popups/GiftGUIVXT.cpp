/*
 * Fills the popup from the caller's offer and ends it in one of two ways: the stored callback
 * grants the offer and the popup closes, or an interstitial plays and it closes without a grant.
 * The base class runs the countdown and the rewarded ad, and reaches this code through Accept and
 * Deny.
 */
#include "screens/popups/GiftGUIVXT.h"

#include <utility>

#include "publisher/ads/AdManager.h"

ZOV_CONTENT_REGISTRAR(GiftGUIVXT) =
    SaveGameGUIVXT::RegisterFields(platform::TypeRegistry::Instance().Component<GiftGUIVXT>("GiftGUIVXT"))
        .Field("nameText", &GiftGUIVXT::nameText)
        .Field("descText", &GiftGUIVXT::descText)
        .Field("avatarImage", &GiftGUIVXT::avatarImage);

void GiftGUIVXT::SetUp(const std::string& offerId, const std::string& name, const std::string& desc,
                       int /*price*/, const std::shared_ptr<platform::Sprite>& avatar, bool /*canBuy*/,
                       std::function<void()> successCallback) {
    id = offerId;
    if (platform::Text* t = nameText.Get()) t->SetText(name);
    if (platform::Text* t = descText.Get()) t->SetText(desc);
    if (platform::Image* image = avatarImage.Get()) image->SetSprite(avatar);
    OnGet = std::move(successCallback);
}

void GiftGUIVXT::GetReward() {
    // Emptied before it runs, so a repeated GetReward, even from inside the grant, only closes.
    if (auto grant = std::exchange(OnGet, nullptr)) grant();
    Close();
}

void GiftGUIVXT::Deny() {
    // Deny can also come straight from a caller; a running bar would call it again during the
    // interstitial.
    progressTween.Kill();
    API::Ads::AdManager* ads = API::Ads::AdManager::Ins();
    if (!ads) {
        Close();
        return;
    }
    platform::Handle<GiftGUIVXT> self(this);
    ads->ShowFull(kDenyPlacement, [self] {
        if (GiftGUIVXT* me = self.Get()) me->Close();
    });
}
