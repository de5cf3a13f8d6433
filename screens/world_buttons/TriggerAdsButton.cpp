/*
 * Keeps the banked/total label of a stand-on ads point current from three sides: the spawn of its
 * button, a new total and a change of the bank all write the same freshly built text.
 */
#include "screens/world_buttons/TriggerAdsButton.h"

#include "play_flow/managers/DataManagerVXT.h"
#include "screens/world_buttons/WatchedAdsLabel.h"

ZOV_CONTENT_REGISTRAR(TriggerAdsButton) =
    TriggerAdsButton::RegisterFields(
        platform::TypeRegistry::Instance().Component<TriggerAdsButton>("TriggerAdsButton"))
        .Field("total", &TriggerAdsButton::total)
        .Field("location", &TriggerAdsButton::location);

void TriggerAdsButton::StartStep() {
    CountDownButton::StartStep();
    // A static event: the token goes with this point.
    Own(DataManagerVXT::OnUpdateWatchCount.Subscribe([this](int) { RefreshLabel(); }));
}

void TriggerAdsButton::OnSpawnFollower(TextButtonVXT* follower) {
    CountDownButton::OnSpawnFollower(follower);
    follower->SetContent(WatchedAdsLabel(total));
}

void TriggerAdsButton::SetTotal(int value) {
    total = value;
    RefreshLabel();
}

// Does nothing while no button is shown; the next spawn writes the label from the current total.
void TriggerAdsButton::RefreshLabel() {
    if (TextButtonVXT* follower = SpawnedFollower()) follower->SetContent(WatchedAdsLabel(total));
}
