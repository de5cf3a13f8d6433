#include "characters/effects/EffectorControllerVXT.h"

#include "platform/core/GameObject.h"

ZOV_REGISTER_COMPONENT(EffectorControllerVXT, "EffectorControllerVXT")
    .Field("effects", &EffectorControllerVXT::effects)
    .Field("timeDissolve", &EffectorControllerVXT::timeDissolve)
    .Field("timeRecover", &EffectorControllerVXT::timeRecover)
    .Field("isInvisible", &EffectorControllerVXT::isInvisible);

// Collected at creation, not at the first frame, so a dissolve asked for before then finds its renderers.
void EffectorControllerVXT::Awake() {
    GetEffects();
}

// A model that comes back from the pool shows its current look again, not the dissolved end of its last
// life.
void EffectorControllerVXT::OnEnable() {
    UpdateState();
}

void EffectorControllerVXT::GetEffects() {
    effects.clear();
    for (DisolveEffectVXT* e : gameObject()->GetComponentsInChildren<DisolveEffectVXT>(true))
        effects.emplace_back(e);
    collected = true;
    UpdateState();
}

void EffectorControllerVXT::EnsureEffects() {
    if (!collected) GetEffects();
}

void EffectorControllerVXT::SetInvisible(bool value) {
    isInvisible = value;
    UpdateState();
}

void EffectorControllerVXT::UpdateState() {
    EnsureEffects();
    for (auto& h : effects) {
        if (DisolveEffectVXT* e = h.Get()) {
            if (isInvisible)
                e->SetHologram();
            else
                e->ResetDefault();
        }
    }
}

void EffectorControllerVXT::Dissolve() {
    EnsureEffects();
    for (auto& h : effects)
        if (DisolveEffectVXT* e = h.Get()) e->Disolve(timeDissolve);
}

void EffectorControllerVXT::Recover() {
    EnsureEffects();
    for (auto& h : effects)
        if (DisolveEffectVXT* e = h.Get()) e->Recover(timeRecover);
}
