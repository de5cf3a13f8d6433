/*
 * Offers the skin given to SetSkin for a rewarded ad, with currentSkin as the link between the
 * preview and the button. SetSkin has to come before a click can do anything, and it may be called
 * again to change the offer.
 */
#include "screens/shop/GetSkinGUI.h"

#include "publisher/ads/AdManager.h"
#include "screens/shop/SkinPreviewVXT.h"

ZOV_REGISTER_COMPONENT(GetSkinGUI, "GetSkinGUI")
    .Field("closeButtons", &GetSkinGUI::closeButtons)
    .Field("graphic", &GetSkinGUI::graphic)
    .Field("getButton", &GetSkinGUI::getButton);

void GetSkinGUI::Start() {
    if (platform::Button* b = getButton.Get()) b->onClick.AddListener(this, [this] { ClickGet(); });
}

void GetSkinGUI::SetSkin(std::shared_ptr<SkinDataVXT> skindata) {
    currentSkin = std::move(skindata);
    SkinPreviewVXT::ShowDancing(graphic.Get(), currentSkin);
}

void GetSkinGUI::ClickGet() {
    API::Ads::AdManager* ads = API::Ads::AdManager::Ins();
    // Checked before the ad, so no ad is spent when there is no skin to give.
    if (!ads || !currentSkin) return;
    // The ad ends frames later; the skin is the one shown when it was asked for.
    ads->ShowRewardedVideo(kPlacement,
                           [self = platform::Handle<GetSkinGUI>(this), skin = currentSkin](bool earned) {
                               GetSkinGUI* gui = self.Get();
                               if (!gui || !earned) return;
                               // The skin becomes owned but is not put on: unlike
                               // SelectSkinListVXT::OwnSkin, there is no call to Use.
                               skin->Own("");
                               gui->Close();
                           });
}
