/*
 * Carries one worker offer from SetData, through the tap and the rewarded ad, to Grant or Close.
 * The callback and the offer number are the shared state: Finish empties the callback as it uses
 * it, and the number changes with each new offer and each closing, so an ad answer is matched to
 * the offer it was asked for. The house is asked for a slot twice, as a plain check before the ad
 * and for real after it.
 */
#include "screens/offers/GetMissingGUI.h"

#include <utility>

#include "characters/animation/AnimationTypes.h"
#include "economy/houses/WorkerHouseVXT.h"
#include "economy/slots/WorkerSlotVXT.h"
#include "economy/workers/WorkerVXT.h"
#include "platform/core/Format.h"
#include "platform/core/Guard.h"
#include "play_flow/managers/AppManagerVXT.h"
#include "publisher/ads/AdManager.h"
#include "screens/shop/SkinPreviewVXT.h"

ZOV_REGISTER_COMPONENT(GetMissingGUI, "GetMissingGUI")
    .Field("closeButtons", &GetMissingGUI::closeButtons)
    .Field("graphic", &GetMissingGUI::graphic)
    .Field("getButton", &GetMissingGUI::getButton)
    .Field("priceText", &GetMissingGUI::priceText)
    .Field("incomeText", &GetMissingGUI::incomeText);

namespace {

void FullSlot() {
    if (AppManagerVXT* app = AppManagerVXT::Ins()) app->ShowNotify(WorkerVXT::kFullSlot);
}

}  // namespace

void GetMissingGUI::Start() {
    if (platform::Button* b = getButton.Get()) b->onClick.AddListener(this, [this] { ClickGet(); });
}

void GetMissingGUI::SetData(std::shared_ptr<WorkerDataVXT> worker, std::function<void(bool)> finish) {
    // Must come before the new callback is stored: run later, it would answer the new offer with
    // false and leave the old one without an answer.
    Finish(false);
    ++offer_;
    FinishCallback = std::move(finish);
    currentSkin = std::move(worker);
    if (!currentSkin) return;
    if (platform::Text* t = priceText.Get()) t->SetText(platform::Format("${0}", currentSkin->Price));
    if (platform::Text* t = incomeText.Get()) t->SetText(platform::Format("${0}/s", currentSkin->Income));
    SkinPreviewVXT::ShowOnRealTime(graphic.Get(), currentSkin->Skin, AnimationState::Locomotion);
}

void GetMissingGUI::ClickGet() {
    API::Ads::AdManager* ads = API::Ads::AdManager::Ins();
    if (!currentSkin || !FinishCallback || !ads) return;
    // No seat to give: no ad, and the offer stays.
    const WorkerHouseVXT* house = WorkerHouseVXT::PlayerHouse();
    if (!house || !house->CanAcquireAvailableSlot()) {
        FullSlot();
        return;
    }
    // The answer may come after the popup is gone or has moved on, so it carries a handle, the
    // offer number and the worker. Asked at offer 3 and closed meanwhile, the popup stands at 4
    // and the answer is dropped.
    ads->ShowRewardedVideo(kPlacement, [self = platform::Handle<GetMissingGUI>(this), offer = offer_,
                                        worker = currentSkin](bool earned) {
        GetMissingGUI* gui = self.Get();
        if (gui && earned && gui->offer_ == offer && gui->FinishCallback) gui->Grant(worker);
    });
}

void GetMissingGUI::Grant(const std::shared_ptr<WorkerDataVXT>& worker) {
    WorkerHouseVXT* house = WorkerHouseVXT::PlayerHouse();
    // The house may have changed during the ad (a theft, a lucky box opening).
    WorkerSlotVXT* slot = house ? house->AcquireAvailableSlot() : nullptr;
    if (!slot) {
        FullSlot();
        return;
    }
    if (!slot->InitWorker(worker)) return;
    worker->BeBought();
    // Has to run before Close, whose own Finish(false) then finds no callback and does nothing.
    Finish(true);
    Close();
}

void GetMissingGUI::Finish(bool completed) {
    if (!FinishCallback) return;
    // Emptying the member first means a callback that closes this popup or sets a new offer cannot
    // run itself again.
    const auto finish = std::exchange(FinishCallback, nullptr);
    platform::Guarded("missed-worker finish", [&] { finish(completed); });
}

void GetMissingGUI::Close() {
    Finish(false);
    ++offer_;
    BasePauseGUI::Close();
}
