/*
 * Shows or hides its own object as the manager reports its booster starting or ending. Start sets
 * the avatar pictures, hides the badge and subscribes; a state event with a matching booster ID
 * then shows it and starts a countdown of TimeUse seconds.
 */
#include "screens/booster/BoosterCountDownVXT.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "play_flow/boosters/BoosterManagerVXT.h"

ZOV_REGISTER_COMPONENT(BoosterCountDownVXT, "BoosterCountDownVXT")
    .Field("avatar", &BoosterCountDownVXT::avatar)
    .Field("booster", &BoosterCountDownVXT::booster)
    .Field("countDown", &BoosterCountDownVXT::countDown);

void BoosterCountDownVXT::Start() {
    // With no booster, Start leaves before hiding the badge or subscribing, so its visibility
    // stays as it was.
    if (!booster) {
        platform::Log::Warning("Booster countdown '" + gameObject()->name() + "' has no booster");
        return;
    }
    for (const auto& h : avatar)
        if (platform::Image* image = h.Get()) image->SetSprite(booster->Avatar);
    ToggleUse(false);
    // Kept while hidden: the badge shows itself when its booster starts.
    Own(BoosterManagerVXT::OnUpdateBoosterState.Subscribe(
        [this](const std::shared_ptr<BoosterVXT>& b, bool use) { OnUpdateState(b, use); }));
}

void BoosterCountDownVXT::ToggleUse(bool use) {
    gameObject()->SetActive(use);
}

void BoosterCountDownVXT::OnUpdateState(const std::shared_ptr<BoosterVXT>& b, bool use) {
    if (!b || !booster || !booster->HasSameID(b->ID)) return;
    // The object is switched on before the countdown is started on its group.
    ToggleUse(use);
    if (use)
        if (CountDownGroupVXT* group = countDown.Get()) group->CountDown(static_cast<float>(b->TimeUse));
}
