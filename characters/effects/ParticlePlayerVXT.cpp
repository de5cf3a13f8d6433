/*
 * Compares the wish with the particle system's real emission each frame and acts only when they
 * differ, so a system that stopped by itself is played again while the wish stands.
 */
#include "characters/effects/ParticlePlayerVXT.h"

#include "platform/core/GameObject.h"

ZOV_REGISTER_COMPONENT(ParticlePlayerVXT, "ParticlePlayerVXT")
    .Field("particle", &ParticlePlayerVXT::particle)
    .Field("IsPlaying", &ParticlePlayerVXT::IsPlaying);

void ParticlePlayerVXT::Update() {
    platform::ParticleSystem* p = particle.Get();
    if (!p) return;
    if (IsPlaying && !p->isEmitting()) {
        p->Play();
        isPlaying = true;
    } else if (!IsPlaying && p->isEmitting()) {
        for (auto* child : p->gameObject()->GetComponentsInChildren<platform::ParticleSystem>(true))
            child->Stop(false);
        isPlaying = false;
    }
}
