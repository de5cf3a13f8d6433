#include "economy/barrier/AddBarrierTime.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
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

namespace {

ZOVExtension::GUI::IWorldButtonPoint* AsPoint(
    const platform::InterfaceRef<ZOVExtension::GUI::IWorldButtonPoint>& button) {
    return button.Get();
}

void Show(const platform::InterfaceRef<ZOVExtension::GUI::IWorldButtonPoint>& button, bool shown) {
    if (platform::Component* c = button.GetComponent()) c->gameObject()->SetActive(shown);
}

}  // namespace

ZOVExtension::GUI::IWorldButtonPoint* AddBarrierTime::AddTimeButton() const {
    return AsPoint(addTimeButton);
}
ZOVExtension::GUI::IWorldButtonPoint* AddBarrierTime::WatchAds() const {
    return AsPoint(watchAds);
}

int AddBarrierTime::RemoteMinutes(int remote, int current) {
    if (remote <= 0) return current;
    return std::min(remote, kMaxRemoteMinutes);
}

void AddBarrierTime::Start() {
    if (const AppRemoteDatasVXT* remote = AppRemoteDatasVXT::Ins())
        typeWatchAds = remote->TriggerAds ? TypeWatchAds::TriggerAds : TypeWatchAds::ButtonAds;
    const bool ring = typeWatchAds == TypeWatchAds::TriggerAds;
    Show(addTimeButton, ring);
    Show(watchAds, !ring);
    if (ZOVExtension::GUI::IWorldButtonPoint* button = ring ? AddTimeButton() : WatchAds())
        button->SetOnGetSucess([self = platform::Handle<AddBarrierTime>(this)] {
            if (AddBarrierTime* point = self.Get()) point->ClickAddTime();
        });
}

void AddBarrierTime::OnEnable() {
    StartCoroutine(IEReadRemoteTime());
}

void AddBarrierTime::OnDisable() {
    StopRing();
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

bool AddBarrierTime::RingShown() const {
    const platform::Component* c = addTimeButton.GetComponent();
    return c && c->gameObject()->activeSelf();
}

void AddBarrierTime::StopRing() {
    if (RingShown())
        if (ZOVExtension::GUI::IWorldButtonPoint* button = AddTimeButton()) button->StopAdsCountDown();
}

void AddBarrierTime::OnPlayerEnter(PlayerVXT* /*player*/) {
    if (!RingShown()) return;
    if (ZOVExtension::GUI::IWorldButtonPoint* button = AddTimeButton())
        // The ring dies with its button; the handle covers this point going first.
        button->FillAdsCountDown([self = platform::Handle<AddBarrierTime>(this)] {
            if (AddBarrierTime* point = self.Get()) point->ClickAddTime();
        });
}

void AddBarrierTime::OnPlayerExit(PlayerVXT* /*player*/) {
    StopRing();
}

void AddBarrierTime::ClickAddTime() {
    API::Ads::AdManager* ads = API::Ads::AdManager::Ins();
    if (!ads) return;
    // The ad ends frames later; the point and the barrier may be gone by then.
    const int minutes = timeAdd;
    ads->ShowRewardedVideo(kPlacement, [barrier = locker, minutes](bool earned) {
        if (!earned) return;
        if (HouseLockerVXT* l = barrier.Get()) l->Lock(static_cast<float>(minutes) * 60.0f);
    });
}
