/*
 * Holds the steps for choosing, showing and running a reward point's two buttons, without any
 * state of its own: each call is given what it works on. An owner settles the kind with RemoteKind
 * and shows it with ShowKind; the ring calls then act only while the ring's object is active, so
 * owners may call them without checking the kind.
 */
#include "economy/points/RewardAdsButtons.h"

#include <utility>

#include "characters/player/PlayerVXT.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "play_flow/AppRemoteDatasVXT.h"

TypeWatchAds RewardAdsButtons::RemoteKind(TypeWatchAds current) {
    const AppRemoteDatasVXT* remote = AppRemoteDatasVXT::Ins();
    if (!remote) return current;
    return remote->TriggerAds ? TypeWatchAds::TriggerAds : TypeWatchAds::ButtonAds;
}

void RewardAdsButtons::Show(const ButtonRef& button, bool shown) {
    if (platform::Component* c = button.GetComponent()) c->gameObject()->SetActive(shown);
}

bool RewardAdsButtons::Shown(const ButtonRef& button) {
    const platform::Component* c = button.GetComponent();
    return c && c->gameObject()->activeSelf();
}

void RewardAdsButtons::ShowKind(const ButtonRef& triggerAds, const ButtonRef& watchAds, bool ring) {
    Show(triggerAds, ring);
    Show(watchAds, !ring);
}

void RewardAdsButtons::StartRing(const ButtonRef& triggerAds, std::function<void()> end) {
    // While the tap button is the one in use the ring is hidden, so stepping into the area starts
    // no countdown.
    if (!Shown(triggerAds)) return;
    if (ZOVExtension::GUI::IWorldButtonPoint* ring = triggerAds.Get()) ring->FillAdsCountDown(std::move(end));
}

void RewardAdsButtons::StopRing(const ButtonRef& triggerAds) {
    if (!Shown(triggerAds)) return;
    if (ZOVExtension::GUI::IWorldButtonPoint* ring = triggerAds.Get()) ring->StopAdsCountDown();
}

void RewardAdsButtons::PushBack(PlayerVXT* player) {
    if (!player) return;
    PlayerVXT::Mover* mover = player->GetMover();
    const CharacterGraphicVXT* graphic = player->Graphic();
    if (!mover || !graphic) return;
    // With a frame time of 0.02 s the force is 2000 x 0.02 = 40, directed against the way the
    // graphic faces.
    mover->AddEnvForce(graphic->transform()->forward() * (-kPushBack * platform::Time::deltaTime()));
}
