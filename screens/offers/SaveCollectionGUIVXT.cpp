/*
 * Runs one popup around a single locked skin picked at each opening. Open picks the skin and hands
 * it to SetUpSkin, which stores one more progress step, unlocks the skin if that completes it, and
 * starts two tweens that only replay the change on screen. The rewarded ad is the other way to the
 * skin: GetSkin's callback owns it and closes the popup. Open and Close both advance opening_,
 * which lets that late callback tell whether its own opening is still the current one.
 */
#include "screens/offers/SaveCollectionGUIVXT.h"

#include <cmath>

#include "platform/core/Format.h"
#include "platform/tween/Tween.h"
#include "play_flow/datas/ListShopDataVXT.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "publisher/ads/AdManager.h"

ZOV_REGISTER_COMPONENT(SaveCollectionGUIVXT, "SaveCollectionGUIVXT")
    .Field("closeButtons", &SaveCollectionGUIVXT::closeButtons)
    .Field("nextButton", &SaveCollectionGUIVXT::nextButton)
    .Field("getSkinButton", &SaveCollectionGUIVXT::getSkinButton)
    .Field("skinGroup", &SaveCollectionGUIVXT::skinGroup)
    .Field("noSkinGroup", &SaveCollectionGUIVXT::noSkinGroup)
    .Field("skinImages", &SaveCollectionGUIVXT::skinImages)
    .Field("skinProgressImage", &SaveCollectionGUIVXT::skinProgressImage)
    .Field("skinProgressText", &SaveCollectionGUIVXT::skinProgressText)
    .Field("fullProgressObjects", &SaveCollectionGUIVXT::fullProgressObjects)
    .Field("inProgressObjects", &SaveCollectionGUIVXT::inProgressObjects);

namespace {

void SetActive(const std::vector<platform::Handle<platform::GameObject>>& objects, bool active) {
    for (const auto& h : objects)
        if (platform::GameObject* o = h.Get()) o->SetActive(active);
}

}  // namespace

// A share of 0.125 gives 12.5 and shows "12%", while 0.375 gives 37.5 and shows "38%".
std::string SaveCollectionGUIVXT::PercentText(float share) {
    // nearbyint rounds in the current mode, to nearest with halves to even.
    return platform::Format("{0}%", static_cast<long>(std::nearbyint(static_cast<double>(share) * 100.0)));
}

void SaveCollectionGUIVXT::SetUp() {
    BasePauseGUI::SetUp();
    for (const auto& h : nextButton)
        if (platform::Button* b = h.Get()) b->onClick.AddListener(this, [this] { Close(); });
    if (platform::Button* b = getSkinButton.Get()) b->onClick.AddListener(this, [this] { GetSkin(); });
}

void SaveCollectionGUIVXT::Open() {
    BasePauseGUI::Open();
    // Marks a new opening for GetSkin's callback. Opened as 1, closed as 2 and reopened as 3, the
    // popup ignores an ad result that was requested under 1.
    ++opening_;
    const DataManagerVXT* data = DataManagerVXT::Ins();
    const auto& skins = data ? data->ShopSkins() : nullptr;
    // Null when no skin is locked and also when the locked entry is not a SkinDataVXT; SetUpSkin
    // treats both as having no skin.
    nextSkin = skins ? std::dynamic_pointer_cast<SkinDataVXT>(skins->LockedSkin()) : nullptr;
    SetUpSkin(nextSkin);
}

void SaveCollectionGUIVXT::SetUpSkin(const std::shared_ptr<SkinDataVXT>& skin) {
    // Tweens left from an earlier skin would keep writing their old shares over the values set
    // below.
    KillTweens();
    if (platform::GameObject* g = skinGroup.Get()) g->SetActive(skin != nullptr);
    if (platform::GameObject* g = noSkinGroup.Get()) g->SetActive(skin == nullptr);
    if (!skin) {
        ActiveGroup(true);
        return;
    }
    // A skin without a total reads as collected (UnlockPercent 1), never as a division by zero.
    const float from = skin->UnlockPercent();
    platform::Image* fill = skinProgressImage.Get();
    platform::Text* text = skinProgressText.Get();
    if (fill) fill->SetFillAmount(from);
    if (text) text->SetText(PercentText(from));
    // Must stay between the two UnlockPercent reads: the one before gives the start of the bar,
    // the one after its end. Each call of SetUpSkin costs a step, so it can't serve as a plain
    // redraw.
    skin->SetUnlockProgress(skin->UnlockProgress() + 1);
    const float to = skin->UnlockPercent();
    if (fill)
        fillTween_ = platform::Tween::FillAmount(fill, to, kFillSeconds)
                         .SetEase(platform::Ease::Linear)
                         .SetUpdate(true)
                         .SetLink(this);
    // Decided on the stored progress, not on the bar, so the groups switch and the skin unlocks
    // while the fill is still running. Closing the popup early loses nothing.
    const bool complete = skin->CanUnlock();
    ActiveGroup(!complete);
    if (complete) skin->Unlock();
    for (const auto& h : skinImages)
        if (platform::Image* image = h.Get()) image->SetSprite(skin->Avatar);
    if (text) {
        // The setter runs on later frames, so it holds a handle and looks the label up each time
        // instead of keeping a raw pointer.
        const platform::Handle<platform::Text> label(text);
        textTween_ = platform::Tween::To([from] { return from; },
                                         [label](float share) {
                                             if (platform::Text* t = label.Get())
                                                 t->SetText(PercentText(share));
                                         },
                                         to, kFillSeconds, text)
                         .SetUpdate(true)
                         .SetLink(this);
    }
}

void SaveCollectionGUIVXT::ActiveGroup(bool inProgress) {
    SetActive(inProgressObjects, inProgress);
    SetActive(fullProgressObjects, !inProgress);
}

void SaveCollectionGUIVXT::GetSkin() {
    API::Ads::AdManager* ads = API::Ads::AdManager::Ins();
    if (!nextSkin || !ads) return;
    // The callback keeps its own share of the skin, so the reward goes to the skin the ad was
    // requested for. Closing advances opening_, so a second result from the same opening is
    // dropped.
    ads->ShowRewardedVideo(kPlacementPrefix + nextSkin->ID,
                           [self = platform::Handle<SaveCollectionGUIVXT>(this), opening = opening_,
                            skin = nextSkin](bool earned) {
                               SaveCollectionGUIVXT* gui = self.Get();
                               if (!gui || !earned || gui->opening_ != opening) return;
                               skin->Own("");
                               gui->Close();
                           });
}

void SaveCollectionGUIVXT::Close() {
    ++opening_;
    KillTweens();
    BasePauseGUI::Close();
}

void SaveCollectionGUIVXT::KillTweens() {
    fillTween_.Kill();
    textTween_.Kill();
}

// Covers the popup being disabled by a route other than Close.
void SaveCollectionGUIVXT::OnDisable() {
    KillTweens();
}

void SaveCollectionGUIVXT::OnDestroy() {
    KillTweens();
}
