/*
 * Turns open or closed into the object's active flag and reports within the same call, since
 * nothing is animated.
 */
#include "world_objects/toggler/ActiveToggler.h"

ZOV_REGISTER_COMPONENT(ActiveToggler, "ActiveToggler")
    .Field("activeOnOpen", &ActiveToggler::activeOnOpen)
    .Field("openEffect", &ActiveToggler::openEffect);

void ActiveToggler::SetState(bool isOpen) {
    // With activeOnOpen false, closing gives false == false, so the object shows.
    gameObject()->SetActive(isOpen == activeOnOpen);
}

void ActiveToggler::Open(std::function<void()> finish) {
    SetState(true);
    Report(finish);
    // Starts last, once the object's state is set and finish has run.
    if (platform::ParticleSystem* effect = openEffect.Get()) effect->Play();
}

void ActiveToggler::Close(std::function<void()> finish) {
    SetState(false);
    Report(finish);
}
