/*
 * Runs the vehicle offer: Open resets the state and dresses the preview, Get asks for the rewarded
 * ad, and Close puts an interstitial before the real closing. Both ad callbacks compare the
 * opening number they captured with the current one. asking_ blocks a second request, and closing_
 * blocks both a new request and a second closing.
 */
#include "screens/offers/JetpackGUIVXT.h"

#include "characters/animation/AnimationTypes.h"
#include "play_flow/boosters/BoosterManagerVXT.h"
#include "play_flow/datas/ListShopDataVXT.h"
#include "play_flow/datas/SkinDataVXT.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "publisher/ads/AdManager.h"
#include "screens/shop/SkinPreviewVXT.h"

ZOV_REGISTER_COMPONENT(JetpackGUIVXT, "JetpackGUIVXT")
    .Field("closeButtons", &JetpackGUIVXT::closeButtons)
    .Field("vehicle", &JetpackGUIVXT::vehicle)
    .Field("booster", &JetpackGUIVXT::booster)
    .Field("desText", &JetpackGUIVXT::desText)
    .Field("graphic", &JetpackGUIVXT::graphic)
    .Field("getButton", &JetpackGUIVXT::getButton);

void JetpackGUIVXT::Start() {
    if (platform::Text* t = desText.Get(); t && booster) t->SetText(booster->Description);
    if (platform::Button* b = getButton.Get()) b->onClick.AddListener(this, [this] { Get(); });
}

void JetpackGUIVXT::Open() {
    BasePauseGUI::Open();
    ++opening_;
    asking_ = false;
    closing_ = false;
    const DataManagerVXT* data = DataManagerVXT::Ins();
    const auto& skins = data ? data->ShopSkins() : nullptr;
    const auto skin = skins ? std::dynamic_pointer_cast<SkinDataVXT>(skins->Using()) : nullptr;
    CharacterGraphicVXT* figure = graphic.Get();
    // The flags are already reset by now, so without a figure or a skin only the preview is left
    // out and the button still works.
    if (!figure || !skin) return;
    SkinPreviewVXT::ShowOnRealTime(figure, skin, AnimationState::Locomotion);
    figure->SetVehicle(vehicle);
}

void JetpackGUIVXT::Get() {
    API::Ads::AdManager* ads = API::Ads::AdManager::Ins();
    if (!booster || !ads || asking_ || closing_) return;
    asking_ = true;
    ads->ShowRewardedVideo(
        kPlacementPrefix + booster->ID,
        [self = platform::Handle<JetpackGUIVXT>(this), opening = opening_, granted = booster](bool earned) {
            JetpackGUIVXT* gui = self.Get();
            if (!gui || gui->opening_ != opening) return;
            gui->asking_ = false;
            if (!earned) return;
            if (BoosterManagerVXT* manager = BoosterManagerVXT::Ins())
                manager->UseBooster(granted, kBoosterPlacement);
            // Goes through the override below, so the closing interstitial is asked for here as
            // well; if a closing is already under way, this call does nothing.
            gui->Close();
        });
}

void JetpackGUIVXT::Close() {
    if (closing_) return;
    API::Ads::AdManager* ads = API::Ads::AdManager::Ins();
    // With no ad manager, or with the popup already inactive, there is no interstitial to wait
    // for: it closes at once, and the new opening number drops pending answers.
    if (!ads || !gameObject()->activeSelf()) {
        ++opening_;
        BasePauseGUI::Close();
        return;
    }
    closing_ = true;
    ads->ShowFull(kClosePlacement, [self = platform::Handle<JetpackGUIVXT>(this), opening = opening_] {
        JetpackGUIVXT* gui = self.Get();
        if (!gui || gui->opening_ != opening) return;
        ++gui->opening_;
        gui->closing_ = false;
        // The qualified call goes straight to the base closing; a plain Close would ask for
        // another interstitial.
        gui->BasePauseGUI::Close();
    });
}
