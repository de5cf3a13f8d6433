/*
 * Passes one on/off switch to particles and trails, skipping handles that are empty.
 */
#include "characters/effects/EffectGroupVXT.h"

#include "platform/core/GameObject.h"

ZOV_REGISTER_COMPONENT(EffectGroupVXT, "EffectGroupVXT")
    .Field("particles", &EffectGroupVXT::particles)
    .Field("trails", &EffectGroupVXT::trails)
    .Field("isEmitting", &EffectGroupVXT::isEmitting);

void EffectGroupVXT::SetEmitting(bool value) {
    // Compares with the stored flag, not with the particles: one started elsewhere is not stopped
    // by a repeated false.
    if (value == isEmitting) return;
    isEmitting = value;
    for (auto& h : particles) {
        platform::ParticleSystem* p = h.Get();
        if (!p) continue;
        if (value) {
            // The search passes true to reach inactive children too, so they follow the same
            // switch.
            for (auto* child : p->gameObject()->GetComponentsInChildren<platform::ParticleSystem>(true))
                child->Play();
        } else {
            for (auto* child : p->gameObject()->GetComponentsInChildren<platform::ParticleSystem>(true))
                child->Stop(false);
        }
    }
    for (auto& h : trails)
        if (auto* t = h.Get()) t->emitting = value;
}
