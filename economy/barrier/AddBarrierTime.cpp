/*
 * Grants extra lock time on a barrier in return for a watched ad. Start picks one of two buttons
 * and hooks its success to ClickAddTime; entering the area also starts a ring that ends in the
 * same call. Separately, a routine begun on enabling waits for the app, then settles the minutes
 * and writes them to the label and the ring button. ClickAddTime hands those minutes to the locker
 * once the ad reports a reward.
 */
#include "economy/barrier/AddBarrierTime.h"

#include <algorithm>
#include <string>

#include "economy/points/RewardAdsButtons.h"
#include "play_flow/AppRemoteDatasVXT.h"
#include "play_flow/managers/AppManagerVXT.h"
#include "publisher/ads/AdManager.h"

ZOV_CONTENT_REGISTRAR(AddBarrierTime) = platform::TypeRegistry::Instance()
                                            .Component<AddBarrierTime>("AddBarrierTime")
                                            .Field("timeText", &AddBarrierTime::timeText)
                                            .Field("locker", &AddBarrierTime::locker)
                                            .Field("addTimeButton", &AddBarrierTime::addTimeButton)
                                            .Field("watchAds", &AddBarrierTime::watchAds)
                                            .Field("typeWatchAds", &AddBarrierTime::typeWatchAds)
                                            .Field("timeAdd", &AddBarrierTime::timeAdd);

ZOVExtension::GUI::IWorldButtonPoint* AddBarrierTime::AddTimeButton() const {
    return addTimeButton.Get();
}
ZOVExtension::GUI::IWorldButtonPoint* AddBarrierTime::WatchAds() const {
    return watchAds.Get();
}

// With the cap of 120, a remote 500 gives 120 and 45 stays 45, while 0 or -5 leaves the current 7.
int AddBarrierTime::RemoteMinutes(int remote, int current) {
    if (remote <= 0) return current;
    return std::min(remote, kMaxRemoteMinutes);
}

void AddBarrierTime::Start() {
    // Must come before the choice below, since only the button of the resulting kind gets a
    // success handler.
    typeWatchAds = RewardAdsButtons::RemoteKind(typeWatchAds);
    const bool ring = typeWatchAds == TypeWatchAds::TriggerAds;
    RewardAdsButtons::ShowKind(addTimeButton, watchAds, ring);
    if (ZOVExtension::GUI::IWorldButtonPoint* button = ring ? AddTimeButton() : WatchAds())
        button->SetOnGetSucess([self = platform::Handle<AddBarrierTime>(this)] {
            if (AddBarrierTime* point = self.Get()) point->ClickAddTime();
        });
}

void AddBarrierTime::OnEnable() {
    // Disabling ends running routines, so the wait starts afresh on each enable; in Start it would
    // run only once.
    StartCoroutine(IEReadRemoteTime());
}

void AddBarrierTime::OnDisable() {
    RewardAdsButtons::StopRing(addTimeButton);
}

platform::Routine AddBarrierTime::IEReadRemoteTime() {
    co_await platform::WaitUntil([] {
        const AppManagerVXT* app = AppManagerVXT::Ins();
        return app && app->IsInitialized();
    });
    if (const AppRemoteDatasVXT* remote = AppRemoteDatasVXT::Ins())
        timeAdd = RemoteMinutes(remote->AddBarrierTime, timeAdd);
    if (platform::Text* text = timeText.Get()) text->SetText("+" + std::to_string(timeAdd) + " minutes");
    if (ZOVExtension::GUI::IWorldButtonPoint* button = AddTimeButton()) button->SetTime(timeAdd);
}

void AddBarrierTime::OnPlayerEnter(PlayerVXT* /*player*/) {
    // The ring dies with its button; the handle covers this point going first.
    RewardAdsButtons::StartRing(addTimeButton, [self = platform::Handle<AddBarrierTime>(this)] {
        if (AddBarrierTime* point = self.Get()) point->ClickAddTime();
    });
}

void AddBarrierTime::OnPlayerExit(PlayerVXT* /*player*/) {
    RewardAdsButtons::StopRing(addTimeButton);
}

void AddBarrierTime::ClickAddTime() {
    API::Ads::AdManager* ads = API::Ads::AdManager::Ins();
    if (!ads) return;
    // The ad ends frames later; the point and the barrier may be gone by then.
    const int minutes = timeAdd;
    // The minutes are copied, so a later change of timeAdd does not alter an ad already showing.
    ads->ShowRewardedVideo(kPlacement, [barrier = locker, minutes](bool earned) {
        if (!earned) return;
        // Lock counts in seconds: 7 minutes become 420, and a lock with 100 seconds left rises to
        // 520.
        if (HouseLockerVXT* l = barrier.Get()) l->Lock(static_cast<float>(minutes) * 60.0f);
    });
}
