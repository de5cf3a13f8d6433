/*
 * Trades a rewarded ad for one use of a booster and keeps the point's model and button in step
 * with that use. Start binds the button, subscribes to the booster's events and spawns the model;
 * a tap then goes through ClickGet to the ad and on to OnAdsDone. Hiding and showing all pass
 * through Show, whether the cause is this point's own ad, a use started elsewhere or the end of a
 * use.
 */
#include "economy/points/GetBoosterPoint.h"

#include <string>

#include "framework/pool/PoolObjects.h"
#include "platform/core/GameObject.h"
#include "play_flow/boosters/BoosterManagerVXT.h"
#include "publisher/ads/AdManager.h"

ZOV_REGISTER_COMPONENT(GetBoosterPoint, "GetBoosterPoint")
    .Field("booster", &GetBoosterPoint::booster)
    .Field("button", &GetBoosterPoint::button)
    .Field("timeText", &GetBoosterPoint::timeText)
    .Field("modelParent", &GetBoosterPoint::modelParent)
    .Field("vfxCollect", &GetBoosterPoint::vfxCollect);

void GetBoosterPoint::Start() {
    if (ZOVExtension::GUI::IWorldButtonPoint* b = button.Get())
        b->SetOnClickEvent([self = platform::Handle<GetBoosterPoint>(this)] {
            if (GetBoosterPoint* point = self.Get()) point->ClickGet();
        });
    // A point without a booster stops here; its button stays bound, but ClickGet returns before
    // any ad.
    if (!booster) return;
    // The tokens end with the point: a point unloaded while its booster runs leaves nothing behind.
    Own(booster->FinishBooster.Subscribe([this] { ReFill(); }));
    Own(BoosterManagerVXT::OnUpdateBoosterState.Subscribe(
        [this](const std::shared_ptr<BoosterVXT>& changed, bool active) {
            // Only the start of a use is handled here; the return is left to FinishBooster above.
            // Records are matched by ID, so another object for the same booster counts too.
            if (active && booster->HasSameID(changed.get())) Show(false);
        }));
    if (platform::Text* t = timeText.Get()) t->SetText(std::to_string(booster->TimeUse) + "s");
    if (auto* pool = ZOVExtension::PoolObjects::Ins(); pool && booster->ModelTemplate)
        if (auto* spawned =
                pool->Spawn<ZOVExtension::RecyclableObject>(booster->ModelTemplate, modelParent)) {
            spawned->transform()->SetLocalScale(platform::Vector3::One());
            model = platform::Handle<ZOVExtension::RecyclableObject>(spawned);
        }
    const BoosterManagerVXT* manager = BoosterManagerVXT::Ins();
    // Checked after the spawn, because Show can hide the model only once its handle is set.
    if (manager && manager->IsBoosting(*booster)) Show(false);
}

void GetBoosterPoint::ClickGet() {
    API::Ads::AdManager* ads = API::Ads::AdManager::Ins();
    if (!ads || !booster) return;
    // The ad ends frames later; the point may be gone by then.
    ads->ShowRewardedVideo(kAdsPlacement, [self = platform::Handle<GetBoosterPoint>(this)](bool earned) {
        if (GetBoosterPoint* point = self.Get()) point->OnAdsDone(earned);
    });
}

void GetBoosterPoint::OnAdsDone(bool earned) {
    if (!earned) return;
    BoosterManagerVXT* manager = BoosterManagerVXT::Ins();
    if (manager) manager->UseBooster(booster, kUsePlacement);
    // Hidden while the use runs; a use the manager could not start leaves the offer up.
    Show(!(manager && booster && manager->IsBoosting(*booster)));
    if (auto* pool = ZOVExtension::PoolObjects::Ins(); pool && vfxCollect)
        pool->Spawn<ZOVExtension::RecyclableObject>(vfxCollect, transform()->position());
}

void GetBoosterPoint::ReFill() {
    Show(true);
}

// The model is switched off rather than given back to the pool, so the same one returns after the
// use. Either handle may be empty, and the other part is still updated.
void GetBoosterPoint::Show(bool shown) {
    if (ZOVExtension::RecyclableObject* m = model.Get()) m->gameObject()->SetActive(shown);
    if (ZOVExtension::GUI::IWorldButtonPoint* b = button.Get()) b->SetInteractable(shown);
}
