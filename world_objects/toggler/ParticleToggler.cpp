/*
 * Open and Close both go through SetState, then report within the same call, without waiting for
 * any particle to finish.
 */
#include "world_objects/toggler/ParticleToggler.h"

#include "platform/core/GameObject.h"

ZOV_REGISTER_COMPONENT(ParticleToggler, "ParticleToggler")
    .Field("particle", &ParticleToggler::particle)
    .Field("reverse", &ParticleToggler::reverse);

void ParticleToggler::SetState(bool isOpen) {
    platform::ParticleSystem* root = particle.Get();
    if (!root) return;
    // With reverse set the states trade places: isOpen true against reverse true gives false, so
    // opening stops the effect.
    const bool play = isOpen != reverse;
    // The system with its children, inactive ones included, as one effect.
    for (platform::ParticleSystem* p :
         root->gameObject()->GetComponentsInChildren<platform::ParticleSystem>(true)) {
        if (play)
            p->Play();
        else
            p->Stop();
    }
}

void ParticleToggler::Open(std::function<void()> finish) {
    SetState(true);
    Report(finish);
}

void ParticleToggler::Close(std::function<void()> finish) {
    SetState(false);
    Report(finish);
}
