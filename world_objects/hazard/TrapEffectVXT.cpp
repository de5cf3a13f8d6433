#include "world_objects/hazard/TrapEffectVXT.h"

ZOV_REGISTER_COMPONENT(TrapEffectVXT, "TrapEffectVXT")
    .Field("timeOff", &TrapEffectVXT::timeOff)
    .Field("timeOn", &TrapEffectVXT::timeOn)
    .Field("trapEffect", &TrapEffectVXT::trapEffect)
    .Field("trapObject", &TrapEffectVXT::trapObject);

void TrapEffectVXT::Start() {
    StartCoroutine(IEBlink());
}

void TrapEffectVXT::Show(bool on) {
    if (platform::ParticleSystem* p = trapEffect.Get()) {
        if (on)
            p->Play();
        else
            p->Stop();
    }
    if (platform::GameObject* o = trapObject.Get()) o->SetActive(on);
}

platform::Routine TrapEffectVXT::IEBlink() {
    for (;;) {
        Show(true);
        // A wait of no time still lasts until the next frame: a jet with both times 0 never freezes one.
        co_await platform::WaitForSeconds(timeOn);
        Show(false);
        co_await platform::WaitForSeconds(timeOff);
    }
}
