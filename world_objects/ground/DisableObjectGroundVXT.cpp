/*
 * Passes an armed state along a chain of plates: Start arms a plate from defaultActive, and
 * Disable disarms it before calling Active on the next.
 */
#include "world_objects/ground/DisableObjectGroundVXT.h"

ZOV_REGISTER_COMPONENT(DisableObjectGroundVXT, "DisableObjectGroundVXT")
    .Field("target", &DisableObjectGroundVXT::target)
    .Field("nextGround", &DisableObjectGroundVXT::nextGround)
    .Field("effect", &DisableObjectGroundVXT::effect)
    .Field("defaultActive", &DisableObjectGroundVXT::defaultActive);

void DisableObjectGroundVXT::Active(bool active) {
    IsActivated = active && target && nextGround;
    if (platform::GameObject* e = effect.Get()) e->SetActive(IsActivated);
}

void DisableObjectGroundVXT::Disable() {
    // Landing and standing both come here; the flag lets one call through per arming.
    if (!IsActivated) return;
    if (platform::GameObject* t = target.Get()) t->SetActive(false);
    IsActivated = false;
    if (platform::GameObject* e = effect.Get()) e->SetActive(false);
    if (DisableObjectGroundVXT* next = nextGround.Get()) next->Active(true);
}
