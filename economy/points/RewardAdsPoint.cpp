#include "economy/points/RewardAdsPoint.h"

#include "characters/player/PlayerVXT.h"
#include "play_flow/managers/DataManagerVXT.h"

void RewardAdsPoint::SetupAds() {
    typeWatchAds = RewardAdsButtons::RemoteKind(typeWatchAds);
    const bool ring = typeWatchAds == TypeWatchAds::TriggerAds;
    RewardAdsButtons::ShowKind(triggerAds, watchAds, ring);
    ZOVExtension::GUI::IWorldButtonPoint* button = ring ? triggerAds.Get() : watchAds.Get();
    if (!button) return;
    button->SetOnGetSucess([self = platform::Handle<RewardAdsPoint>(this)] {
        if (RewardAdsPoint* point = self.Get()) point->Get();
    });
    button->SetTotal(AdsPrice().value_or(0));
    // The tap button spends the ads itself: the check goes with it.
    if (!ring) button->SetSpendCheck(SpendCheck());
}

void RewardAdsPoint::ActiveAndDeactiveAds(bool show) {
    RewardAdsButtons::Show(typeWatchAds == TypeWatchAds::TriggerAds ? triggerAds : watchAds, show);
}

void RewardAdsPoint::OnPlayerEnter(PlayerVXT* player) {
    // The ring dies with its button; the handles cover this point and the player going first.
    RewardAdsButtons::StartRing(triggerAds, [self = platform::Handle<RewardAdsPoint>(this),
                                             who = platform::Handle<PlayerVXT>(player)] {
        if (RewardAdsPoint* point = self.Get()) point->OnRingFilled(who);
    });
}

void RewardAdsPoint::OnPlayerExit(PlayerVXT* /*player*/) {
    RewardAdsButtons::StopRing(triggerAds);
}

void RewardAdsPoint::OnRingFilled(platform::Handle<PlayerVXT> player) {
    RewardAdsButtons::PushBack(player.Get());
    if (const std::function<bool()> check = SpendCheck(); check && !check()) return;
    DataManagerVXT* bank = DataManagerVXT::Ins();
    const ZOVExtension::GUI::IWorldButtonPoint* ring = triggerAds.Get();
    const std::optional<int> price = AdsPrice();
    if (!bank || !ring || !price) return;
    // The ad ends frames later; the point may be gone by then.
    bank->SpendAds(*price, ring->Location(), [self = platform::Handle<RewardAdsPoint>(this)] {
        if (RewardAdsPoint* point = self.Get()) point->Get();
    });
}
