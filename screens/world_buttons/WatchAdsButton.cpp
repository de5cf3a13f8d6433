/*
 * Three events rewrite the label: a follower spawning, the watch count changing and `total` being
 * set. A tap runs the base click first, then the spend check, then the spend.
 */
#include "screens/world_buttons/WatchAdsButton.h"

#include "platform/core/Handle.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "screens/world_buttons/WatchedAdsLabel.h"

ZOV_CONTENT_REGISTRAR(WatchAdsButton) =
    WatchAdsButton::RegisterFields(
        platform::TypeRegistry::Instance().Component<WatchAdsButton>("WatchAdsButton"))
        .Field("total", &WatchAdsButton::total)
        .Field("location", &WatchAdsButton::location);

void WatchAdsButton::StartStep() {
    WorldButtonPointVXT::StartStep();
    // A static event: the token goes with this point.
    Own(DataManagerVXT::OnUpdateWatchCount.Subscribe([this](int) { RefreshLabel(); }));
}

void WatchAdsButton::OnSpawnFollower(TextButtonVXT* follower) {
    WorldButtonPointVXT::OnSpawnFollower(follower);
    follower->SetContent(WatchedAdsLabel(total));
}

void WatchAdsButton::SetTotal(int value) {
    total = value;
    RefreshLabel();
}

void WatchAdsButton::RefreshLabel() {
    // With no button on screen there is nothing to refresh; OnSpawnFollower writes the current
    // label on the next spawn.
    if (TextButtonVXT* follower = SpawnedFollower()) follower->SetContent(WatchedAdsLabel(total));
}

void WatchAdsButton::OnClickUIButton() {
    WorldButtonPointVXT::OnClickUIButton();
    DataManagerVXT* data = DataManagerVXT::Ins();
    if (!data) return;
    // The check is called through a copy, so it may replace spendCheck_ while it runs.
    if (auto check = spendCheck_; check && !check()) return;
    // The ad ends frames later; the point may be gone by then.
    platform::Handle<WatchAdsButton> self(this);
    // OnGetSucess is looked up when the spend ends, so a handler set meanwhile is the one that
    // runs.
    data->SpendAds(total, location, [self] {
        if (WatchAdsButton* point = self.Get())
            if (auto handler = point->OnGetSucess) handler();
    });
}
