/*
 * Hides the effect at start and shows it on the player's contact; nothing here hides it again
 * afterwards.
 */
#include "world_objects/hazard/HiddenTrapVXT.h"

ZOV_REGISTER_COMPONENT(HiddenTrapVXT, "HiddenTrapVXT")
    .Field("isActive", &HiddenTrapVXT::isActive)
    .Field("effect", &HiddenTrapVXT::effect);

void HiddenTrapVXT::Start() {
    if (platform::GameObject* e = effect.Get()) e->SetActive(false);
}

void HiddenTrapVXT::OnPlayerEnter(PlayerVXT* /*player*/) {
    // Tested at contact time, so switching isActive later still counts.
    if (!isActive) return;
    if (platform::GameObject* e = effect.Get()) e->SetActive(true);
}
